#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "bench/harness/AllocationCounter.h"
#include "engine/time/Engine.h"

namespace game {
class EnemyAll;
class GameManager;
class KeyedPool;
}  // namespace game

namespace bench {

constexpr float kStep = 0.02f;

// A headless engine that knows every type of the battle, with device stores of its own in a
// temporary folder.
struct BattleEngine {
    explicit BattleEngine(std::string_view storeFolder);
    std::filesystem::path stores;
    engine::Engine e;
};

// The stage test scene with `plane` at the bottom over its shot pool and the player's hit box
// off, after its first frame; the plane takes every hit and lives.
struct StageBattle : BattleEngine {
    StageBattle(std::string_view storeFolder, std::string_view shotPool, std::string_view plane);
    game::GameManager* gm = nullptr;
    engine::GameObject* planeObject = nullptr;

    game::EnemyAll& director();
    // Five tier-7 enemies take the stage in place of the director's schedule.
    void SpawnWave();
    // The wave in place stays there: no shot ends an enemy.
    void KeepWave();
    // Back to full health, so the plane never falls however often it is hit.
    void KeepHealth();
    void Frame() {
        e.Tick(kStep);
        KeepHealth();
    }
};

// Active copies of a pool, over all its keys; 0 without a pool.
int ActiveCopies(const game::KeyedPool* pool);

// One Tick per iteration, timed; heap allocations are counted inside the Tick only, and `between`
// runs untimed after each frame. Reports allocs_per_frame and log_lines_per_frame;
// LANEWING_BENCH_LOG=1 prints the battle's log lines afterwards and LANEWING_BENCH_TRACE=1 the
// call site of every allocation counted.
template <class F>
long RunFrames(benchmark::State& state, engine::Engine& e, F&& between) {
    e.log().Clear();
    const bool trace = TraceWanted();
    ClearSites();
    long frames = 0, allocations = 0;
    for (auto _ : state) {
        const long at = Allocations();
        RecordSites(trace);
        e.Tick(kStep);
        RecordSites(false);
        allocations += Allocations() - at;
        ++frames;
        state.PauseTiming();
        between();
        state.ResumeTiming();
    }
    const double n = double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = double(allocations) / n;
    state.counters["log_lines_per_frame"] = double(e.log().lines().size()) / n;
    if (std::getenv("LANEWING_BENCH_LOG"))
        for (std::string_view line : e.log().lines()) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    if (trace) PrintSites(frames);
    return frames;
}

}  // namespace bench
