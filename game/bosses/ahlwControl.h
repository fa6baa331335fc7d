#pragma once

#include "engine/core/Reflection.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/damowang.h"

namespace game {

class ahlwPanDing;
struct AhlwInterlude;

// The final boss, built on damowang: judgement marks that shorten its second form's rest, a
// fire lock that silences the player's weapons, and the judgement interlude between its bars.
//
// Interlude timeline, from the first bar's die (values in assets/bosses/ahlwControl.json):
//   1. 3 s: pandingHIt starts Attack66, first volley after 0.1 s, then every 0.2 s.
//   2. Attack66: 25 volleys of 20 judgement pairs from muzzles 7 and 8; then pandingEnd after 1 s.
//   3. pandingEnd: the strip cleared, the form-change trigger, yanchi after 2 s (the second form).
class ahlwControl final : public damowang {
public:
    // Its pool, placed in the battle scenes by its registration.
    using ScenePool = ahlwPool;

    int JudgementCount = 0;
    float FireLockTime = 0;
    int Count66 = 1;

    ahlwControl();

    void FixedUpdate() override;
    void huifu() override;

    void AddJudgementHit();
    void AddFireLock(float seconds);
    void fireCon();
    void pandingHIt();
    void Attack66();
    void pandingEnd();

    int Marks() const override { return JudgementCount; }
    // The boss by the name the director gives it; null when there is none.
    static ahlwControl* Named();

    // The records a copy is made from; a scene that names the boss reads them when it loads.
    static void ReadData();

    static void Reflect(engine::Reflection<ahlwControl>& r) {
        r.base<damowang>()
            .readsData(&ahlwControl::ReadData)
            .method("AddJudgementHit", &ahlwControl::AddJudgementHit)
            .method("fireCon", &ahlwControl::fireCon)
            .method("pandingHIt", &ahlwControl::pandingHIt)
            .method("Attack66", &ahlwControl::Attack66)
            .method("pandingEnd", &ahlwControl::pandingEnd);
    }

protected:
    void ScheduleSecondForm() override;

private:
    ahlwPanDing* Strip();
    // Between the bars and after the last one a hit locks nothing.
    bool LockClosed() const { return !FinalEndPending || (!FirstBarEndPending && Invulnerable); }

    const AhlwInterlude* interlude_;
};

}  // namespace game
