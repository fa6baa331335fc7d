// The battle core's hot paths: a pool spawn, and the frames after a boss's last bar scatters its
// 151 crystals over the battle scene.
#include <benchmark/benchmark.h>

#include "bench/harness/BattleHarness.h"
#include "engine/data/Assets.h"
#include "game/battle/ControlAll.h"
#include "game/battle/GameManager.h"
#include "game/enemies/EnemyAll.h"

namespace {

// The battle scene's core alone (no loadout request, no enemy waves) with a hit box at the bottom, after
// its first frame.
struct Battle : bench::BattleEngine {
    game::GameManager* gm = nullptr;
    Battle() : BattleEngine("lanewing-battle-bench") {
        e.LoadSceneNow("battle");
        e.FindObjectOfType<game::ControlAll>()->SetEnabled(false);
        engine::Instantiate(e.assets().GetTemplate("battle_hitbox"), {0, -3, 0}, 0);
        e.Tick(bench::kStep);
        e.FindObjectOfType<game::EnemyAll>()->CancelInvoke();
        gm = &game::GameManager::GetInstance();
    }
};

void BM_PoolSpawn(benchmark::State& state) {
    Battle b;
    game::buffPool& pool = *b.gm->FxPool;
    const long before = bench::Allocations();
    std::int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pool.SpawnFromPool("Dissolve", {0, 0, 0}, 0));
        ++n;
    }
    state.counters["allocs/spawn"] = double(bench::Allocations() - before) / double(n);
}
BENCHMARK(BM_PoolSpawn);

// One boss bar end: 87 small, 39 medium and 25 large crystals, then a second of frames.
void BM_BossBurst(benchmark::State& state) {
    Battle b;
    engine::Vector3 boss{0, 2.5f, 0};
    double frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 87; ++i) b.gm->SpawnSmallGemBoss(boss);
        for (int i = 0; i < 39; ++i) b.gm->SpawnMediumGemBoss(boss);
        for (int i = 0; i < 25; ++i) b.gm->SpawnLargeGemBoss(boss);
        for (int f = 0; f < 50; ++f) b.e.Tick(bench::kStep);
        frames += 50;
    }
    // Seconds per frame, the spawns included.
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BossBurst)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
