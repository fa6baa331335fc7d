// ahlwControl, the last boss: damowang's chain (its timeline in damowang.cpp) with the values of
// assets/bosses/ahlwControl.json, plus the fire lock and the judgement interlude:
//  1. Fire lock: an `ahlwB3` (ahlwB3.cpp) aims with `SD` and falls with `OKK` (player above y 1:
//     at 0 / 0.2 s, else 2.5 / 3 s); touching the player calls `AddFireLock` (4 s or 0.7 s).
//  2. `AddFireLock` (here): adds the seconds, restarts `fireCon` every 0.02 s; each tick takes
//     0.02 off with player fire off; the first tick at 0 or below turns fire on and ends.
//  3. First bar's end: `die` (BossFrame.cpp) -> `ScheduleSecondForm` -> `pandingHIt` after
//     `interlude.start` 3 s.
//  4. `pandingHIt`: `Attack66` every 0.2 s from 0.1 s: 20 pairs of judgement bullets (`ahlwB4`)
//     from muzzles 7 and 8, 45 degrees apart plus a draw up to 45; a hit on the player is
//     `AddJudgementHit`, one mark on the `ahlwPanDing` strip (child 1), at most 6.
//  5. After 25 volleys `CountVolley` ends it; `pandingEnd` 1 s later clears the strip, sets
//     "BossFormChange" and calls `yanchi` 2 s on: the second form starts (`HitMan`, whose rest
//     shrinks 0.1 s per mark).
//  6. `huifu` cancels every call, the fire-lock tick included, before the frame's leaving.
#include "game/bosses/ahlwControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/DataRecord.h"
#include "engine/time/Time.h"
#include "game/bosses/Texts.h"
#include "game/bosses/ahlwB4.h"
#include "game/bosses/ahlwPanDing.h"
#include "game/enemies/StageRows.h"
#include "game/enemies/Texts.h"

namespace game {

namespace {
constexpr int kMarksCap = 6;
constexpr float kLockTick = 0.02f;
}  // namespace

// The interlude's values, beside the attacks damowang reads.
struct AhlwInterlude {
    float start = 3;     // first bar's die to pandingHIt
    float first = 0.1f;  // pandingHIt to the first volley
    float period = 0.2f;
    int volleys = 25;
    int pairs = 20;
    float spread = 45;  // each pair's turn is drawn from 0 to this, then angleStep x pair
    float angleStep = 45;
    float end = 1;         // last volley to pandingEnd
    float secondForm = 2;  // pandingEnd to yanchi
    void Check(engine::LoadContext& ctx) const {
        if (!(period > 0) || volleys < 1 || pairs < 1) ctx.Fail("the barrage needs a period, volleys and pairs");
    }
    static void Reflect(engine::Reflection<AhlwInterlude>& r) {
        r.field("start", &AhlwInterlude::start)
            .field("first", &AhlwInterlude::first)
            .field("period", &AhlwInterlude::period)
            .field("volleys", &AhlwInterlude::volleys)
            .field("pairs", &AhlwInterlude::pairs)
            .field("spread", &AhlwInterlude::spread)
            .field("angleStep", &AhlwInterlude::angleStep)
            .field("end", &AhlwInterlude::end)
            .field("secondForm", &AhlwInterlude::secondForm);
    }
};

void ahlwControl::ReadData() {
    ReadFrame(DataFileOf<ahlwControl>());
    engine::DataRecord<DamowangAttacks>(DataFileOf<ahlwControl>(), bosses::AttacksMember);
    engine::DataRecord<AhlwInterlude>(DataFileOf<ahlwControl>(), bosses::InterludeMember);
}

ahlwControl::ahlwControl()
    : damowang(DataFileOf<ahlwControl>(), true),
      interlude_(&engine::DataRecord<AhlwInterlude>(DataFileOf<ahlwControl>(), bosses::InterludeMember)) {}

ahlwControl* ahlwControl::Named() {
    engine::GameObject* g = engine::GameObject::Find(StageRows::Get().OfOperation(enemies::CreateBossMethod[4]).name);
    return g ? g->GetComponent<ahlwControl>() : nullptr;
}

void ahlwControl::FixedUpdate() {
    // Its drift runs on every step, before the descent.
    if (HpBarFilling) Intro();
    DriftMove(engine::Time::deltaTime());
    if (Descending) EnterDescend();
    ArrivalFlag();
}

ahlwPanDing* ahlwControl::Strip() {
    if (transform().childCount() < 2) return nullptr;
    return transform().GetChild(1).gameObject().GetComponent<ahlwPanDing>();
}

void ahlwControl::AddJudgementHit() {
    JudgementCount += 1;
    if (JudgementCount > kMarksCap) {
        JudgementCount = kMarksCap;
        return;
    }
    if (ahlwPanDing* s = Strip()) s->AddMark();
}

void ahlwControl::AddFireLock(float seconds) {
    // A bullet still in flight after a bar's end must not take the weapons back.
    if (LockClosed()) return;
    FireLockTime += seconds;
    CancelInvoke(bosses::FireConMethod);
    InvokeRepeating(bosses::FireConMethod, kLockTick, kLockTick);
}

void ahlwControl::fireCon() {
    if (FireLockTime > 0) {
        FireLockTime -= kLockTick;
        Mgr().FIRE = false;
        return;
    }
    // Fire comes back once; the tick then ends instead of forcing it on for the rest of the fight.
    Mgr().FIRE = true;
    CancelInvoke(bosses::FireConMethod);
}

void ahlwControl::ScheduleSecondForm() { Invoke(bosses::PandingHitMethod, interlude_->start); }

void ahlwControl::pandingHIt() {
    Count66 = 1;
    InvokeRepeating(bosses::Attack66Method, interlude_->first, interlude_->period);
}

void ahlwControl::Attack66() {
    const AhlwInterlude& b = *interlude_;
    Volley("Attack66", [&] {
        for (int k = 0; k < b.pairs; ++k) {
            float q = engine::Random::Range(0.0f, b.spread);
            bool last = k == b.pairs - 1;
            float angle = q + b.angleStep * float(k);
            Shoot<ahlwB4>(bosses::JudgementBulletKey, MuzzlePosition(7), angle, last);
            Shoot<ahlwB4>(bosses::JudgementBulletKey, MuzzlePosition(8), angle, last);
        }
    });
    if (CountVolley(Count66, b.volleys, bosses::Attack66Method)) Invoke(bosses::PandingEndMethod, b.end);
}

void ahlwControl::pandingEnd() {
    if (ahlwPanDing* s = Strip()) s->ClearMarks();
    SetAnimatorTrigger(bosses::FormChangeTrigger);
    Invoke(bosses::YanchiMethod, interlude_->secondForm);
}

void ahlwControl::huifu() {
    // Nothing of the boss runs on once it has left, the fire-lock tick included.
    CancelInvoke();
    BossFrame::huifu();
}

}  // namespace game
