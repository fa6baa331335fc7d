// sssy5 at power level 5, headless, for 60 s of game time (3000 steps): its piercing stream of 8
// every 0.08 s and its sweeping fan of 8 every 0.04 s into a full wave of five tier-7 enemies
// that never die, so the piercing shots cross them all the time. Measures one frame of one fixed
// step (game logic, physics, calls by name, animators) and heap allocations per frame.
// Scenarios: 0 the wave stands and fires its own patterns; 1 the same with the enemies' bullets
// gone (only the plane's side is counted).
// LANEWING_BENCH_LOG=1 prints the battle's log lines afterwards; LANEWING_BENCH_TRACE=1 prints a
// stack for every allocation of one measured frame.
#include <benchmark/benchmark.h>

#include <execinfo.h>

#include <atomic>
#include <cstdio>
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
#include "game/battle/PoolMembers.h"
#include "game/bosses/BossTypes.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/PatternEnemy.h"
#include "game/enemies/Texts.h"
#include "game/menus/MenusTypes.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/PlaneTypes.h"

namespace {
std::atomic<long> g_allocations{0};
bool g_trace = false;
}

void* operator new(std::size_t n) {
    ++g_allocations;
    if (g_trace) {
        g_trace = false;
        void* frames[24];
        const int depth = backtrace(frames, 24);
        backtrace_symbols_fd(frames, depth, 2);
        std::fprintf(stderr, "----\n");
        g_trace = true;
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kSteps = 3000;  // 60 s of game time

int Active(game::KeyedPool* pool) {
    int n = 0;
    if (!pool) return 0;
    for (auto& [key, q] : pool->queues)
        for (auto& c : q.copies) n += c->activeSelf();
    return n;
}

// The stage test scene with sssy5 at the bottom at power level 5 and a wave of five tier-7
// enemies in place that never die.
struct FullWave {
    std::filesystem::path stores = std::filesystem::temp_directory_path() / "lanewing-planes12-bench";
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    game::GameManager* gm = nullptr;
    game::PlaneHull* plane = nullptr;

    FullWave() {
        auto& reg = e.registry();
        engine::RegisterPhysicsTypes(reg);
        engine::RegisterRenderTypes(reg);
        engine::RegisterUiTypes(reg);
        engine::RegisterAnimationTypes(reg);
        engine::RegisterAudioTypes(reg);
        game::RegisterMenusTypes(reg);
        game::RegisterBattleTypes(reg);
        game::RegisterPlaneTypes(reg);
        game::RegisterEnemyTypes(reg);
        game::RegisterBossTypes(reg);
        engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson("{}"));
        engine::DeviceStores::Get().UseDirectory(stores);
        e.LoadSceneNow("stagetest");
        engine::Instantiate(e.assets().GetTemplate("zyhjPool"), {0, 0, 0}, 0);
        engine::GameObject* holder = e.Find("Player");
        e.Find("Player/HitBox")->SetActive(false);
        plane = engine::Instantiate(e.assets().GetTemplate("plane_sssy5"), {0, -3.5f, 0}, 0, &holder->transform())
                    .GetComponent<game::PlaneHull>();
        e.Tick(0.02f);
        gm = &game::GameManager::GetInstance();
        gm->HP = gm->lastHP = 1e9f;  // the plane takes every hit and lives
        auto* director = e.FindObjectOfType<game::EnemyAll>();
        director->CancelInvoke();
        director->StageIndex = 6;
        game::EnemyAll::Wave wave{};
        for (int k = 0; k < 5; ++k) wave[std::size_t(k)] = {game::enemies::StageEnemyKey[5][1], k + 1};
        director->SpawnWave(wave);
        for (int i = 0; i < 100; ++i) e.Tick(0.02f);  // the wave flies in
        for (int k = 1; k <= 5; ++k)
            if (auto* enemy = director->Slot(k)->GetComponent<game::PatternEnemy>()) enemy->maxHP = 2000000000;
        // Full power without its timer: level 5 for the whole run.
        gm->LEVEL = 5;
        gm->FIRE = true;
        for (int i = 0; i < 100; ++i) Frame();  // every pool key has come round once
    }
    void Frame() {
        e.Tick(0.02f);
        gm->lastHP = gm->HP;
    }
    int shots() { return Active(game::zyhjPool::Instance()); }
    int bullets() { return Active(game::XGBPool::Instance()); }
    void StopEnemyFire() {
        for (int k = 1; k <= 5; ++k)
            if (auto* enemy = e.FindObjectOfType<game::EnemyAll>()->Slot(k)->GetComponent<game::PatternEnemy>())
                enemy->CancelInvoke();
        if (auto* pool = game::XGBPool::Instance())
            for (auto& [key, q] : pool->queues)
                for (auto& c : q.copies) c->SetActive(false);
    }
};

void BM_Sssy5FullPower(benchmark::State& state) {
    FullWave b;
    if (state.range(0) == 1) b.StopEnemyFire();
    b.e.log().Clear();
    const int shotsBefore = b.plane->shotsAt(5);
    long allocs = 0;
    long frames = 0;
    double shots = 0, bullets = 0;
    int most = 0;
    for (auto _ : state) {
        const long at = g_allocations.load();
        g_trace = frames == 51 && std::getenv("LANEWING_BENCH_TRACE");
        b.e.Tick(0.02f);
        g_trace = false;
        allocs += g_allocations.load() - at;
        ++frames;
        state.PauseTiming();
        if (state.range(0) == 1) b.StopEnemyFire();
        const int inFlight = b.shots();
        shots += inFlight;
        most = std::max(most, inFlight);
        bullets += b.bullets();
        b.gm->lastHP = b.gm->HP;
        state.ResumeTiming();
    }
    const double n = double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = double(allocs) / n;
    state.counters["shots_fired_per_frame"] = double(b.plane->shotsAt(5) - shotsBefore) / n;
    state.counters["shots_in_flight"] = shots / n;
    state.counters["most_in_flight"] = most;
    state.counters["enemy_bullets"] = bullets / n;
    state.counters["log_lines_per_frame"] = double(b.e.log().lines().size()) / n;
    if (std::getenv("LANEWING_BENCH_LOG"))
        for (const auto& line : b.e.log().lines()) std::fprintf(stderr, "%s\n", line.c_str());
}
BENCHMARK(BM_Sssy5FullPower)->Arg(0)->Arg(1)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
