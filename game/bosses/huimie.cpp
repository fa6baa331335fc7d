// huimie, one attack (values in assets/bosses/huimie.json; the frame's start, descent and arrival
// are as in fuying.cpp's timeline, with `startHitDelay` 3 s):
//  1. `HitMan` (here, 0.1 s after `StartHit` or `rest` after the last attack): r =
//     Random.Range(0, 10) against `bands` [8, 6, 5, 4, 2, 1, 0]; the first bar (`BossBarIndex` 1)
//     and the second pick from their own column. r > 8 starts `HIT1CEN` in either form.
//  2. `HIT1CEN` -> `Launch`: counter 1, drift x 0.2, `Attack1` repeating every 0.07 s.
//  3. `Attack1`: while `EnFIRE`, three "YhhjBullet"s from muzzle 4 at -25, 0, 25 degrees
//     (`Fan`, `BossFrame::Shoot`), each `yhhjB1::SetSpeedRamp` 2 -> 6 by 0.5 every 0.1 s
//     (BossBullet.cpp).
//  4. `EndVolley` (BossFrame.cpp) after the 4th volley: counter back to 1, `Attack1` and the
//     pending `HitMan`s cancelled, `HitMan` again `rest` 1.5 s later (step 1).
//  5. First bar past 600000: `die`, `Return` glides to (0, 2.75) every 0.02 s, `yanchi` 2 s later
//     starts the second form with `StartHit` (damage factor 8 tenths).
#include "game/bosses/huimie.h"

#include "engine/core/Random.h"
#include "engine/time/DataRecord.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/Texts.h"
#include "game/bosses/yhhjB1.h"

