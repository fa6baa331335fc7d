/*
 * Reads an alignment by finding its name in a table, and reports an unknown one to the load
 * context.
 */
#include "engine/render/TextAnchor.h"

#include <array>
#include <string_view>

namespace engine {

void FieldCodec<TextAnchor>::Read(const nlohmann::json& j, TextAnchor& v, LoadContext& ctx) {
    // The order must match the enum, since the index is cast to it: "MiddleRight" is at 5, the
    // value of TextAnchor::MiddleRight.
    static constexpr std::array<std::string_view, 9> kNames{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
    if (!j.is_string()) detail::WrongType(ctx, "an alignment name", j);
    std::string s = j.get<std::string>();
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == s) {
            v = TextAnchor(i);
            return;
        }
    ctx.Fail("unknown alignment '" + s + "'");
}

}  // namespace engine
