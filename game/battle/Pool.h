#pragma once

#include <string>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"

namespace game {

// One entry of a keyed pool: `size` copies of `prefab`, filed under the key `tag`.
struct Pool {
    std::string tag;
    engine::Template prefab;
    int size = 0;
    // The largest volley this key serves; a smaller `size` fails the load.
    int minimum = 0;

    static void Reflect(engine::Reflection<Pool>& r) {
        r.field("tag", &Pool::tag)
            .field("prefab", &Pool::prefab)
            .field("size", &Pool::size)
            .field("minimum", &Pool::minimum);
    }
};

}  // namespace game

namespace engine {

// A pool list is checked as it loads: a key twice, no template, no copies or fewer copies than
// the key's largest volley fail the load with the entry's path.
template <>
struct FieldCodec<std::vector<game::Pool>> {
    static void Read(const nlohmann::json& j, std::vector<game::Pool>& v, LoadContext& ctx);
};

}  // namespace engine
