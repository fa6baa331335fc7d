#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/battle/GameManager.h"

namespace game::menus {

// The home preview's full-power flash: `Max` on for 0.1 s, from 5 s and then every 15 s.
class homeShow : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> Max;
    engine::ObjectRef<GameManager> battleManager;

    void Start() override;
    void PlaneMax();
    void PlaneEnd();

    static void Reflect(engine::Reflection<homeShow>& r) {
        r.field("Max", &homeShow::Max).method("PlaneMax", &homeShow::PlaneMax).method("PlaneEnd", &homeShow::PlaneEnd);
    }
};

// The flash itself, shared with the codex screen: Max on now, PlaneEnd of `owner` 0.1 s later.
void FlashMax(engine::Behaviour& owner, engine::GameObject& max);

}  // namespace game::menus
