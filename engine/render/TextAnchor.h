#pragma once

#include "engine/core/Reflection.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1: how far along the free space a text sits, from the left and from the top.
inline float HorizontalOf(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
inline float VerticalOf(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

// Written by name in data: "UpperLeft" ... "LowerRight".
template <>
struct FieldCodec<TextAnchor> {
    static void Read(const nlohmann::json& j, TextAnchor& v, LoadContext& ctx);
};

}  // namespace engine
