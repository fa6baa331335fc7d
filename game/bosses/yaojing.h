#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "game/bosses/BossAttack.h"
#include "game/bosses/BossFrame.h"
#include "game/bosses/BossPools.h"

namespace game {

// One timed call of a yaojing timetable.
struct YaojingCall {
    std::string method;
    float at = 0;
    static void Reflect(engine::Reflection<YaojingCall>& r) {
        r.field("method", &YaojingCall::method).field("at", &YaojingCall::at);
    }
};

// One timetable: the drift speed, its calls and when the form's selector runs again.
struct YaojingTimetable {
    float driftX = 0;
    std::vector<YaojingCall> calls;
    float next = 0;
    static void Reflect(engine::Reflection<YaojingTimetable>& r) {
        r.field("driftX", &YaojingTimetable::driftX)
            .field("calls", &YaojingTimetable::calls)
            .field("next", &YaojingTimetable::next);
    }
};

// yaojing's selectors, timetables, pattern routines and attacks.
struct YaojingAttacks {
    std::vector<float> bandsFirst;                             // timetables 1, 2, 3 above these
    std::vector<float> bandsSecond;                            // timetables 4, 5, 6
    std::vector<YaojingTimetable> timetables;                  // 1 to 6
    std::vector<float> hit1Hooks, hit1Attack11, hit1Attack12;  // HIT1's delays
    BossAttack HIT3, HIT4, HIT5;  // streams: volleys every period, the second attack `times[0]` later
    float hookDelay = 0.1f;       // An3, An4 after their routine
    BossAttack Attack2, Attack31, Attack32, Attack41, Attack42, Attack11, Attack12, Attack5;
    std::vector<float> dropThresholds;       // Attack41's successive draws
    std::vector<engine::Vector2> dropBands;  // its offset bands, one more than the thresholds
    void Check(engine::LoadContext& ctx) const;
    static void Reflect(engine::Reflection<YaojingAttacks>& r) {
        r.field("bandsFirst", &YaojingAttacks::bandsFirst)
            .field("bandsSecond", &YaojingAttacks::bandsSecond)
            .field("timetables", &YaojingAttacks::timetables)
            .field("hit1Hooks", &YaojingAttacks::hit1Hooks)
            .field("hit1Attack11", &YaojingAttacks::hit1Attack11)
            .field("hit1Attack12", &YaojingAttacks::hit1Attack12)
            .field("HIT3", &YaojingAttacks::HIT3)
            .field("HIT4", &YaojingAttacks::HIT4)
            .field("HIT5", &YaojingAttacks::HIT5)
            .field("hookDelay", &YaojingAttacks::hookDelay)
            .field("Attack2", &YaojingAttacks::Attack2)
            .field("Attack31", &YaojingAttacks::Attack31)
            .field("Attack32", &YaojingAttacks::Attack32)
            .field("Attack41", &YaojingAttacks::Attack41)
            .field("Attack42", &YaojingAttacks::Attack42)
            .field("Attack11", &YaojingAttacks::Attack11)
            .field("Attack12", &YaojingAttacks::Attack12)
            .field("Attack5", &YaojingAttacks::Attack5)
            .field("dropThresholds", &YaojingAttacks::dropThresholds)
            .field("dropBands", &YaojingAttacks::dropBands);
    }
};

// The stage-4 boss: no HitMan; each form's selector picks one of three timetables of pattern
// routines, and every shot gets a fresh behaviour of one of five kinds.
//
// Timeline (values in assets/bosses/yaojing.json):
//   1. StartHit (first form) or StartHitMax (second) draws 0..10 and calls StartTimetable(n).
//   2. StartTimetable cancels every pending call, sets the drift and schedules the table's
//      routines, then its selector last: calls due at the same instant run in the order made, so
//      the selector cancels what a routine due with it has just scheduled.
//   3. HIT1..HIT5 schedule the attacks; HIT3..HIT5 stream until the next table cancels them.
class yaojing final : public BossFrame {
public:
    // Its pool, placed in the battle scenes by its registration.
    using ScenePool = tkyzPool1;

    yaojing();

    void StartHit() override;
    void StartHitMax();
    void HitMan() override {}
    void StartTimetable(int n);
    void HIT1();
    void HIT2() { Attack2(); }
    void HIT3();
    void HIT4();
    void HIT5();
    void An1() {}
    void An3() {}
    void An4() {}
    void An5() {}
    void Attack2();
    void Attack5();
    void Attack11();
    void Attack12();
    void Attack31();
    void Attack32();
    void Attack41();
    void Attack42();
    // Removes whichever of the five bullet behaviours the bullet carries.
    static void ResetBulletMotion(engine::GameObject& bullet);

    const YaojingAttacks& attacks() const { return *attacks_; }

    // The records a copy is made from; a scene that names the boss reads them when it loads.
    static void ReadData();

    static void Reflect(engine::Reflection<yaojing>& r) {
        r.base<BossFrame>()
            .readsData(&yaojing::ReadData)
            .method("StartHitMax", &yaojing::StartHitMax)
            .method("HIT1", &yaojing::HIT1)
            .method("HIT2", &yaojing::HIT2)
            .method("HIT3", &yaojing::HIT3)
            .method("HIT4", &yaojing::HIT4)
            .method("HIT5", &yaojing::HIT5)
            .method("An1", &yaojing::An1)
            .method("An3", &yaojing::An3)
            .method("An4", &yaojing::An4)
            .method("An5", &yaojing::An5)
            .method("Attack2", &yaojing::Attack2)
            .method("Attack5", &yaojing::Attack5)
            .method("Attack11", &yaojing::Attack11)
            .method("Attack12", &yaojing::Attack12)
            .method("Attack31", &yaojing::Attack31)
            .method("Attack32", &yaojing::Attack32)
            .method("Attack41", &yaojing::Attack41)
            .method("Attack42", &yaojing::Attack42);
    }

protected:
    KeyedPool* FindPool() override;
    void FindMuzzles() override { FindMuzzlesInHolder(); }
    void StartSecondForm() override { StartHitMax(); }
    void Drift(float dt) override;

private:
    // One shot with a fresh behaviour B, at the point with the angle, named by its key.
    template <class B>
    B& Shot(std::string_view key, engine::Vector3 at, float angle);
    void Select(const std::vector<float>& bands, int firstTable);

    const YaojingAttacks* attacks_;
};

}  // namespace game
