#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "game/bosses/BossFrame.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/FuyingAttacks.h"

namespace game {

class mqB1;

// The one-bar boss of stage 1: a random spray, paired streams, a cross volley and ramped fans
// from its two side points, chained by HitMan.
class fuying final : public BossFrame {
public:
    // Its pool, placed in the battle scenes by its registration.
    using ScenePool = mqPool;

    int VolleyCounter = 1;
    engine::ObjectRef<engine::Transform> Pos1;
    engine::ObjectRef<engine::Transform> Pos2;

    fuying();

    void HitMan() override;
    void HIT1CEN();
    void HIT2CEN();
    void HIT3CEN();
    void HIT41CEN();
    void HIT42CEN();
    void Attack1();
    void Attack2();
    void Attack3();
    void Attack41();
    void Attack42();

    const FuyingAttacks& attacks() const { return *attacks_; }

    // The records a copy is made from; a scene that names the boss reads them when it loads.
    static void ReadData();

    static void Reflect(engine::Reflection<fuying>& r) {
        r.base<BossFrame>()
            .readsData(&fuying::ReadData)
            .field("Pos1", &fuying::Pos1)
            .field("Pos2", &fuying::Pos2)
            .method("HIT1CEN", &fuying::HIT1CEN)
            .method("HIT2CEN", &fuying::HIT2CEN)
            .method("HIT3CEN", &fuying::HIT3CEN)
            .method("HIT41CEN", &fuying::HIT41CEN)
            .method("HIT42CEN", &fuying::HIT42CEN)
            .method("Attack1", &fuying::Attack1)
            .method("Attack2", &fuying::Attack2)
            .method("Attack3", &fuying::Attack3)
            .method("Attack41", &fuying::Attack41)
            .method("Attack42", &fuying::Attack42);
    }

protected:
    KeyedPool* FindPool() override;

private:
    // Sets the counter, the drift and the movement, as every starter does.
    void Begin(float driftX);
    // Fires while enemies may.
    template <class F>
    void Volley(const char* what, F&& fire);
    void FanVolley(engine::Transform& from, float mirror);
    static mqB1& MoverOf(engine::GameObject& bullet);

    const FuyingAttacks* attacks_;
};

}  // namespace game
