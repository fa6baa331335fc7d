#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/render/TextMesh.h"

namespace game {

// The text label that holds an enemy's maximum health. In data it names the label's object; the
// load fails unless that object has a text whose text is a positive whole number.
struct HealthLabel {
    engine::ObjectRef<engine::TextMesh> label;

    // The label's value: a decimal whole number from 1 up, spaces around it allowed.
    static std::optional<int> Parse(std::string_view text);
};

}  // namespace game

namespace engine {

template <>
struct FieldCodec<game::HealthLabel> {
    static void Read(const nlohmann::json& j, game::HealthLabel& v, LoadContext& ctx);
};

}  // namespace engine
