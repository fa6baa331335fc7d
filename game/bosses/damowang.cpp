// damowang, one attack (values in assets/bosses/damowang.json; start, descent and arrival as in
// fuying.cpp's timeline, with `startHitDelay` 2 s; ahlwControl runs the same chain):
//  1. `HitMan` (here): first form, `RestGap` = `rests[0]` 2.1; r = Random.Range(0, 10) against
//     `bandsFirst` [8, 5, 3]; r > 8 starts `HIT1CEN`, then further draws against `addOnChance`
//     0.75 add `StartAttack6`, `StartAttack5` or the empty `HitAddOn` 0.5 s later.
//  2. `HIT1CEN` -> `Launch`: drift 1.4 / 0.3, `PickDriftMode` picks one of nine directions toward
//     (0, 2.75) (`DriftMove` each step), `Attack1` repeating every 0.2 s.
//  3. `Attack1` -> `Fan`: from muzzle 2, seven "fan" bullets at a turn drawn within +-20 degrees,
//     six more on volley 2; each `ahlwB1::SetSpeedRamp` 2 -> 4 by 0.5 every 0.04 s (ahlwB1.cpp).
//  4. `EndVolley` (BossFrame.cpp) after volley 3: `HitMan` again `RestGap` later (step 1).
//  5. Second form: `RestGap` = `rests[1]` - `restPerMark` x judgement marks; `bandsSecond`
//     [8.5, 6.5, 4, 1.5] pick `StartAttack11` .. `StartAttack14` (with the empty `HitAddOnMax`
//     1 s later, on a draw above 0.3), or `HIT15CEN`: five fire-lock bullets (`ahlwB3`) from
//     `Pos31`..`Pos35` and `HitMan` after `RestGap`.
#include "game/bosses/damowang.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/time/DataRecord.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/ahlwB1.h"
#include "game/bosses/ahlwB3.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// PickDriftMode and DriftMove take heights relative to this y but compare x directly, which works
// because the centre's x is 0. Moving the centre sideways means changing both methods.
constexpr Vector3 kCentre{0, 2.75f, 0};
// PickDriftMode leaves the mode alone inside this band around the centre.
constexpr float kInnerX = 0.75f, kInnerY = 0.9f, kLine = 0.1f;
// The first stop rule; the second stops near a centre line on a draw of 9.9 or more.
constexpr float kOuterX = 0.75f, kOuterY = 1.0f, kStopDraw = 9.9f;
}  // namespace

// Pins down the list sizes the attacks rely on. HitMan reads the rests, bands and delays with [],
// which checks no bounds, so a list shorter than the count asked for here would be read past its
// end.
void DamowangAttacks::Check(engine::LoadContext& ctx) const {
    RequireCount(ctx, "rests", rests, 2);
    RequireCount(ctx, "bandsFirst", bandsFirst, 3);
    RequireCount(ctx, "bandsSecond", bandsSecond, 4);
    RequireCount(ctx, "addOnDelays", addOnDelays, 2);
    for (auto [name, a] : {std::pair{"HIT1CEN", &HIT1CEN},
                           {"HIT2CEN", &HIT2CEN},
                           {"HIT3CEN", &HIT3CEN},
                           {"HIT4CEN", &HIT4CEN},
                           {"StartAttack5", &StartAttack5},
                           {"StartAttack6", &StartAttack6},
                           {"StartAttack11", &StartAttack11},
                           {"StartAttack12", &StartAttack12},
                           {"StartAttack13", &StartAttack13},
                           {"StartAttack14", &StartAttack14}}) {
        engine::LoadContext::Scope s(ctx, name);
        a->CheckRepeated(ctx);
    }
    // The number is how many angle sets an attack reads: Fan, Attack2 and Attack3 use Angles(0)
    // and Angles(1), while Attack11 and Attack12 use Angles(0) alone. The other attacks are absent
    // because they take their angles from steps or draws.
    for (auto [name, a, sets] : {std::tuple{"HIT1CEN", &HIT1CEN, 2},
                                 {"HIT2CEN", &HIT2CEN, 2},
                                 {"HIT3CEN", &HIT3CEN, 2},
                                 {"StartAttack11", &StartAttack11, 1},
                                 {"StartAttack12", &StartAttack12, 1},
                                 {"StartAttack13", &StartAttack13, 2}}) {
        engine::LoadContext::Scope s(ctx, name);
        RequireCount(ctx, "angles", a->angles, std::size_t(sets));
    }
    // `extra` holds volley numbers, read in two ways. Fan looks for the current number in the
    // list, so [2] adds the second angle set on volley 2 alone; Attack3 treats extra[0] as a
    // start, so [2] adds it from volley 2 on.
    for (auto [name, a] : {std::pair{"HIT1CEN", &HIT1CEN}, {"HIT3CEN", &HIT3CEN}}) {
        engine::LoadContext::Scope s(ctx, name);
        RequireSome(ctx, "extra", a->extra);
    }
    {
        engine::LoadContext::Scope s(ctx, "StartAttack6");
        RequireCount(ctx, "offsets", StartAttack6.offsets, 1);
        RequireCount(ctx, "times", StartAttack6.times, 2);
    }
    {
        engine::LoadContext::Scope s(ctx, "StartAttack13");
        RequireCount(ctx, "extra", StartAttack13.extra, 2);
    }
    // This scope lasts to the end of the function, so checks for another attack belong above it or
    // in a block of their own.
    engine::LoadContext::Scope s(ctx, "StartAttack11");
    RequireCount(ctx, "ramps", StartAttack11.ramps, 3);
    RequireCount(ctx, "extra", StartAttack11.extra, 2);
    RequireCount(ctx, "offsets", StartAttack11.offsets, 2);
}

