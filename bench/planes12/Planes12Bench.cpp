// sssy5 at power level 5, headless, for 60 s of game time (3000 steps): its piercing stream of 8
// every 0.08 s and its sweeping fan of 8 every 0.04 s into a full wave of five tier-7 enemies
// that never die, so the piercing shots cross them all the time. Measures one frame of one fixed
// step (game logic, physics, calls by name, animators) and heap allocations per frame.
// Scenarios: 0 the wave stands and fires its own patterns; 1 the same with the enemies' bullets
// gone (only the plane's side is counted).
// LANEWING_BENCH_LOG=1 prints the battle's log lines afterwards; LANEWING_BENCH_TRACE=1 the call
// site of every allocation of the measured frames.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/harness/BattleHarness.h"
#include "game/battle/GameManager.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/EnemyPools.h"
#include "game/enemies/PatternEnemy.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/PlanePools.h"

namespace {

constexpr int kSteps = 3000;  // 60 s of game time
// CPU microseconds a frame before the object-model work, scenarios 0 and 1, and before its third
// step (lookups by class id, frame passes by class), from docs/PERFORMANCE.md (its machine).
constexpr double kBeforeUs[] = {240, 246};
constexpr double kBeforeStep3Us[] = {99, 78};
// Wall microseconds a fixed step before the fifth round (the frame's game side), median of five
// runs beside the round's own, same machine.
constexpr double kBeforeRound5Us[] = {54.9, 41.0};
// The same before the sixth round (the transform's root paths, game side), median of five.
constexpr double kBeforeRound6Us[] = {48.1, 36.0};
// The same before the eighth round (the sweep's and narrow phase's branches), median of three.
constexpr double kBeforeRound8Us[] = {34.5, 23.7};

// sssy5 at the bottom at power level 5 under the wave.
struct FullWave : bench::StageBattle {
    game::PlaneHull* plane = planeObject->GetComponent<game::PlaneHull>();

    FullWave() : StageBattle("lanewing-planes12-bench", "zyhjPool", "plane_sssy5") {
        SpawnWave();
        for (int i = 0; i < 100; ++i) e.Tick(bench::kStep);  // the wave flies in
        KeepWave();
        // Full power without its timer: level 5 for the whole run.
        gm->LEVEL = 5;
        gm->FIRE = true;
        for (int i = 0; i < 100; ++i) Frame();  // every pool key has come round once
    }
    int shots() { return bench::ActiveCopies(game::zyhjPool::Instance()); }
    int bullets() { return bench::ActiveCopies(game::XGBPool::Instance()); }
    void StopEnemyFire() {
        for (int k = 1; k <= 5; ++k)
            if (auto* enemy = director().Slot(k)->GetComponent<game::PatternEnemy>()) enemy->CancelInvoke();
        if (auto* pool = game::XGBPool::Instance())
            for (auto& [key, q] : pool->queues)
                for (auto& c : q.copies) c->SetActive(false);
    }
};

void BM_Sssy5FullPower(benchmark::State& state) {
    FullWave b;
    const bool quiet = state.range(0) == 1;
    if (quiet) b.StopEnemyFire();
    const int shotsBefore = b.plane->shotsAt(5);
    double shots = 0, bullets = 0;
    int most = 0;
    const long frames = bench::RunFrames(state, b.e, [&] {
        if (quiet) b.StopEnemyFire();
        const int inFlight = b.shots();
        shots += inFlight;
        most = std::max(most, inFlight);
        bullets += b.bullets();
        b.KeepHealth();
    });
    const double n = double(frames ? frames : 1);
    state.counters["shots_fired_per_frame"] = double(b.plane->shotsAt(5) - shotsBefore) / n;
    state.counters["shots_in_flight"] = shots / n;
    state.counters["most_in_flight"] = most;
    state.counters["enemy_bullets"] = bullets / n;
    state.counters["before_us"] = kBeforeUs[quiet ? 1 : 0];
    state.counters["before_step3_us"] = kBeforeStep3Us[quiet ? 1 : 0];
    state.counters["before_round5_us"] = kBeforeRound5Us[quiet ? 1 : 0];
    state.counters["before_round6_us"] = kBeforeRound6Us[quiet ? 1 : 0];
    state.counters["before_round8_us"] = kBeforeRound8Us[quiet ? 1 : 0];
}
BENCHMARK(BM_Sssy5FullPower)->Arg(0)->Arg(1)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
