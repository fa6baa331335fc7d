#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/modules/ShieldModule.h"
#include "game/modules/Texts.h"

namespace game {

// Drops two level-up pickups when an enemy bullet strikes the player while no shield bubble is
// up; one to three times a battle by the shield level.
//
// 1. An enemy bullet touches the module (armed, no bubble): disarmed; HITED after 0.1 s,
//    MaxHitCd (re-arm) after 0.8 s.
// 2. HITED: the bullet is gone (it struck) and charges remain: every pending call cancelled
//    (initAll among them), makeAdd now and after 0.12 s, MaxHitCd again after 0.8 s, one charge
//    less.
// 3. initAll, 2 s after the start: the charges of the shield level's band.
class myzy final : public ShieldModule {
public:
    myzy() : ShieldModule({}) {}

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void initAll();
    void HITED();
    void MaxHitCd();
    void makeAdd();

    bool armed() const { return Armed; }
    int charges() const { return Charges; }
    int strikes() const { return strikes_; }
    int drops() const { return drops_; }

    static void Reflect(engine::Reflection<myzy>& r) {
        r.base<ShieldModule>()
            .method(modules::InitAllMethod.data(), &myzy::initAll)
            .method(modules::HitedMethod.data(), &myzy::HITED)
            .method(modules::MaxHitCdMethod.data(), &myzy::MaxHitCd)
            .method(modules::MakeAddMethod.data(), &myzy::makeAdd);
    }

private:
    bool Armed = true;
    bool NoBubble = true;
    engine::ObjectRef<engine::GameObject> StruckBullet;
    int Charges = 1;
    int strikes_ = 0;
    int drops_ = 0;
};

}  // namespace game
