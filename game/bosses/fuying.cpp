#include "game/bosses/fuying.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/core/World.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/Texts.h"
#include "game/bosses/mqB1.h"
#include "game/enemies/DataCache.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

fuying::fuying()
    : BossFrame(bosses::FuyingFile),
      attacks_(&DataCache::Get<FuyingAttacks>(bosses::FuyingFile, bosses::AttacksMember)) {}

KeyedPool* fuying::FindPool() { return mqPool::Instance(); }

mqB1& fuying::MoverOf(GameObject& bullet) {
    return engine::Require<mqB1>(bullet, "bullet");
}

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
