#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"

namespace game {

// A JSON data file of assets/ read into plain records: unknown fields, wrong types and failed
// checks throw DataError naming the file and the JSON path.
class DataFile final : public engine::LoadContext {
public:
    // Reads the file from the current engine's assets.
    explicit DataFile(std::string_view relativePath);

    const nlohmann::json& json() const { return json_; }

    // Reads the value at the JSON node into a record (or any type with a field reader).
    template <class R>
    void Read(const nlohmann::json& node, R& into) {
        engine::FieldCodec<R>::Read(node, into, *this);
        for (std::size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
        deferred_.clear();
    }

    engine::GameObject& ResolveObject(std::string_view path, engine::GameObject* scope) override;
    engine::Template ResolveTemplate(std::string_view name) override;
    void Defer(std::function<void()> fn) override { deferred_.push_back(std::move(fn)); }

private:
    nlohmann::json json_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace game
