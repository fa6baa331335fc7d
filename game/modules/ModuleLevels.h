#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"

namespace game {

// One power level of a weapon module: its countdown's first value and period, the delays (s) of
// the repeats it calls by name after its volley, and the pool key its volley takes, where the
// module reads its key from data rather than from Texts.h.
struct ModuleLevel {
    float initial = 0.1f;
    float period = 0;
    std::vector<float> repeats;
    std::string key;

    static void Reflect(engine::Reflection<ModuleLevel>& r) {
        r.field("initial", &ModuleLevel::initial)
            .field("period", &ModuleLevel::period)
            .field("repeats", &ModuleLevel::repeats)
            .field("key", &ModuleLevel::key);
    }
};

// A weapon module's five levels, read once per engine from assets/modules/CLASS.json.
struct ModuleLevels {
    std::vector<ModuleLevel> levels;

    // The levels of the module class named `module`; throws DataError for a bad file.
    static const ModuleLevels& Of(std::string_view module);
    // Level 1 to 5.
    const ModuleLevel& at(int level) const { return levels.at(std::size_t(level - 1)); }

    void Check(engine::LoadContext& ctx) const;
};

}  // namespace game

template <>
struct engine::FieldCodec<game::ModuleLevels> {
    static void Read(const nlohmann::json& j, game::ModuleLevels& v, LoadContext& ctx) {
        FieldCodec<std::vector<game::ModuleLevel>>::Read(j, v.levels, ctx);
    }
};
