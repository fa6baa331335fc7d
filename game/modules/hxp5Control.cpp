#include "game/modules/hxp5Control.h"

#include <array>
#include <cstddef>
#include <vector>

#include "game/battle/Aim.h"
#include "game/modules/EnemySearch.h"
#include "game/modules/ModulePools.h"
#include "game/modules/hxp5B1.h"

namespace game {

namespace {
struct Level {
    float period;
    std::vector<float> repeats;
};
const std::array<Level, 5>& Levels() {
    static const std::array<Level, 5> levels{{{1.8f, {}},
                                              {1.8f, {0.2f}},
                                              {1.6f, {0.2f, 0.4f}},
                                              {1.4f, {0.2f, 0.4f}},
                                              {1.33f, {0.16f, 0.33f, 0.48f}}}};
    return levels;
}
}  // namespace

hxp5Control::hxp5Control() : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(hxp5Pool::Instance()); }}) {
    for (std::size_t i = 0; i < Levels().size(); ++i)
        SetLevel(int(i) + 1, {.initial = 0.1f, .period = Levels()[i].period}, [this, i] {
            CDJGhit1();
            for (float delay : Levels()[i].repeats) Invoke(modules::CDJGhit1Method, delay);
        });
}

void hxp5Control::CDJGhit1() {
    Guarded([&] {
        if (!Pos1) throw engine::MissingObject("hxp5Control has no Pos1");
        const engine::Vector3 at = transform().position();
        const engine::GameObject* enemy = ChooseEnemy(at);
        // No enemy (or one exactly at the module) aims straight up.
        const float aim = enemy ? AngleOf(at, enemy->transform().position()) : kAimUpAngle;
        engine::GameObject& shot = Take(modules::HxpShotKey, Pos1->position());
        Refit<hxp5B1>(shot);
        shot.transform().Rotate(aim + 90);
    });
}

}  // namespace game
