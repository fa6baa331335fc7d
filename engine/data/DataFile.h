#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"

namespace engine {

class Assets;

// A JSON data file of an assets folder read into plain records: unknown fields, wrong types and
// failed checks throw DataError naming the file and the JSON path.
class DataFile final : public LoadContext {
public:
    DataFile(Assets& assets, std::string_view relativePath);

    const nlohmann::json& json() const { return json_; }

    // Reads the value at the JSON node into a record (or any type with a field reader).
    template <class R>
    void Read(const nlohmann::json& node, R& into) {
        FieldCodec<R>::Read(node, into, *this);
        for (std::size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
        deferred_.clear();
    }

    GameObject& ResolveObject(std::string_view path, GameObject* scope) override;
    Template ResolveTemplate(std::string_view name) override;
    void Defer(std::function<void()> fn) override { deferred_.push_back(std::move(fn)); }

private:
    Assets& assets_;
    nlohmann::json json_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
