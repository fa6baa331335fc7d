// The densest fight: ahlwControl's judgement barrage (Attack66, 40 bullets every 0.2 s, about 300
// in flight) against sssy5 at power level 5 firing all the time, headless, for 60 s of game time
// (3000 steps). The barrage is started again whenever it ends, so every measured frame is inside
// it. Measures one frame of one fixed step (game logic, physics, calls by name, animators) and heap
// allocations per frame once warm.
// LANEWING_BENCH_LOG=1 prints the battle's log lines afterwards; LANEWING_BENCH_TRACE=1 the call
// site of every allocation of the measured frames.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/harness/BattleHarness.h"
#include "game/battle/GameManager.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/Texts.h"
#include "game/bosses/ahlwControl.h"
#include "game/enemies/EnemyAll.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/PlanePools.h"

namespace {

constexpr int kSteps = 3000;  // 60 s of game time

struct Barrage : bench::StageBattle {
    game::ahlwControl* boss = nullptr;

    Barrage() : StageBattle("lanewing-bosses-bench", "zyhjPool", "plane_sssy5") {
        director().CancelInvoke();
        director().createBoss999();
        e.Tick(bench::kStep);
        boss = e.FindObjectOfType<game::ahlwControl>();
        for (int i = 0; i < 200; ++i) Frame();  // down and fighting
        while (boss->FirstBarEndPending) boss->TakeDamage(5, 999998);
        gm->LEVEL = 5;
        for (int i = 0; i < 400; ++i) Keep();  // into the barrage, every judgement copy used once
    }
    // The barrage goes on, the plane fires at full power and never falls.
    void Keep() {
        Frame();
        Hold();
    }
    void Hold() {
        gm->LEVEL = 5;
        gm->FIRE = true;
        if (boss->IsInvoking(game::bosses::PandingEndMethod) || !boss->IsInvoking(game::bosses::Attack66Method)) {
            boss->CancelInvoke();
            boss->pandingHIt();
        }
    }
    int bullets() { return bench::ActiveCopies(game::ahlwPool::Instance()); }
    int shots() { return bench::ActiveCopies(game::zyhjPool::Instance()); }
};

void BM_AhlwBarrageAgainstSssy5(benchmark::State& state) {
    Barrage b;
    double bullets = 0, shots = 0;
    int most = 0;
    const long frames = bench::RunFrames(state, b.e, [&] {
        b.KeepHealth();
        b.Hold();
        const int inFlight = b.bullets();
        bullets += inFlight;
        most = std::max(most, inFlight);
        shots += b.shots();
    });
    const double n = double(frames ? frames : 1);
    state.counters["boss_bullets_in_flight"] = bullets / n;
    state.counters["most_boss_bullets"] = most;
    state.counters["plane_shots_in_flight"] = shots / n;
}
BENCHMARK(BM_AhlwBarrageAgainstSssy5)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
