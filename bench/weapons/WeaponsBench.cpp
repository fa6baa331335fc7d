// The densest battle with every slot firing, headless: sssy5 at power level 5 with the two
// weapon modules of this set that fire most at level 5 (blsd5, twenty shots every 0.65 s, and
// hqss5, an eleven-shot fan every 0.6 s), into a full wave of tier-7 enemies that never die and
// fuying fighting above them. Measures one frame of one fixed step (game logic, physics, calls by
// name, animators) and heap allocations per frame once every pool key has come round.
// LANEWING_BENCH_LOG=1 prints the battle's log lines afterwards; LANEWING_BENCH_TRACE=1 the call
// site of every allocation of the measured frames.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/harness/BattleHarness.h"
#include "engine/data/Assets.h"
#include "game/battle/GameManager.h"
#include "game/bosses/BossFrame.h"
#include "game/bosses/BossPools.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/EnemyPools.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"
#include "game/planes/PlanePools.h"

namespace {

struct EverySlot : bench::StageBattle {
    game::WeaponModule* fan = nullptr;
    game::WeaponModule* burst = nullptr;

    EverySlot() : StageBattle("lanewing-weapons-bench", "zyhjPool", "plane_sssy5") {
        engine::Transform& holder =
            planeObject->transform().parent() ? *planeObject->transform().parent() : planeObject->transform();
        for (std::string_view pool : {"hqss5Pool", "blsd5Pool"})
            engine::Instantiate(e.assets().GetTemplate(std::string(pool)), {0, 0, 0}, 0);
        fan = Equip("part_hqss5", holder, -0.6f);
        burst = Equip("part_blsd5", holder, 0.6f);
        gm->LEVEL = 5;
        SpawnWave();
        director().createBoss1();
        gm->FIRE = true;
        for (int i = 0; i < 100; ++i) e.Tick(bench::kStep);  // the wave flies in
        KeepWave();
        gm->LEVEL = 5;
        gm->FIRE = true;
        // The boss arrives and fights; the log's ring of lines fills up (the battle writes several
        // lines a frame), so what is left to count is the frame's own.
        for (int i = 0; i < 4000; ++i) Between();
    }
    game::WeaponModule* Equip(const char* part, engine::Transform& holder, float x) {
        engine::GameObject& go = engine::Instantiate(e.assets().GetTemplate(part), {x, -3.3f, 0}, 0, &holder);
        return go.GetComponent<game::WeaponModule>();
    }
    // Full health and a boss that never falls, so the battle stays as dense as it is.
    void Between() {
        Frame();
        if (auto* boss = e.FindObjectOfType<game::BossFrame>()) boss->DamageTaken = 0;
    }
    int shots() {
        return bench::ActiveCopies(game::zyhjPool::Instance()) + bench::ActiveCopies(game::hqss5Pool::Instance()) +
               bench::ActiveCopies(game::blsd5Pool::Instance());
    }
    int bullets() {
        return bench::ActiveCopies(game::XGBPool::Instance()) + bench::ActiveCopies(game::mqPool::Instance());
    }
};

void BM_EverySlotFiring(benchmark::State& state) {
    EverySlot b;
    const int before = b.fan->shotsTaken() + b.burst->shotsTaken();
    double shots = 0, bullets = 0;
    const long frames = bench::RunFrames(state, b.e, [&] {
        shots += b.shots();
        bullets += b.bullets();
        b.KeepHealth();
        if (auto* boss = b.e.FindObjectOfType<game::BossFrame>()) boss->DamageTaken = 0;
    });
    const double n = double(frames ? frames : 1);
    state.counters["module_shots_per_frame"] = double(b.fan->shotsTaken() + b.burst->shotsTaken() - before) / n;
    state.counters["player_shots_in_flight"] = shots / n;
    state.counters["enemy_bullets"] = bullets / n;
    state.counters["module_failures"] = b.fan->failedRoutines() + b.burst->failedRoutines();
}
BENCHMARK(BM_EverySlotFiring)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