std::string damowang::DefaultFile() { return DataFileOf<damowang>(); }

// Asks for the attack record under the same file and member name as the default constructor; if
// one of them changes, the other has to follow.
void damowang::ReadData() {
    ReadFrame(DataFileOf<damowang>());
    engine::DataRecord<DamowangAttacks>(DataFileOf<damowang>(), bosses::AttacksMember);
}

// `attacks_` keeps the address of the record that DataRecord returns by reference, so the record
// must outlive the boss. The default constructor passes a view of a temporary string, which is
// valid during construction but must not be stored as a view.
damowang::damowang(std::string_view dataFile, bool checksEnemyFire)
    : BossFrame(dataFile),
      attacks_(&engine::DataRecord<DamowangAttacks>(dataFile, bosses::AttacksMember)),
      checksFire_(checksEnemyFire) {}

KeyedPool* damowang::FindPool() { return ahlwPool::Instance(); }

// The holder has to be searched before `muzzles` is indexed. With fewer than two muzzles, Pos1 or
// Pos2 keeps its earlier value, which may be null; Attack6 tests for that.
void damowang::FindMuzzles() {
    FindMuzzlesInHolder();
    if (muzzles.size() > 0) Pos1 = muzzles[0];
    if (muzzles.size() > 1) Pos2 = muzzles[1];
}

// Returns at once unless Moving is set, so the caller's order matters: Launch and HIT15CEN set
// Moving first and can restart a stopped boss, while StartAttack11 and StartAttack12 call this
// first and cannot.
void damowang::PickDriftMode() {
    if (!Moving) return;
    Vector3 p = transform().position();
    float x = p.x, a = p.y - kCentre.y;
    // Both axes must lie in the band to keep the mode. At (0.5, 3.25) the offsets are 0.5 and 0.5,
    // so the mode stays; at (0.05, 3.25) x is too close to the centre line and a new mode is
    // picked.
    bool inside = std::fabs(x) > kLine && std::fabs(x) < kInnerX && std::fabs(a) > kLine && std::fabs(a) < kInnerY;
    if (inside) return;
    // By side of the centre: rows right, on, left of it; columns above, level with, below it.
    static constexpr CentreDrift kToward[3][3] = {{CentreDrift::LeftDown, CentreDrift::Left, CentreDrift::LeftUp},
                                                  {CentreDrift::Down, CentreDrift::Centre, CentreDrift::Up},
                                                  {CentreDrift::RightDown, CentreDrift::Right, CentreDrift::RightUp}};
    // At (1.2, 4) the height above the centre is 1.25, so column 0 and row 0 give LeftDown, which
    // heads back to the centre.
    int column = a > 0 ? 0 : a == 0 ? 1 : 2;
    int row = x > 0 ? 0 : x == 0 ? 1 : 2;
    SetDrift(kToward[row][column]);
}

