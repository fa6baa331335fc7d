#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
struct TemplateData;

// A data file that cannot be loaded: the message names the file and the JSON path in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object template from assets/templates, ready to instantiate. Copies share the parsed data.
class Template {
public:
    Template() = default;
    Template(std::string name, std::shared_ptr<const TemplateData> data)
        : name_(std::move(name)), data_(std::move(data)) {}
    const std::string& name() const { return name_; }
    const TemplateData* data() const { return data_.get(); }
    explicit operator bool() const { return bool(data_); }
    bool operator==(std::nullptr_t) const { return !data_; }

private:
    std::string name_;
    std::shared_ptr<const TemplateData> data_;
};

// What field readers need while a scene or template is being built.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Paths are relative to the template being built (scope), else they start at a scene root.
    virtual GameObject& ResolveObject(std::string_view path, GameObject* scope) = 0;  // throws DataError
    virtual GameObject* CurrentScope() const { return nullptr; }
    virtual Template ResolveTemplate(std::string_view name) = 0;  // throws DataError
    // Runs after every object of the file exists, so references can point forward.
    virtual void Defer(std::function<void()> fn) = 0;

    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    // One part of the path while it lives. The path is one text that grows and shrinks, so a
    // context that builds copy after copy stops allocating for it.
    struct Scope {
        LoadContext& ctx;
        std::size_t mark;
        Scope(LoadContext& c, std::string_view part) : ctx(c), mark(c.path_.size()) {
            if (ctx.depth_++) ctx.path_ += '/';
            ctx.path_ += part;
        }
        ~Scope() {
            ctx.path_.resize(mark);
            --ctx.depth_;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    std::string file;

private:
    std::string path_;  // the parts joined by '/'
    int depth_ = 0;
};

}  // namespace engine
