#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "game/bosses/BossAttack.h"
#include "game/bosses/BossFrame.h"
#include "game/bosses/BossPools.h"

namespace game {

// arsControl's scheduler and attacks.
struct ArsAttacks {
    std::vector<float> rests;       // RestGap, first form then second
    std::vector<float> bandsFirst;  // thresholds from the top
    std::vector<float> bandsSecond;
    std::vector<float> companionsFirst;   // StartAttack6 joins above: HIT1CEN, HIT41CEN, HIT42CEN
    std::vector<float> companionsSecond;  // the three lowest bands
    std::vector<float> pairDelays;        // HIT42CEN after HIT41CEN, the second HIT51CEN, the rest added
    BossAttack Attack1, Attack2, Attack3, Attack41, Attack42, Attack51, Attack52, Attack53, Attack6;
    void Check(engine::LoadContext& ctx) const;
    static void Reflect(engine::Reflection<ArsAttacks>& r) {
        r.field("rests", &ArsAttacks::rests)
            .field("bandsFirst", &ArsAttacks::bandsFirst)
            .field("bandsSecond", &ArsAttacks::bandsSecond)
            .field("companionsFirst", &ArsAttacks::companionsFirst)
            .field("companionsSecond", &ArsAttacks::companionsSecond)
            .field("pairDelays", &ArsAttacks::pairDelays)
            .field("Attack1", &ArsAttacks::Attack1)
            .field("Attack2", &ArsAttacks::Attack2)
            .field("Attack3", &ArsAttacks::Attack3)
            .field("Attack41", &ArsAttacks::Attack41)
            .field("Attack42", &ArsAttacks::Attack42)
            .field("Attack51", &ArsAttacks::Attack51)
            .field("Attack52", &ArsAttacks::Attack52)
            .field("Attack53", &ArsAttacks::Attack53)
            .field("Attack6", &ArsAttacks::Attack6);
    }
};

// The stage-3 boss: ramped rings and crosses from its centre, paired passes that mirror
// themselves, and rising shots that turn back down.
//
// Timeline (values in assets/bosses/arsControl.json):
//   1. HitMan sets RestGap by form, draws r and one more value it discards, and picks a band; the
//      one-shot bands schedule HitMan after RestGap themselves, some with a StartAttack6 companion.
//   2. HIT2CEN and HIT3CEN flip their mirror flag; a pass that ends with the flag set makes the
//      mirrored pass 0.3 s (0.2 s) later, and only the pass with the flag clear ends in HitMan.
//   3. Attack1 ends in HitMan after RestGap; Attack6 ends without one.
class arsControl final : public BossFrame {
public:
    // Its pool, placed in the battle scenes by its registration.
    using ScenePool = arsPool;

    engine::ObjectRef<engine::Transform> Pos1;
    engine::ObjectRef<engine::Transform> Pos2;
    float RestGap = 1;
    int Count1 = 1, Count2 = 1, Count3 = 1, Count6 = 1;
    bool Attack2Mirror = false;
    bool Attack3Mirror = false;
    float Attack2BaseAngle = 1;
    float Attack6BaseAngle = 1;

    arsControl();

    void HitMan() override;
    void HIT1CEN();
    void HIT2CEN();
    void HIT3CEN();
    void HIT41CEN();
    void HIT42CEN();
    void HIT51CEN();
    void StartAttack52();
    void StartAttack53();
    void StartAttack6();
    void Attack1();
    void Attack2();
    void Attack3();
    void Attack41() { OneShot("Attack41", attacks().Attack41); }
    void Attack42() { OneShot("Attack42", attacks().Attack42); }
    void Attack51() { OneShot("Attack51", attacks().Attack51); }
    void Attack52() { OneShot("Attack52", attacks().Attack52); }
    void Attack53() { OneShot("Attack53", attacks().Attack53); }
    void Attack6();

    const ArsAttacks& attacks() const { return *attacks_; }

    // The records a copy is made from; a scene that names the boss reads them when it loads.
    static void ReadData();

    static void Reflect(engine::Reflection<arsControl>& r) {
        r.base<BossFrame>()
            .readsData(&arsControl::ReadData)
            .field("Pos1", &arsControl::Pos1)
            .field("Pos2", &arsControl::Pos2)
            .method("HIT1CEN", &arsControl::HIT1CEN)
            .method("HIT2CEN", &arsControl::HIT2CEN)
            .method("HIT3CEN", &arsControl::HIT3CEN)
            .method("HIT41CEN", &arsControl::HIT41CEN)
            .method("HIT42CEN", &arsControl::HIT42CEN)
            .method("HIT51CEN", &arsControl::HIT51CEN)
            .method("StartAttack52", &arsControl::StartAttack52)
            .method("StartAttack53", &arsControl::StartAttack53)
            .method("StartAttack6", &arsControl::StartAttack6)
            .method("Attack1", &arsControl::Attack1)
            .method("Attack2", &arsControl::Attack2)
            .method("Attack3", &arsControl::Attack3)
            .method("Attack41", &arsControl::Attack41)
            .method("Attack42", &arsControl::Attack42)
            .method("Attack51", &arsControl::Attack51)
            .method("Attack52", &arsControl::Attack52)
            .method("Attack53", &arsControl::Attack53)
            .method("Attack6", &arsControl::Attack6);
    }

protected:
    KeyedPool* FindPool() override;
    void FindMuzzles() override;
    void RefreshMuzzles() override { FindMuzzles(); }

private:
    void Begin(const BossAttack& a);
    void Ramped(std::string_view key, engine::Vector3 at, float angle, const BossRamp& ramp);
    void OneShot(const char* what, const BossAttack& a);
    // StartAttack6 joins when a fresh draw from 0 to 10 is above the threshold.
    void Companion(float threshold);

    const ArsAttacks* attacks_;
};

}  // namespace game
