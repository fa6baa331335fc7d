#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "game/bosses/BossAttack.h"
#include "game/bosses/BossFrame.h"
#include "game/bosses/BossPools.h"

namespace game {

// huimie's scheduler bands and attacks.
struct HuimieAttacks {
    std::vector<float> bands;  // thresholds from the top, seven bands above a draw of 0
    BossAttack Attack1, Attack2, Attack3, Attack4, Attack5, Attack12, Attack61, Attack62, Attack7, Attack8;
    void Check(engine::LoadContext& ctx) const;
    static void Reflect(engine::Reflection<HuimieAttacks>& r) {
        r.field("bands", &HuimieAttacks::bands)
            .field("Attack1", &HuimieAttacks::Attack1)
            .field("Attack2", &HuimieAttacks::Attack2)
            .field("Attack3", &HuimieAttacks::Attack3)
            .field("Attack4", &HuimieAttacks::Attack4)
            .field("Attack5", &HuimieAttacks::Attack5)
            .field("Attack12", &HuimieAttacks::Attack12)
            .field("Attack61", &HuimieAttacks::Attack61)
            .field("Attack62", &HuimieAttacks::Attack62)
            .field("Attack7", &HuimieAttacks::Attack7)
            .field("Attack8", &HuimieAttacks::Attack8);
    }
};

// The stage-2 boss: two bars, ten repeated attacks from its five muzzles and two side points.
//
// Timeline of one attack (values in assets/bosses/huimie.json):
//   1. HitMan draws 0..10 and picks a band by form; a double band runs two starters side by side.
//   2. The starter sets the drift and repeats its attack every `period`, first volley at once.
//   3. The attack's last volley cancels its repetition and every pending HitMan, then makes one
//      HitMan after `rest`, so of two side-by-side attacks the one that ends last rules.
//   4. HIT4CEN instead makes two delayed Attack4 calls; the second schedules HitMan.
class huimie final : public BossFrame {
public:
    // Its pool, placed in the battle scenes by its registration.
    using ScenePool = yhhjPool;

    int Count1 = 1, Count2 = 1, Count3 = 1, Count4 = 1, Count5 = 1, Count12 = 1, Count61 = 1, Count62 = 1, Count7 = 1,
        Count8 = 1;
    engine::ObjectRef<engine::Transform> Pos1;
    engine::ObjectRef<engine::Transform> Pos2;

    huimie();

    void HitMan() override;
    void HIT1CEN();
    void HIT2CEN();
    void HIT3CEN();
    void HIT4CEN();
    void StartAttack5();
    void StartAttack12();
    void StartAttack61();
    void StartAttack62();
    void StartAttack7();
    void StartAttack8();
    void Attack1();
    void Attack2();
    void Attack3();
    void Attack4();
    void Attack5();
    void Attack12();
    void Attack61();
    void Attack62();
    void Attack7();
    void Attack8();

    const HuimieAttacks& attacks() const { return *attacks_; }

    // The records a copy is made from; a scene that names the boss reads them when it loads.
    static void ReadData();

    static void Reflect(engine::Reflection<huimie>& r) {
        r.base<BossFrame>()
            .readsData(&huimie::ReadData)
            .field("Pos1", &huimie::Pos1)
            .field("Pos2", &huimie::Pos2)
            .method("HIT1CEN", &huimie::HIT1CEN)
            .method("HIT2CEN", &huimie::HIT2CEN)
            .method("HIT3CEN", &huimie::HIT3CEN)
            .method("HIT4CEN", &huimie::HIT4CEN)
            .method("StartAttack5", &huimie::StartAttack5)
            .method("StartAttack12", &huimie::StartAttack12)
            .method("StartAttack61", &huimie::StartAttack61)
            .method("StartAttack62", &huimie::StartAttack62)
            .method("StartAttack7", &huimie::StartAttack7)
            .method("StartAttack8", &huimie::StartAttack8)
            .method("Attack1", &huimie::Attack1)
            .method("Attack2", &huimie::Attack2)
            .method("Attack3", &huimie::Attack3)
            .method("Attack4", &huimie::Attack4)
            .method("Attack5", &huimie::Attack5)
            .method("Attack12", &huimie::Attack12)
            .method("Attack61", &huimie::Attack61)
            .method("Attack62", &huimie::Attack62)
            .method("Attack7", &huimie::Attack7)
            .method("Attack8", &huimie::Attack8);
    }

protected:
    KeyedPool* FindPool() override;

private:
    void Launch(int& counter, const BossAttack& a, std::string_view method);
    // Every bullet of a set from one point: a ramp when the attack has one, else its speed.
    void Fan(engine::Vector3 at, const std::vector<float>& angles, const BossAttack& a, std::string_view key);
    void Repeated(const char* what, int& counter, const BossAttack& a, std::string_view method, auto&& fire);

    const HuimieAttacks* attacks_;
};

}  // namespace game
