#pragma once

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

    struct Scope {
        LoadContext& ctx;
        Scope(LoadContext& c, std::string part) : ctx(c) { ctx.path_.push_back(std::move(part)); }
        ~Scope() { ctx.path_.pop_back(); }
    };

    std::string file;

private:
    std::vector<std::string> path_;
};

}  // namespace engine