namespace game {

using engine::Vector3;

void HuimieAttacks::Check(engine::LoadContext& ctx) const {
    RequireCount(ctx, "bands", bands, 7);
    for (auto [name, a] : {std::pair{"Attack1", &Attack1},
                           {"Attack2", &Attack2},
                           {"Attack3", &Attack3},
                           {"Attack5", &Attack5},
                           {"Attack12", &Attack12},
                           {"Attack61", &Attack61},
                           {"Attack62", &Attack62},
                           {"Attack7", &Attack7},
                           {"Attack8", &Attack8}}) {
        engine::LoadContext::Scope s(ctx, name);
        a->CheckRepeated(ctx);
        if (a->angles.empty()) ctx.Fail("an attack fires at least one angle set");
    }
    {
        engine::LoadContext::Scope s(ctx, "Attack8");
        RequireSome(ctx, "offsets", Attack8.offsets);
    }
    engine::LoadContext::Scope s(ctx, "Attack4");
    RequireCount(ctx, "times", Attack4.times, 2);
    RequireCount(ctx, "angles", Attack4.angles, 2);
}

void huimie::ReadData() {
    ReadFrame(DataFileOf<huimie>());
    engine::DataRecord<HuimieAttacks>(DataFileOf<huimie>(), bosses::AttacksMember);
}

huimie::huimie()
    : BossFrame(DataFileOf<huimie>()),
      attacks_(&engine::DataRecord<HuimieAttacks>(DataFileOf<huimie>(), bosses::AttacksMember)) {}

KeyedPool* huimie::FindPool() { return yhhjPool::Instance(); }

void huimie::HitMan() {
    const std::vector<float>& b = attacks().bands;
    bool first = BossBarIndex == 1;
    float r = engine::Random::Range(0.0f, 10.0f);
    if (r > b[0]) {
        HIT1CEN();
    } else if (r > b[1]) {
        first ? HIT2CEN() : StartAttack12();
    } else if (r > b[2]) {
        first ? HIT3CEN() : StartAttack61();
    } else if (r > b[3]) {
        first ? HIT3CEN() : StartAttack62();
    } else if (r > b[4]) {
        first ? HIT4CEN() : StartAttack7();
    } else if (r > b[5]) {
        first ? StartAttack5() : StartAttack8();
    } else if (first && r > b[6]) {
        HIT2CEN();
        StartAttack5();
    } else if (!first) {
        // In the second form even a draw of exactly 0 starts the twin streams.
        StartAttack61();
        StartAttack62();
    }
}

void huimie::Launch(int& counter, const BossAttack& a, std::string_view method) {
    BeginAttack(counter, a.driftX, 0);
    InvokeRepeating(method, 0, a.period);
}

void huimie::HIT1CEN() { Launch(Count1, attacks().Attack1, bosses::Attack1Method); }
void huimie::HIT2CEN() { Launch(Count2, attacks().Attack2, bosses::Attack2Method); }
void huimie::HIT3CEN() { Launch(Count3, attacks().Attack3, bosses::Attack3Method); }
void huimie::StartAttack5() { Launch(Count5, attacks().Attack5, bosses::Attack5Method); }
void huimie::StartAttack12() { Launch(Count12, attacks().Attack12, bosses::Attack12Method); }
void huimie::StartAttack61() { Launch(Count61, attacks().Attack61, bosses::Attack61Method); }
void huimie::StartAttack62() { Launch(Count62, attacks().Attack62, bosses::Attack62Method); }
void huimie::StartAttack7() { Launch(Count7, attacks().Attack7, bosses::Attack7Method); }
void huimie::StartAttack8() { Launch(Count8, attacks().Attack8, bosses::Attack8Method); }

void huimie::HIT4CEN() {
    const BossAttack& a = attacks().Attack4;
    BeginAttack(Count4, a.driftX, 0);
    for (float t : a.times) Invoke(bosses::Attack4Method, t);
}

void huimie::Fan(Vector3 at, const std::vector<float>& angles, const BossAttack& a, std::string_view key) {
    for (float angle : angles) {
        yhhjB1& b = Shoot<yhhjB1>(key, at, angle);
        if (a.ramp.endspeed > 0) b.SetSpeedRamp(a.ramp.speed, a.ramp.endspeed, a.ramp.step);
        else b.speed = a.speed;
    }
}

void huimie::Repeated(const char* what, int& counter, const BossAttack& a, std::string_view method, auto&& fire) {
    Volley(what, fire);
    EndVolley(counter, a.volleys, method, a.rest);
}

void huimie::Attack1() {
    const BossAttack& a = attacks().Attack1;
    Repeated("Attack1", Count1, a, bosses::Attack1Method,
             [&] { Fan(MuzzlePosition(4), a.Angles(0), a, bosses::YhhjBulletKey); });
}

void huimie::Attack2() {
    const BossAttack& a = attacks().Attack2;
    Repeated("Attack2", Count2, a, bosses::Attack2Method,
             [&] { Fan(MuzzlePosition(4), a.Angles(0), a, bosses::YhhjBulletKey); });
}

void huimie::Attack3() {
    const BossAttack& a = attacks().Attack3;
    int c = Count3;
    // The two streams open from 0 to 20 degrees each side, hold, and close again.
    float open = c <= 4 ? 0 : c <= 9 ? a.angleStep * float(c - 4) : a.angleStep * float(a.volleys - c);
    Repeated("Attack3", Count3, a, bosses::Attack3Method, [&] {
        Fan(Pos1->position(), {-open}, a, bosses::YhhjBulletKey);
        Fan(Pos2->position(), {open}, a, bosses::YhhjBulletKey);
    });
}

void huimie::Attack4() {
    const BossAttack& a = attacks().Attack4;
    if (Count4 == 1) {
        Count4 = 2;
        Volley("Attack4", [&] {
            for (float angle : a.Angles(0))
                Shoot<yhhjB1>(bosses::YhhjBulletKeyB, MuzzlePosition(4), angle).speed = a.speed;
        });
        return;
    }
    Volley("Attack4", [&] {
        for (float angle : a.Angles(1))
            Shoot<yhhjB1>(bosses::YhhjBulletKeyB, MuzzlePosition(4), angle).speed = a.speed2;
    });
    Count4 = 1;
    CancelInvoke(bosses::HitManMethod);
    Invoke(bosses::HitManMethod, a.rest);
}

void huimie::Attack5() {
    const BossAttack& a = attacks().Attack5;
    Repeated("Attack5", Count5, a, bosses::Attack5Method, [&] {
        Fan(Pos1->position(), a.Angles(0), a, bosses::YhhjBulletKey);
        Fan(Pos2->position(), a.Angles(1), a, bosses::YhhjBulletKey);
    });
}

void huimie::Attack12() {
    const BossAttack& a = attacks().Attack12;
    Repeated("Attack12", Count12, a, bosses::Attack12Method,
             [&] { Fan(MuzzlePosition(4), a.Angles(0), a, bosses::YhhjBulletKey); });
}

void huimie::Attack61() {
    const BossAttack& a = attacks().Attack61;
    Repeated("Attack61", Count61, a, bosses::Attack61Method,
             [&] { Fan(MuzzlePosition(0), a.Angles(0), a, bosses::YhhjBulletKey); });
}

void huimie::Attack62() {
    const BossAttack& a = attacks().Attack62;
    Repeated("Attack62", Count62, a, bosses::Attack62Method,
             [&] { Fan(MuzzlePosition(1), a.Angles(0), a, bosses::YhhjBulletKey); });
}

void huimie::Attack7() {
    const BossAttack& a = attacks().Attack7;
    Repeated("Attack7", Count7, a, bosses::Attack7Method, [&] {
        Fan(MuzzlePosition(0), a.Angles(0), a, bosses::YhhjBulletKey);
        Fan(MuzzlePosition(1), a.Angles(0), a, bosses::YhhjBulletKey);
    });
}

void huimie::Attack8() {
    const BossAttack& a = attacks().Attack8;
    Repeated("Attack8", Count8, a, bosses::Attack8Method, [&] {
        for (std::size_t m : {std::size_t(2), std::size_t(3)})
            for (float angle : a.Angles(0))
                for (engine::Vector2 o : a.offsets)
                    Fan(MuzzlePosition(m) + Vector3(o), {angle}, a, bosses::YhhjBulletKey);
    });
}

}  // namespace game
