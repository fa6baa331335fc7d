// fuying, the first boss the stages meet: one attack (the right fan) from the stage director to
// the boss leaving. Values in assets/bosses/fuying.json ("frame", "attacks"), read once through
// `engine::DataRecord` (engine/time/DataRecord.h) when the component is made.
//  1. `EnemyAll::GiveBossWarning` (game/enemies/EnemyAll.cpp): stage 1 past its wave threshold
//     with the lanes clear; banner and boss music, player fire off, `createBoss1` 6 s later
//     instantiates the `mq` template at the director's position.
//  2. `BossFrame::Start` (BossFrame.cpp): bar shown, pool `mqPool::Instance()` (BossPools.h),
//     muzzles from child 0. Each physics step `FixedUpdate` fills the bar by 0.02 (`Intro`) and
//     moves down 3 units/s (`EnterDescend`).
//  3. At y <= `stopHeight` 2.5: `yanchiBianShen` after `arrivalDelay` 1 s raises the arrival
//     flag; the next step's `ArrivalFlag` sets the animator's "BossArrive" and calls `StartHit`
//     after `startHitDelay` 3 s.
//  4. `BossFrame::StartHit`: player fire on, boss hurtable and drifting; `HitMan` after 0.1 s.
//  5. `HitMan` (here): r = Random.Range(0, 10) against `bands` [9, 7, 5, 3, 1, 0];
//     3 < r <= 5 starts `HIT41CEN`.
//  6. `HIT41CEN`: counter 1, drift x 0.2; `Attack41` at `fan.times` 0.12 and 0.24 s; pending
//     `HitMan`s cancelled, the next one `fan.next` 1.56 s on (back to 5).
//  7. `Attack41`: only while `EnFIRE` (copied each `Update`), `FanVolley` from `Pos2`: three
//     "MqFan" bullets at 9, 18, 27 degrees, each `Fire` -> `KeyedPool::SpawnFromPool`
//     (game/battle/KeyedPool.cpp), kept in the clearing ring by `RecordBullet`.
//  8. `mqB1::SetSpeedRamp` (mqB1.cpp): speed 3.2 / 3 / 2.8; `yanchi` 0.3 s later drops it to
//     1.5 and starts `ADD` every 0.1 s, +0.7 up to 4.5. `Update` flies along the down axis;
//     `huishou` below y -6 or on the player, a shield or the boundary.
//  9. A player shot (`planehit`, game/battle/planehit.h; `chuantou` ones hurt on stay) reaches
//     `BossFrame::TakeDamage` -> `GameManager::DealDamage` (game/battle/GameManager.cpp). Past
//     `BarHp` 280000: `OnHpDepleted` (crystals 27/9/5, pickups), `die` (every call cancelled,
//     recorded bullets dissolved at level 5), `huifu` 2.2 s later -> `EnemyAll::CreateBaseEnemy`.
#include "game/bosses/fuying.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/core/World.h"
#include "engine/time/DataRecord.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/Texts.h"
#include "game/bosses/mqB1.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void fuying::ReadData() {
    ReadFrame(DataFileOf<fuying>());
    engine::DataRecord<FuyingAttacks>(DataFileOf<fuying>(), bosses::AttacksMember);
}

fuying::fuying()
    : BossFrame(DataFileOf<fuying>()),
      attacks_(&engine::DataRecord<FuyingAttacks>(DataFileOf<fuying>(), bosses::AttacksMember)) {}

KeyedPool* fuying::FindPool() { return mqPool::Instance(); }

mqB1& fuying::MoverOf(GameObject& bullet) { return engine::Require<mqB1>(bullet, "bullet"); }

template <class F>
void fuying::Volley(const char* what, F&& fire) {
    if (EnemyFireCopy) engine::World::Current().Guard(this, what, fire);
}

void fuying::HitMan() {
    const std::vector<float>& b = attacks().bands;
    float r = engine::Random::Range(0.0f, 10.0f);
    if (r > b[0]) {
        HIT1CEN();
    } else if (r > b[1]) {
        HIT2CEN();
    } else if (r > b[2]) {
        HIT3CEN();
    } else if (r > b[3]) {
        HIT41CEN();
    } else if (r > b[4]) {
        HIT42CEN();
    } else if (r > b[5]) {
        HIT41CEN();
        HIT42CEN();
    }
}

