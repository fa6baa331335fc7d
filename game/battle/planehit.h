// One boss attack through here, start to end: the timeline at the head of game/bosses/fuying.cpp.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The damage of a player shot and whether it pierces. Final: enemies look it up on every
// contact, and a final class is found by its class id alone.
class planehit final : public engine::Behaviour {
public:
    int hit = 0;
    bool chuantou = false;
    bool firstContact = true;

    // A piercing shot deals `hit` on every read; any other shot on the first read after each
    // activation, then 0.
    int ReadHitDamage();

    // Every activation by the shot's pool makes it deal damage again.
    void OnEnable() override { firstContact = true; }

    void SetHit(int value) { hit = value; }
    int GetHit() const { return hit; }
    bool IsPiercing() const { return chuantou; }

    static void Reflect(engine::Reflection<planehit>& r) {
        r.field("hit", &planehit::hit).field("chuantou", &planehit::chuantou);
    }
};

}  // namespace game
