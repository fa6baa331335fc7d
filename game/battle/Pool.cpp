/*
 * Decodes a JSON list of pool entries and checks each one right after reading it, inside a scope
 * that carries its index.
 */
#include "game/battle/Pool.h"

#include <set>
#include <string>

namespace engine {

void FieldCodec<std::vector<game::Pool>>::Read(const nlohmann::json& j, std::vector<game::Pool>& v, LoadContext& ctx) {
    if (!j.is_array()) detail::WrongType(ctx, "a list", j);
    v.clear();
    // Sized up front so that each entry is read in place.
    v.resize(j.size());
    std::set<std::string, std::less<>> keys;
    for (std::size_t i = 0; i < j.size(); ++i) {
        LoadContext::Scope s(ctx, std::to_string(i));
        game::Pool& p = v[i];
        FieldCodec<game::Pool>::Read(j[i], p, ctx);
        if (p.tag.empty()) ctx.Fail("pool entry has no key");
        // insert reports false when an earlier entry already took the key.
        if (!keys.insert(p.tag).second) ctx.Fail("pool key '" + p.tag + "' is listed twice");
        if (!p.prefab) ctx.Fail("pool key '" + p.tag + "' has no template");
        if (p.size < 1) ctx.Fail("pool key '" + p.tag + "' makes no copies");
        // Size 3 with minimum 5 fails; size 5 with minimum 5 passes.
        if (p.size < p.minimum)
            ctx.Fail("pool key '" + p.tag + "' has " + std::to_string(p.size) +
                     " copies, fewer than its largest volley of " + std::to_string(p.minimum));
    }
}

}  // namespace engine
