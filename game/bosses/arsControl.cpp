// arsControl, one attack (values in assets/bosses/arsControl.json; start, descent and arrival as
// in fuying.cpp's timeline, with `startHitDelay` 2 s):
//  1. `HitMan` (here): `RestGap` = `rests` [2.5, 2] by form; r = Random.Range(0, 10) and a second
//     draw that is never used; first form, r > 7 (`bandsFirst`) starts `HIT1CEN` and, when a
//     third draw is above `companionsFirst[0]` 0.6, `StartAttack6` beside it.
//  2. `HIT1CEN`: drift x 0.6, base angle drawn 0..15, `Attack1` repeating every 0.05 s.
//  3. `Attack1`: while `EnFIRE`, odd volleys angle sets 0 and 1 from `Pos1`/`Pos2`, even ones
//     sets 2 and 3; volley n ramps by `ramps[n-1]` (1.6 -> 2.0 ... 2.2 -> 2.6, +0.1 every
//     0.04 s, `bossMainBB` on `BossRampBullet`, BossBullet.cpp).
//  4. After volley 4 `CountVolley` (BossFrame.cpp) ends the repeat and `HitMan` follows
//     `RestGap` later (step 1).
//  5. `Attack6` beside it: a cross from muzzle 2 every 0.03 s, turning 10 degrees a volley, 24
//     volleys; it schedules nothing after.
//  6. `HIT2CEN` and `HIT3CEN` run twice, mirrored: the first pass calls the starter again 0.3 s
//     (0.2 s) after its last volley, the second calls `HitMan` after `RestGap`.
#include "game/bosses/arsControl.h"

#include "engine/core/Random.h"
#include "engine/time/DataRecord.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/Texts.h"
#include "game/bosses/bossMainBB.h"

