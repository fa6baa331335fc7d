// The battle core's hot paths: a pool spawn, and the frames after a boss's last bar scatters its
// 151 crystals over the battle scene.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/Assets.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "engine/ui/UiTypes.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/GameManager.h"
#include "game/menus/MenusTypes.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The battle scene with its testbed off and a hit box at the bottom, after its first frame.
struct Battle {
    std::filesystem::path stores = std::filesystem::temp_directory_path() / "lanewing-battle-bench";
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    game::GameManager* gm = nullptr;
    Battle() {
        auto& reg = e.registry();
        engine::RegisterPhysicsTypes(reg);
        engine::RegisterRenderTypes(reg);
        engine::RegisterUiTypes(reg);
        engine::RegisterAnimationTypes(reg);
        engine::RegisterAudioTypes(reg);
        game::RegisterMenusTypes(reg);
        game::RegisterBattleTypes(reg);
        engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson("{}"));
        engine::DeviceStores::Get().UseDirectory(stores);
        e.LoadSceneNow("battle");
        e.Find("Testbed")->SetActive(false);
        engine::Instantiate(e.assets().GetTemplate("battle_hitbox"), {0, -3, 0}, 0);
        e.Tick(0.02f);
        gm = &game::GameManager::GetInstance();
    }
};

void BM_PoolSpawn(benchmark::State& state) {
    Battle b;
    game::buffPool& pool = *b.gm->FxPool;
    long before = g_allocations;
    std::int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pool.SpawnFromPool("Dissolve", {0, 0, 0}, 0));
        ++n;
    }
    state.counters["allocs/spawn"] = double(g_allocations - before) / double(n);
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
        for (int f = 0; f < 50; ++f) b.e.Tick(0.02f);
        frames += 50;
    }
    // Seconds per frame, the spawns included.
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BossBurst)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