void damowang::Drift(float dt) { DriftMove(dt); }

// Moves first and tests the new position afterwards, so a boss beyond the outer limits still takes
// one step before it is stopped. Speeds are per second: 1.4 with a dt of 0.02 moves it 0.028.
void damowang::DriftMove(float dt) {
    float dx = DriftSpeedX * dt, dy = DriftSpeedY * dt;
    // By mode number; the exact centre moves left and up as LeftUp does.
    static constexpr int kSteps[10][2] = {{0, 0},  {-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                          {-1, 1}, {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    // The mode's number is the index, so NumberOf must give 0 to 9 and the rows must stay in the
    // order of the enum's numbers.
    const int* s = kSteps[NumberOf(drift())];
    if (s[0] != 0 || s[1] != 0)
        transform().SetPosition(transform().position() + Vector3{float(s[0]) * dx, float(s[1]) * dy, 0});
    Vector3 p = transform().position();
    float x = std::fabs(p.x), a = std::fabs(p.y - kCentre.y);
    if (x >= kOuterX || a >= kOuterY) {
        SetDrift(CentreDrift::Stopped);
        Moving = false;
    }
    // The draw is made just when the boss is within 0.1 of a centre line, and then stops it in
    // about one call in a hundred, so it may cross the line several times first.
    if ((x <= kLine || a <= kLine) && engine::Random::Range(0.0f, 10.0f) >= kStopDraw) {
        SetDrift(CentreDrift::Stopped);
        Moving = false;
    }
}

// Tests r from the highest band down with a strict >, so the bands must be in descending order.
// With [8, 5, 3], 9 starts HIT1CEN, 6 HIT2CEN and 4 HIT3CEN, while exactly 3 falls through to the
// last branch.
void damowang::HitMan() {
    const DamowangAttacks& d = attacks();
    auto draw = [] { return engine::Random::Range(0.0f, 10.0f); };
    float r = draw();
    if (BossBarIndex == 1) {
        RestGap = d.rests[0];
        const auto& b = d.bandsFirst;
        if (r > b[0]) {
            HIT1CEN();
            if (draw() <= d.addOnChance) {
                StartAttack6();
            } else if (draw() <= d.addOnChance) {
                StartAttack5();
            } else {
                Invoke(bosses::HitAddOnMethod, d.addOnDelays[0]);
                if (draw() > d.addOnChance) StartAttack5();
            }
        } else if (r > b[1]) {
            HIT2CEN();
            if (draw() > d.addOnChance) Invoke(bosses::HitAddOnMethod, d.addOnDelays[0]);
        } else if (r > b[2]) {
            HIT3CEN();
            // The threshold is on the 0 to 10 scale, so 0.85 is exceeded in about 91.5 percent of
            // draws. Each draw() is a new number, independent of r and of the earlier tests.
            if (draw() > d.addOnChance3) {
                if (draw() > d.addOnChance) {
                    StartAttack5();
                    StartAttack6();
                } else {
                    HIT4CEN();
                }
            } else {
                StartAttack5();
                if (draw() > d.addOnChance) StartAttack6();
                else HIT4CEN();
            }
        } else {
            // The add-ons below end through CountVolley, which is given no rest gap, so without
            // this call nothing in this branch would bring the next HitMan.
            Invoke(bosses::HitManMethod, RestGap);
            if (draw() > d.addOnChance) StartAttack6();
            else HIT4CEN();
        }
        return;
    }
    // With a rest of 2, 0.1 per mark and 3 marks, the gap is 1.7. Any bar index other than 1 gets
    // here.
    RestGap = d.rests[1] - d.restPerMark * float(Marks());
    const auto& b = d.bandsSecond;
    bool started = true;
    if (r > b[0]) StartAttack11();
    else if (r > b[1]) StartAttack12();
    else if (r > b[2]) StartAttack13();
    else if (r > b[3]) StartAttack14();
    else started = false;
    if (started) {
        if (engine::Random::Range(0.0f, 1.0f) > d.secondAddOn) Invoke(bosses::HitAddOnMaxMethod, d.addOnDelays[1]);
        return;
    }
    // Attack15 has no counter and no EndVolley, so the next HitMan is booked here, and its rest
    // runs from now instead of from a last volley.
    HIT15CEN();
    Invoke(bosses::HitManMethod, RestGap);
}

// Each attack passes its own counter, so a main attack and an add-on can run side by side. With a
// period of 0.2, 3 volleys and a rest of 2.1, shots come at 0, 0.2 and 0.4 s and HitMan follows at
// about 2.5 s.
void damowang::Launch(int& counter, const BossAttack& a, std::string_view method) {
    Moving = true;
    // An add-on is launched after the main attack and would overwrite its drift speeds;
    // `keepDrift` leaves them as they are.
    if (!a.keepDrift) {
        DriftSpeedX = a.driftX;
        DriftSpeedY = a.driftY;
    }
    PickDriftMode();
    counter = 1;
    InvokeRepeating(method, 0, a.period);
}

void damowang::HIT1CEN() { Launch(Count1, attacks().HIT1CEN, bosses::Attack1Method); }
void damowang::HIT2CEN() { Launch(Count2, attacks().HIT2CEN, bosses::Attack2Method); }
void damowang::HIT3CEN() {
    // Drawn once per launch, before the first volley, so all volleys of the series share one base
    // angle.
    Attack3BaseAngle = engine::Random::Range(-30.0f, 30.0f);
    Launch(Count3, attacks().HIT3CEN, bosses::Attack3Method);
}
void damowang::HIT4CEN() { Launch(Count4, attacks().HIT4CEN, bosses::Attack4Method); }
void damowang::StartAttack5() { Launch(Count5, attacks().StartAttack5, bosses::Attack5Method); }
void damowang::StartAttack6() { Launch(Count6, attacks().StartAttack6, bosses::Attack6Method); }
void damowang::StartAttack13() { Launch(Count13, attacks().StartAttack13, bosses::Attack13Method); }
void damowang::StartAttack14() { Launch(Count14, attacks().StartAttack14, bosses::Attack14Method); }

void damowang::StartAttack11() {
    const BossAttack& a = attacks().StartAttack11;
    // The speeds and the mode are set before Moving: a boss that had stopped stays Stopped.
    DriftSpeedX = a.driftX;
    DriftSpeedY = a.driftY;
    // Drawn once per launch, so the bullet key stays the same through the series. With no marks
    // and a `variant` of 0.9 the flag is set about nine times in ten.
    Attack11Variant =
        engine::Random::Range(0.0f, 1.0f) <= attacks().variant - attacks().variantPerMark * float(Marks());
    PickDriftMode();
    Moving = true;
    Count11 = 1;
    InvokeRepeating(bosses::Attack11Method, 0, a.period);
}

void damowang::StartAttack12() {
    const BossAttack& a = attacks().StartAttack12;
    DriftSpeedX = a.driftX;
    DriftSpeedY = a.driftY;
    PickDriftMode();
    Moving = true;
    Count12 = 1;
    InvokeRepeating(bosses::Attack12Method, 0, a.period);
}

// Sets no drift speeds, so the boss moves with those left by an earlier attack.
void damowang::HIT15CEN() {
    Moving = true;
    PickDriftMode();
    Invoke(bosses::Attack15Method, 0);
}

void damowang::Ramped(std::string_view key, Vector3 at, float angle, const BossRamp& ramp, bool record) {
    Shoot<ahlwB1>(key, at, angle, record).SetSpeedRamp(ramp.speed, ramp.endspeed, ramp.step);
}

// One turn is drawn per volley and added to each angle, so the fan swings as a whole and keeps its
// shape: a turn of -5 makes 10 into 5 and 20 into 15.
void damowang::Fan(const char* what, int& counter, const BossAttack& a, std::string_view method) {
    int n = counter;
    Guarded(what, [&] {
        float r = engine::Random::Range(-a.spread, a.spread);
        Vector3 at = MuzzlePosition(2);
        for (float d : a.Angles(0)) Ramped(bosses::FanBulletKey, at, r + d, a.ramp);
        if (std::find(a.extra.begin(), a.extra.end(), n) != a.extra.end())
            for (float d : a.Angles(1)) Ramped(bosses::FanBulletKey, at, r + d, a.ramp);
    });
    EndVolley(counter, a.volleys, method, RestGap);
}

// Adds no drawn turn, so the volleys repeat the same directions, one bullet key for each angle
// set.
void damowang::Attack2() {
    const BossAttack& a = attacks().HIT2CEN;
    Guarded("Attack2", [&] {
        Vector3 at = MuzzlePosition(2);
        for (float d : a.Angles(0)) Ramped(bosses::SpreadBulletKeyA, at, d, a.ramp);
        for (float d : a.Angles(1)) Ramped(bosses::SpreadBulletKeyB, at, d, a.ramp);
    });
    EndVolley(Count2, a.volleys, bosses::Attack2Method, RestGap);
}

void damowang::Attack3() {
    const BossAttack& a = attacks().HIT3CEN;
    int n = Count3;
    Guarded("Attack3", [&] {
        Vector3 at = MuzzlePosition(2);
        for (float d : a.Angles(0)) Ramped(bosses::SpreadBulletKeyA, at, Attack3BaseAngle + d, a.ramp);
        if (!a.extra.empty() && n >= a.extra[0])
            for (float d : a.Angles(1)) Ramped(bosses::SpreadBulletKeyA, at, Attack3BaseAngle + d, a.ramp);
    });
    EndVolley(Count3, a.volleys, bosses::Attack3Method, RestGap);
}

void damowang::Attack4() {
    const BossAttack& a = attacks().HIT4CEN;
    Guarded("Attack4", [&] {
        Ramped(bosses::SweepBulletKey, MuzzlePosition(2), SweepBase + a.angleStep * SweepIndex, a.ramp);
        // The index steps after the shot and turns at the ends, giving 0, 1 .. 7, 8, 7 .. 1, 0, 1.
        // With a base of -40 and a step of 10 that sweeps -40 to 40 and back. Launch does not
        // reset it, so the next series resumes where this one stopped.
        SweepIndex += SweepRising ? 1 : -1;
        if (SweepIndex >= 8) SweepRising = false;
        if (SweepIndex <= 0) SweepRising = true;
    });
    CountVolley(Count4, a.volleys, bosses::Attack4Method);
}

void damowang::Attack5() {
    const BossAttack& a = attacks().StartAttack5;
    Guarded("Attack5", [&] {
        // Not turned, not configured: the pair bullet flies by its own behaviour.
        for (int i = 0; i < 2; ++i) {
            GameObject* b = BossFrame::Fire(bosses::PairBulletKey, MuzzlePosition(2), 0);
            if (!b) throw engine::MissingObject("ahlwPool has no pair bullet");
            RecordBullet(*b);
        }
    });
    CountVolley(Count5, a.volleys, bosses::Attack5Method);
}

void damowang::Attack6() {
    const BossAttack& a = attacks().StartAttack6;
    Guarded("Attack6", [&] {
        // Six rounds from two muzzles give twelve bullets a volley, with the start points shifted
        // by the same distance in opposite directions.
        for (int i = 0; i < 6; ++i)
            for (auto [from, dx] : {std::pair{Pos1.get(), -a.offsets.at(0).x}, {Pos2.get(), a.offsets.at(0).x}}) {
                if (!from) throw engine::MissingObject("the boss has no Pos1 or Pos2");
                ahlwB1& b = Shoot<ahlwB1>(bosses::ScatterBulletKey, from->position() + Vector3{dx, 0, 0}, 0, false);
                b.SetSpeedRamp(a.ramp.speed, a.ramp.endspeed, a.ramp.step);
                // Delay and heading are drawn per bullet, so the twelve turn at different moments
                // and scatter.
                float delay = engine::Random::Range(a.times.at(0), a.times.at(1));
                b.ScheduleTurn(delay, engine::Random::Range(0.0f, 360.0f));
            }
    });
    CountVolley(Count6, a.volleys, bosses::Attack6Method);
}

void damowang::Attack11() {
    const BossAttack& a = attacks().StartAttack11;
    int n = Count11;
    Guarded("Attack11", [&] {
        // FindMuzzles fills just Pos1 and Pos2; these fourteen references must be set before the
        // attack starts.
        const engine::ObjectRef<engine::Transform>* row1[] = {&Pos11, &Pos12, &Pos13, &Pos14, &Pos15, &Pos16, &Pos17};
        const engine::ObjectRef<engine::Transform>* row2[] = {&Pos21, &Pos22, &Pos23, &Pos24, &Pos25, &Pos26, &Pos27};
        float down = a.Angles(0).at(0), side = a.Angles(0).at(1);
        for (auto* p : row1) Ramped(bosses::GridBulletKey, (*p)->position(), down, a.ramps[0]);
        if (n >= a.extra[0])
            for (auto* p : row2) Ramped(bosses::GridBulletKey, (*p)->position(), side, a.ramps[1]);
        if (n >= a.extra[1]) {
            std::string_view key = Attack11Variant ? bosses::GridBulletKeyA : bosses::GridBulletKeyB;
            // Takes six of the seven points of the first row, leaving out Pos17, while the second
            // row is used in full.
            for (std::size_t i = 0; i < 6; ++i)
                Ramped(key, (*row1[i])->position() + Vector3(a.offsets[0]), down, a.ramps[2]);
            for (auto* p : row2) Ramped(key, (*p)->position() + Vector3(a.offsets[1]), side, a.ramps[2]);
        }
    });
    EndVolley(Count11, a.volleys, bosses::Attack11Method, RestGap);
}

void damowang::Attack12() {
    const BossAttack& a = attacks().StartAttack12;
    Guarded("Attack12", [&] {
        // The two sides mirror each other: an angle of 30 from Pos1 is paired with -30 from Pos2.
        for (float angle : a.Angles(0)) {
            Ramped(bosses::SideFanBulletKey, Pos1->position(), angle, a.ramp);
            Ramped(bosses::SideFanBulletKey, Pos2->position(), -angle, a.ramp);
        }
    });
    EndVolley(Count12, a.volleys, bosses::Attack12Method, RestGap);
}

void damowang::Attack14() {
    const BossAttack& a = attacks().StartAttack14;
    Guarded("Attack14", [&] {
        for (int k = 0; k < 14; ++k) {
            // Drawn anew for each k but shared by the pair, so both muzzles fire in parallel while
            // the spacing varies. With a spread of 5 and a step of 25, k = 3 gives an angle
            // between 75 and 80.
            float q = engine::Random::Range(0.0f, a.spread);
            bool last = k == 13;  // only the last pair of a volley is recorded
            Ramped(bosses::SpiralBulletKey, MuzzlePosition(7), q + a.angleStep * float(k), a.ramp, last);
            Ramped(bosses::SpiralBulletKey, MuzzlePosition(8), q + a.angleStep * float(k), a.ramp, last);
        }
    });
    EndVolley(Count14, a.volleys, bosses::Attack14Method, RestGap);
}

void damowang::Attack15() {
    Guarded("Attack15", [&] {
        const engine::ObjectRef<engine::Transform>* at[] = {&Pos31, &Pos32, &Pos33, &Pos34, &Pos35};
        for (std::size_t i = 0; i < 5; ++i) {
            GameObject* b = BossFrame::Fire(bosses::FireLockBulletKey, (*at[i])->position(), 0);
            if (!b) throw engine::MissingObject("ahlwPool has no fire-lock bullet");
            // The first three start afresh; the other two keep their state from the last use.
            if (i < 3) {
                // The old component is removed before a new one is added, so its state is not
                // carried into this shot.
                if (auto* old = b->GetComponent<ahlwB3>()) engine::Destroy(*old);
                b->AddComponent<ahlwB3>();
            }
            RecordBullet(*b);
        }
    });
}

}  // namespace game
