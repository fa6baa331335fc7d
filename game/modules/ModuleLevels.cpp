/*
 * Locates a module's level table by its class name and checks the loaded values, reporting each
 * bad one by level and field.
 */
#include "game/modules/ModuleLevels.h"

#include <string>

#include "engine/time/DataRecord.h"
#include "game/modules/Texts.h"
#include "game/modules/WeaponModule.h"

namespace game {

const ModuleLevels& ModuleLevels::Of(std::string_view module) {
    const std::string file = std::string(modules::DataFolder) + std::string(module) + ".json";
    return engine::DataRecord<ModuleLevels>(file, modules::LevelsMember);
}

void ModuleLevels::Check(engine::LoadContext& ctx) const {
    if (levels.size() != std::size_t(WeaponModule::kLevels))
        ctx.Fail("a weapon module has " + std::to_string(WeaponModule::kLevels) + " levels");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The scopes nest, so a bad second delay in the third level is reported under 2, then
        // repeats/1; indexes count from 0 here, unlike the levels passed to at().
        engine::LoadContext::Scope s(ctx, std::to_string(i));
        const ModuleLevel& l = levels[i];
        auto fail = [&](const std::string& field, const char* why) {
            engine::LoadContext::Scope f(ctx, field);
            ctx.Fail(why);
        };
        // The negated comparison also rejects NaN, which a plain <= 0 test would let through.
        if (!(l.initial > 0)) fail("initial", "a countdown starts above 0");
        if (!(l.period > 0)) fail("period", "a period is above 0");
        for (std::size_t k = 0; k < l.repeats.size(); ++k)
            if (!(l.repeats[k] >= 0)) fail("repeats/" + std::to_string(k), "a delay is never below 0");
    }
}

}  // namespace game
