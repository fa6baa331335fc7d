/*
 * Turns a label's text into a health value and binds a label named in data to its TextMesh. The
 * load check and PatternEnemy's later reading share one parser, so they accept the same texts.
 */
#include "game/enemies/HealthLabel.h"

#include <charconv>
#include <string>

namespace game {

std::optional<int> HealthLabel::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // Digits only, because from_chars alone would accept a minus sign; "+5" and "1.5" are refused
    // here too.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses 0 and a number too large for int, which from_chars reports through ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

}  // namespace game

namespace engine {

void FieldCodec<game::HealthLabel>::Read(const nlohmann::json& j, game::HealthLabel& v, LoadContext& ctx) {
    if (!j.is_string()) detail::WrongType(ctx, "an object path", j);
    std::string path = j.get<std::string>();
    std::string where = ctx.Where();
    GameObject* scope = ctx.CurrentScope();
    // Runs after the read, when all objects can be looked up, so path, place and scope are copied.
    // The record and the context are held by reference and must still exist then.
    ctx.Defer([&v, path, where, scope, &ctx] {
        GameObject& go = ctx.ResolveObject(path, scope);
        auto* text = go.GetComponent<TextMesh>();
        if (!text) throw DataError(where + ": object '" + path + "' has no TextMesh");
        if (!game::HealthLabel::Parse(text->text))
            throw DataError(where + ": health label '" + text->text + "' is not a positive whole number");
        v.label = text;
    });
}

}  // namespace engine
