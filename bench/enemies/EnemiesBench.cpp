// The busiest battle so far, headless: lttj5 at power level 5 firing into a full wave of tier-7
// enemies and fuying fighting above them, with their bullets in flight. Measures one frame of one
// fixed step (game logic, physics, calls by name, animators) and heap allocations per frame.
// Scenarios: 0 the enemies choose their own patterns; 1 a ring storm (every enemy keeps firing
// its rings, several hundred bullets in flight); 2 the storm with the plane's hit box off, so
// only the enemies' side is counted (the plane logs every hit it blocks).
// LANEWING_BENCH_LOG=1 prints the battle's log lines afterwards; LANEWING_BENCH_TRACE=1 the call
// site of every allocation of the measured frames.
#include <benchmark/benchmark.h>

#include "bench/harness/BattleHarness.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"
#include "game/bosses/BossPools.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/EnemyPools.h"
#include "game/enemies/PatternEnemy.h"
#include "game/enemies/Texts.h"
#include "game/planes/PlanePools.h"

namespace {

// lttj5 at level 5 under the wave with fuying fighting; ten seconds of battle have passed.
struct Busiest : bench::StageBattle {
    Busiest() : StageBattle("lanewing-enemies-bench", "zhanjiPool", "plane_lttj5") {
        gm->LEVEL = 5;
        SpawnWave();
        director().createBoss1();
        gm->FIRE = true;
        for (int i = 0; i < 100; ++i) e.Tick(bench::kStep);
        KeepWave();
        gm->FIRE = true;
        for (int i = 0; i < 500; ++i) Frame();
    }
    // Keeps every enemy of the wave on its ring pattern.
    void Storm() {
        for (int k = 1; k <= 5; ++k) {
            auto* enemy = director().Slot(k)->GetComponent<game::PatternEnemy>();
            if (enemy && !enemy->IsInvoking(game::enemies::AttackMethod[4])) {
                enemy->CancelInvoke();
                enemy->HIT5CEN();
            }
        }
    }
    int bullets() {
        return bench::ActiveCopies(game::XGBPool::Instance()) + bench::ActiveCopies(game::mqPool::Instance());
    }
    int shots() { return bench::ActiveCopies(game::zhanjiPool::Instance()); }
};

void BM_BusiestStep(benchmark::State& state) {
    Busiest b;
    const bool storm = state.range(0) >= 1;
    if (state.range(0) == 2)
        b.e.FindWithTag(game::battle::PlayerTag)->GetComponent<engine::Collider2D>()->SetEnabled(false);
    if (storm)
        for (int i = 0; i < 200; ++i) {
            b.Storm();
            b.Frame();
        }
    double bullets = 0, shots = 0;
    const long frames = bench::RunFrames(state, b.e, [&] {
        if (storm) b.Storm();
        bullets += b.bullets();
        shots += b.shots();
        b.KeepHealth();
    });
    const double n = double(frames ? frames : 1);
    state.counters["enemy_bullets"] = bullets / n;
    state.counters["player_shots"] = shots / n;
}
BENCHMARK(BM_BusiestStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