void fuying::Begin(float driftX) {
    VolleyCounter = 1;
    Moving = true;
    DriftSpeedY = 0;
    DriftSpeedX = driftX;
}

void fuying::HIT1CEN() {
    const auto& s = attacks().spray;
    Begin(s.driftX);
    SetAnimatorTrigger(bosses::Hit1Trigger);
    InvokeRepeating(bosses::FuyingAttack1Method, 0, s.period);
}

void fuying::HIT2CEN() {
    const auto& s = attacks().stream;
    Begin(s.driftX);
    for (float t : s.times) Invoke(bosses::FuyingAttack2Method, t);
    Invoke(bosses::HitManMethod, s.next);
}

void fuying::HIT3CEN() {
    const auto& c = attacks().cross;
    Begin(c.driftX);
    for (float t : c.times) Invoke(bosses::FuyingAttack3Method, t);
    Invoke(bosses::HitManMethod, c.next);
}

void fuying::HIT41CEN() {
    const auto& f = attacks().fan;
    Begin(f.driftX);
    for (float t : f.times) Invoke(bosses::FuyingAttack41Method, t);
    CancelInvoke(bosses::HitManMethod);
    Invoke(bosses::HitManMethod, f.next);
}

void fuying::HIT42CEN() {
    const auto& f = attacks().fan;
    Begin(f.driftX);
    for (float t : f.times) Invoke(bosses::FuyingAttack42Method, t);
    CancelInvoke(bosses::HitManMethod);
    Invoke(bosses::HitManMethod, f.next);
}

void fuying::Attack1() {
    const auto& s = attacks().spray;
    Volley("Attack1", [&] {
        float angle = engine::Random::Range(-s.spread, s.spread);
        GameObject* b = Fire(bosses::MqSprayKey, transform().position(), angle);
        if (!b) return;
        MoverOf(*b).speed = s.speed;
        RecordBullet(*b);
    });
    if (VolleyCounter >= s.volleys) {
        VolleyCounter = 1;
        CancelInvoke(bosses::FuyingAttack1Method);
        Invoke(bosses::HitManMethod, s.rest);
    } else {
        VolleyCounter += 1;
    }
}

void fuying::Attack2() {
    const auto& s = attacks().stream;
    int c = std::clamp(VolleyCounter, 1, 3);
    Volley("Attack2", [&] {
        float speed = s.speeds[std::size_t(c - 1)];
        GameObject* left = Fire(bosses::MqStreamKey, MuzzlePosition(0), s.angleStep - s.angleStep * float(c));
        if (!left) return;
        MoverOf(*left).speed = speed;
        RecordBullet(*left);
        GameObject* right = Fire(bosses::MqStreamKey, MuzzlePosition(1), s.angleStep * float(c) - s.angleStep);
        if (!right) return;
        MoverOf(*right).speed = speed;
        RecordBullet(*right);
    });
    VolleyCounter = c % 3 + 1;
}

void fuying::Attack3() {
    const auto& x = attacks().cross;
    Volley("Attack3", [&] {
        for (std::size_t m = 0; m < 2; ++m)
            for (float angle : m == 0 ? x.angles0 : x.angles1) {
                GameObject* b = Fire(bosses::MqStreamKey, MuzzlePosition(m), angle);
                if (!b) return;
                MoverOf(*b).speed = x.speed;
                RecordBullet(*b);
            }
    });
}

void fuying::FanVolley(engine::Transform& from, float mirror) {
    const auto& f = attacks().fan;
    for (std::size_t i = 0; i < f.angles.size(); ++i) {
        GameObject* b = Fire(bosses::MqFanKey, from.position(), mirror * f.angles[i]);
        if (!b) return;
        const auto& ramp = f.ramps[i];
        MoverOf(*b).SetSpeedRamp(ramp.speed, ramp.endspeed, ramp.step);
        RecordBullet(*b);
    }
}

void fuying::Attack41() {
    Volley("Attack41", [&] { FanVolley(*Pos2, 1); });
    if (VolleyCounter != 1) VolleyCounter += 1;
}

void fuying::Attack42() {
    Volley("Attack42", [&] { FanVolley(*Pos1, -1); });
    if (VolleyCounter != 1) VolleyCounter += 1;
}

}  // namespace game
