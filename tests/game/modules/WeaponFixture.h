#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ModuleFixture.h"
#include "game/modules/WeaponModule.h"

// One weapon module from its part template at (0, -3), with its pool made first; both started.
struct Weapon : ModuleTest {
    game::KeyedPool* pool = nullptr;
    game::WeaponModule* module = nullptr;
    Watch watch{};

    Weapon(std::string_view part, std::string_view poolTemplate) {
        if (!poolTemplate.empty()) pool = &MakePool(poolTemplate);
        module = Make(std::string("part_") + std::string(part), {0, -3, 0}).GetComponent<game::WeaponModule>();
        Step();
        if (pool) watch = Mark(*pool);
    }
    engine::Vector3 At() const { return module->transform().position(); }
    // The copies of `key` handed out since the last call.
    std::vector<engine::GameObject*> Taken(std::string_view key) { return Since(watch, key); }
    // Steps until the module's volley count at `level` goes up (at most `limit`); 0 if never.
    int StepsToVolley(int level, int limit) {
        const int before = module->volleysAt(level);
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (module->volleysAt(level) > before) return i;
        }
        return 0;
    }
};
