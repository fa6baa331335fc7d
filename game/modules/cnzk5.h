#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/modules/ShieldModule.h"
#include "game/modules/Texts.h"

namespace game {

// A power item collected at power level 5 may bring a shield pickup: 0.14 s after the item
// touches the module, HITED checks that it was collected and the level is 5, then rolls the
// shield level's chance (set by initAll, 2 s after the start).
class cnzk5 final : public ShieldModule {
public:
    cnzk5() : ShieldModule({}) {}

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void initAll();
    void HITED();
    void makeAdd();

    float chance() const { return Chance; }
    int drops() const { return drops_; }

    static void Reflect(engine::Reflection<cnzk5>& r) {
        r.base<ShieldModule>()
            .method(modules::InitAllMethod.data(), &cnzk5::initAll)
            .method(modules::HitedMethod.data(), &cnzk5::HITED)
            .method(modules::MakeAddMethod.data(), &cnzk5::makeAdd);
    }

private:
    engine::ObjectRef<engine::GameObject> Item;
    float Chance = 1;
    int drops_ = 0;
};

}  // namespace game
