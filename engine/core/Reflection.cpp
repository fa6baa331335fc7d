/*
 * Checks designer JSON and turns it into numbers, vectors and colours. Vector parts and colour
 * lists go through ReadNumber, so they get the same type and range checks as a plain float. Bad
 * input ends in ctx.Fail, which must not return: the code after each check relies on it having
 * passed.
 */
#include "engine/core/Reflection.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace detail {
void WrongType(LoadContext& ctx, const char* expected, const nlohmann::json& j) {
    ctx.Fail(std::string("expected ") + expected + ", found " + j.type_name());
}
float ReadNumber(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) WrongType(ctx, "a number", j);
    const double d = j.get<double>();
    // The negated test also catches NaN, for which <= is false. It has to come before the cast, as
    // a value like 1e39 does not fit a float.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) ctx.Fail("a number too large for a float");
    return float(d);
}
int ReadInt(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number_integer()) WrongType(ctx, "an integer", j);
    constexpr auto kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The library keeps non-negative integers parsed from text as unsigned; read as signed, 2^64 -
    // 1 would become -1 and pass.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(kMax)
                                             : j.get<std::int64_t>() >= kMin && j.get<std::int64_t>() <= kMax;
    if (!fits) ctx.Fail("an integer out of range");
    return j.get<int>();
}
}  // namespace detail

namespace {
// [x, y, z] or {"x": .., "y": .., "z": ..}; missing parts are 0.
Vector3 ReadVector(const nlohmann::json& j, LoadContext& ctx, int maxParts) {
    float v[3] = {0, 0, 0};
    if (j.is_array()) {
        // Checked before the loop, as v has room for three. A Vector3 also takes [1, 2], giving
        // (1, 2, 0).
        if (j.size() < 2 || int(j.size()) > maxParts)
            ctx.Fail("expected 2 to " + std::to_string(maxParts) + " numbers");
        for (size_t i = 0; i < j.size(); ++i) v[i] = detail::ReadNumber(j[i], ctx);
    } else if (j.is_object()) {
        const char* names[3] = {"x", "y", "z"};
        for (auto it = j.begin(); it != j.end(); ++it) {
            int k = -1;
            // Only the first maxParts names count, so a "z" is refused for a Vector2.
            for (int i = 0; i < maxParts; ++i)
                if (it.key() == names[i]) k = i;
            if (k < 0) ctx.Fail("unknown vector part '" + it.key() + "'");
            v[k] = detail::ReadNumber(it.value(), ctx);
        }
    } else {
        detail::WrongType(ctx, "a vector", j);
    }
    return {v[0], v[1], v[2]};
}
}  // namespace

void FieldCodec<Vector2>::Read(const nlohmann::json& j, Vector2& v, LoadContext& ctx) {
    Vector3 r = ReadVector(j, ctx, 2);
    v = {r.x, r.y};
}

void FieldCodec<Vector3>::Read(const nlohmann::json& j, Vector3& v, LoadContext& ctx) { v = ReadVector(j, ctx, 3); }

// [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
void FieldCodec<Color>::Read(const nlohmann::json& j, Color& c, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            ctx.Fail("expected a colour like #rrggbb or #rrggbbaa");
        // i is the position of the first of two hex digits, already checked above: #ff8000 gives
        // 255 / 255 = 1, then 128 / 255 = about 0.5, then 0.
        auto part = [&](size_t i) { return float(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
        c = {part(1), part(3), part(5), s.size() == 9 ? part(7) : 1.0f};
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) detail::WrongType(ctx, "a colour", j);
    c.r = detail::ReadNumber(j[0], ctx);
    c.g = detail::ReadNumber(j[1], ctx);
    c.b = detail::ReadNumber(j[2], ctx);
    c.a = j.size() == 4 ? detail::ReadNumber(j[3], ctx) : 1.0f;
}

}  // namespace engine
