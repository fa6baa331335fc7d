#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/battle/KeyedPool.h"
#include "game/battle/PoolSettings.h"

namespace game {

// A class name usable as a template argument, so that every member is its own class.
template <std::size_t N>
struct PoolName {
    char text[N]{};
    constexpr PoolName(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// One row of the members' settings table: the class name in data and its settings.
template <PoolName Name, PoolSettings Settings>
struct PoolRow {
    static constexpr std::string_view name = Name.view();
    static constexpr PoolSettings settings = Settings;
};

// One member class of the keyed pool, with its own class-wide Instance per engine.
template <class Row>
class PoolMember final : public KeyedPool {
public:
    // The member's class name in data, which is also its template's and its object's.
    static constexpr std::string_view poolName = Row::name;

    PoolMember() : KeyedPool(Row::settings) {}

    // The pool of this member that woke last in the current engine; null when there is none.
    static PoolMember* Instance() {
        engine::World* w = engine::World::CurrentOrNull();
        return w ? w->CachedInstance<PoolMember>() : nullptr;
    }

    void Awake() override { engine::World::Current().SetInstance(this); }

    static void Reflect(engine::Reflection<PoolMember>& r) { r.template base<KeyedPool>(); }

    static void Register(engine::Registry& registry) {
        engine::TypeInfo& info = registry.Add<PoolMember>(std::string(Row::name));
        if constexpr (Row::settings.requiredCount > 0) {
            // The list is read, then checked for the keys its users fire.
            for (auto& f : info.fields)
                if (f.name == "pools")
                    f.read = [read = f.read](engine::Component& c, const nlohmann::json& j, engine::LoadContext& ctx) {
                        read(c, j, ctx);
                        const std::vector<Pool>& pools = static_cast<KeyedPool&>(c).pools;
                        for (std::size_t i = 0; i < Row::settings.requiredCount; ++i) {
                            std::string_view key = Row::settings.requiredKeys[i];
                            if (std::none_of(pools.begin(), pools.end(), [&](const Pool& p) { return p.tag == key; }))
                                ctx.Fail(std::string(Row::name) + " lacks the key '" + std::string(key) + "'");
                        }
                    };
        }
    }
};

// Makes each member class loadable by its name; a subsystem registers its pools with its types.
template <class... Members>
void RegisterPoolMembers(engine::Registry& registry) {
    (Members::Register(registry), ...);
}

namespace pool_member_detail {
template <class T>
void RegisterOne(engine::Registry& registry) {
    if constexpr (requires { T::Register(registry); }) T::Register(registry);
    else registry.Add<T>();
}
}  // namespace pool_member_detail

// Makes a class that data names loadable, with the classes its templates carry (`Parts`); where
// the class declares its `ScenePool`, that pool too, added to the registered list `placements`,
// which scenes place in the order of these calls.
template <class Owner, class... Parts>
void RegisterWithPool(engine::Registry& registry, std::string_view placements) {
    pool_member_detail::RegisterOne<Owner>(registry);
    (pool_member_detail::RegisterOne<Parts>(registry), ...);
    if constexpr (requires { typename Owner::ScenePool; }) {
        Owner::ScenePool::Register(registry);
        registry.Place(placements, std::string(Owner::ScenePool::poolName));
    }
}

}  // namespace game