namespace game {

using engine::Vector3;

// Ties the list lengths in the data to the fixed indexes used below. Four band thresholds give
// HitMan five choices, and the three companion values serve the bands that call Companion.
void ArsAttacks::Check(engine::LoadContext& ctx) const {
    RequireCount(ctx, "rests", rests, 2);
    RequireCount(ctx, "bandsFirst", bandsFirst, 4);
    RequireCount(ctx, "bandsSecond", bandsSecond, 4);
    RequireCount(ctx, "companionsFirst", companionsFirst, 3);
    RequireCount(ctx, "companionsSecond", companionsSecond, 3);
    RequireCount(ctx, "pairDelays", pairDelays, 3);
    // The two numbers are the ramps and the angle sets each attack indexes. Attack1 has a ramp per
    // volley, Attack2 a pair for each mirror side; Attack6 uses the single `ramp`, so 0 skips that
    // check.
    for (auto [name, a, ramps, sets] : {std::tuple{"Attack1", &Attack1, 4, 4},
                                        {"Attack2", &Attack2, 4, 1},
                                        {"Attack3", &Attack3, 2, 1},
                                        {"Attack6", &Attack6, 0, 1}}) {
        engine::LoadContext::Scope s(ctx, name);
        a->CheckRepeated(ctx);
        RequireCount(ctx, "angles", a->angles, std::size_t(sets));
        if (ramps > 0) RequireCount(ctx, "ramps", a->ramps, std::size_t(ramps));
    }
    // `times[0]` is the pause before the mirrored second pass.
    for (auto [name, a] : {std::pair{"Attack2", &Attack2}, {"Attack3", &Attack3}}) {
        engine::LoadContext::Scope s(ctx, name);
        RequireCount(ctx, "times", a->times, 1);
    }
    for (auto [name, a] : {std::pair{"Attack41", &Attack41},
                           {"Attack42", &Attack42},
                           {"Attack51", &Attack51},
                           {"Attack52", &Attack52},
                           {"Attack53", &Attack53}}) {
        engine::LoadContext::Scope s(ctx, name);
        RequireSome(ctx, "shots", a->shots);
    }
}

void arsControl::ReadData() {
    ReadFrame(DataFileOf<arsControl>());
    engine::DataRecord<ArsAttacks>(DataFileOf<arsControl>(), bosses::AttacksMember);
}

// Keeps a pointer to the record, not a copy, so the record has to outlive the boss.
arsControl::arsControl()
    : BossFrame(DataFileOf<arsControl>()),
      attacks_(&engine::DataRecord<ArsAttacks>(DataFileOf<arsControl>(), bosses::AttacksMember)) {}

KeyedPool* arsControl::FindPool() { return arsPool::Instance(); }

// Attack1 fires from the first two muzzles through Pos1 and Pos2; a holder with fewer leaves the
// missing one as it was.
void arsControl::FindMuzzles() {
    FindMuzzlesInHolder();
    if (muzzles.size() > 0) Pos1 = muzzles[0];
    if (muzzles.size() > 1) Pos2 = muzzles[1];
}

// A higher threshold makes the companion rarer: 0.6 starts it on about 94 draws in 100, and 10
// never does.
void arsControl::Companion(float threshold) {
    if (engine::Random::Range(0.0f, 10.0f) > threshold) StartAttack6();
}

// Picks the next attack and sees that HitMan is called again. Thresholds are tested from the first
// down, so they must descend: with `bandsFirst[0]` at 7, a draw of 7.5 takes HIT1CEN and 6 goes on
// to the next test.
void arsControl::HitMan() {
    const ArsAttacks& a = attacks();
    bool first = BossBarIndex == 1;
    RestGap = a.rests[first ? 0 : 1];
    float r = engine::Random::Range(0.0f, 10.0f);
    engine::Random::Range(0.0f, 10.0f);  // drawn and never used: a replay consumes it too
    if (first) {
        const auto& b = a.bandsFirst;
        const auto& c = a.companionsFirst;
        if (r > b[0]) {
            // No HitMan is scheduled here, since the last volley of Attack1 does it. The companion
            // starts second, so its drift replaces the one HIT1CEN has just set.
            HIT1CEN();
            Companion(c[0]);
        } else if (r > b[1]) {
            HIT2CEN();
        } else if (r > b[2]) {
            HIT41CEN();
            // A single shot schedules nothing itself, so the rest is counted from here.
            Invoke(bosses::HitManMethod, RestGap);
            Companion(c[1]);
        } else if (r > b[3]) {
            HIT42CEN();
            Invoke(bosses::HitManMethod, RestGap);
            Companion(c[2]);
        } else {
            // Both shots as a pair. The rest runs from now, not from the second shot.
            Invoke(bosses::HIT41CENMethod, 0);
            Invoke(bosses::HIT42CENMethod, a.pairDelays[0]);
            Invoke(bosses::HitManMethod, RestGap);
        }
        return;
    }
    const auto& b = a.bandsSecond;
    const auto& c = a.companionsSecond;
    if (r > b[0]) {
        // This attack and HIT3CEN call HitMan themselves after their second pass; scheduling it
        // here too would start a second chain of attacks.
        HIT2CEN();
    } else if (r > b[1]) {
        HIT3CEN();
    } else if (r > b[2]) {
        HIT51CEN();
        StartAttack53();
        Companion(c[0]);
        Invoke(bosses::HitManMethod, RestGap);
    } else if (r > b[3]) {
        HIT51CEN();
        StartAttack52();
        Invoke(bosses::HitManMethod, RestGap);
        Companion(c[1]);
    } else {
        HIT51CEN();
        Invoke(bosses::HIT51CENMethod, a.pairDelays[1]);
        StartAttack52();
        StartAttack53();
        Companion(c[2]);
        // The first shot is repeated `pairDelays[1]` later, and the rest is lengthened by
        // `pairDelays[2]`.
        Invoke(bosses::HitManMethod, RestGap + a.pairDelays[2]);
    }
}

// Attacks started together share one drift: the last Begin wins.
void arsControl::Begin(const BossAttack& a) {
    Moving = true;
    DriftSpeedX = a.driftX;
    DriftSpeedY = 0;
}

void arsControl::HIT1CEN() {
    Begin(attacks().Attack1);
    Count1 = 1;
    // Attack2 reads this angle and draws none of its own, so it keeps the value of the latest
    // HIT1CEN.
    Attack2BaseAngle = engine::Random::Range(0.0f, 15.0f);
    InvokeRepeating(bosses::Attack1Method, 0, attacks().Attack1.period);
}

void arsControl::HIT2CEN() {
    Begin(attacks().Attack2);
    Count2 = 1;
    // The flip tells the two passes apart: a pass with the flag true leads to another HIT2CEN, a
    // pass with it false leads to HitMan.
    Attack2Mirror = !Attack2Mirror;
    InvokeRepeating(bosses::Attack2Method, 0, attacks().Attack2.period);
}

void arsControl::HIT3CEN() {
    Begin(attacks().Attack3);
    Count3 = 1;
    Attack3Mirror = !Attack3Mirror;
    InvokeRepeating(bosses::Attack3Method, 0, attacks().Attack3.period);
}

void arsControl::HIT41CEN() {
    Begin(attacks().Attack41);
    Invoke(bosses::Attack41Method, 0);
}

void arsControl::HIT42CEN() {
    Begin(attacks().Attack42);
    Invoke(bosses::Attack42Method, 0);
}

void arsControl::HIT51CEN() {
    Begin(attacks().Attack51);
    Invoke(bosses::Attack51Method, 0);
}

void arsControl::StartAttack52() {
    Begin(attacks().Attack52);
    Invoke(bosses::Attack52Method, 0);
}

void arsControl::StartAttack53() {
    Begin(attacks().Attack53);
    Invoke(bosses::Attack53Method, 0);
}

void arsControl::StartAttack6() {
    Begin(attacks().Attack6);
    Count6 = 1;
    Attack6BaseAngle = engine::Random::Range(0.0f, 15.0f);
    InvokeRepeating(bosses::Attack6Method, 0, attacks().Attack6.period);
}

// Gives the ramp to each bullet as it is fired. From 1.6 to 2.0 in steps of 0.1 takes four steps.
void arsControl::Ramped(std::string_view key, Vector3 at, float angle, const BossRamp& ramp) {
    Shoot<bossMainBB>(key, at, angle).SetSpeedRamp(ramp.speed, ramp.endspeed, ramp.step);
}

void arsControl::Attack1() {
    const BossAttack& a = attacks().Attack1;
    // Copied first, because CountVolley changes the counter that picks the angles and ramp.
    int n = Count1;
    Volley("Attack1", [&] {
        std::size_t set = n % 2 == 1 ? 0 : 2;
        // Volley 1 takes `ramps[0]` and volley 4 `ramps[3]`; the clamp makes any volley beyond the
        // fourth reuse the last ramp.
        const BossRamp& ramp = a.ramps[std::size_t(std::clamp(n, 1, 4) - 1)];
        for (float angle : a.Angles(set)) Ramped(bosses::ArsBulletKeyA, Pos1->position(), angle, ramp);
        for (float angle : a.Angles(set + 1)) Ramped(bosses::ArsBulletKeyA, Pos2->position(), angle, ramp);
    });
    if (CountVolley(Count1, a.volleys, bosses::Attack1Method)) Invoke(bosses::HitManMethod, RestGap);
}

void arsControl::Attack2() {
    const BossAttack& a = attacks().Attack2;
    int n = Count2;
    Volley("Attack2", [&] {
        float s = Attack2Mirror ? -a.angleStep : a.angleStep;
        // The mirrored pass turns the other way and takes ramps 0 and 1, the plain pass 2 and 3.
        // Both bullets of a pair leave on the same angle, so only their ramps separate them.
        std::size_t set = Attack2Mirror ? 0 : 2;
        for (float d : a.Angles(0)) {
            float angle = Attack2BaseAngle + s * float(n) + d;
            Ramped(bosses::ArsBulletKeyB, MuzzlePosition(2), angle, a.ramps[set]);
            Ramped(bosses::ArsBulletKeyB, MuzzlePosition(2), angle, a.ramps[set + 1]);
        }
    });
    if (!CountVolley(Count2, a.volleys, bosses::Attack2Method)) return;
    if (Attack2Mirror) Invoke(bosses::HIT2CENMethod, a.times[0]);
    else Invoke(bosses::HitManMethod, RestGap);
}

void arsControl::Attack3() {
    const BossAttack& a = attacks().Attack3;
    int n = Count3;
    Volley("Attack3", [&] {
        float s = Attack3Mirror ? -a.angleStep : a.angleStep;
        for (float d : a.Angles(0)) {
            float angle = s * float(n) + d;
            Ramped(bosses::ArsBulletKeyC, MuzzlePosition(2), angle, a.ramps[0]);
            Ramped(bosses::ArsBulletKeyC, MuzzlePosition(2), angle, a.ramps[1]);
        }
    });
    if (!CountVolley(Count3, a.volleys, bosses::Attack3Method)) return;
    // Drops a HitMan call that is still waiting, so that only the one chosen below continues the
    // fight.
    CancelInvoke(bosses::HitManMethod);
    if (Attack3Mirror) Invoke(bosses::HIT3CENMethod, a.times[0]);
    else Invoke(bosses::HitManMethod, RestGap);
}

// Fires the whole `shots` list in one volley, each shot offset from its own muzzle. It keeps no
// count and schedules nothing.
void arsControl::OneShot(const char* what, const BossAttack& a) {
    Volley(what, [&] {
        for (const BossShotSpec& s : a.shots)
            Ramped(bosses::ArsBulletKeyD, MuzzlePosition(std::size_t(s.muzzle)) + Vector3(s.offset), s.angle, a.ramp);
    });
}

void arsControl::Attack6() {
    const BossAttack& a = attacks().Attack6;
    int n = Count6;
    Volley("Attack6", [&] {
        // With a step of 10 degrees, volley 1 is turned 10 from the drawn base angle and volley 24
        // is turned 240.
        for (float d : a.Angles(0))
            Ramped(bosses::ArsBulletKeyA, MuzzlePosition(2), Attack6BaseAngle + a.angleStep * float(n) + d, a.ramp);
    });
    // The result is ignored on purpose of the chain: the attack this one accompanies already
    // brings HitMan back.
    CountVolley(Count6, a.volleys, bosses::Attack6Method);
}

}  // namespace game
