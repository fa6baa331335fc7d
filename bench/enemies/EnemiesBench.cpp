// The busiest battle so far, headless: lttj5 at power level 5 firing into a full wave of tier-7
// enemies and fuying fighting above them, with their bullets in flight. Measures one frame of one
// fixed step (game logic, physics, calls by name, animators) and heap allocations per frame.
// Scenarios: 0 the enemies choose their own patterns; 1 a ring storm (every enemy keeps firing
// its rings, several hundred bullets in flight); 2 the storm with the plane's hit box off, so
// only the enemies' side is counted (the plane logs every hit it blocks).
// LANEWING_BENCH_LOG=1 prints the battle's log lines afterwards; LANEWING_BENCH_TRACE=1 prints a
// stack for every allocation of one measured frame.
#include <benchmark/benchmark.h>

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "engine/ui/UiTypes.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/GameManager.h"
#include "game/battle/PoolMembers.h"
#include "game/battle/Texts.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/BossTypes.h"
#include "game/bosses/fuying.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/PatternEnemy.h"
#include "game/enemies/Texts.h"
#include "game/menus/MenusTypes.h"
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
        int depth = backtrace(frames, 24);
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

int Active(game::KeyedPool* pool) {
    int n = 0;
    if (!pool) return 0;
    for (auto& [key, q] : pool->queues)
        for (auto& c : q.copies) n += c->activeSelf();
    return n;
}

// The stage test scene with lttj5 at the bottom, a wave of five tier-7 enemies in place that
// never die, and fuying fighting; ten seconds of battle have passed.
struct Busiest {
    std::filesystem::path stores = std::filesystem::temp_directory_path() / "lanewing-enemies-bench";
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    game::GameManager* gm = nullptr;

    Busiest() {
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
        engine::Instantiate(e.assets().GetTemplate("zhanjiPool"), {0, 0, 0}, 0);
        engine::GameObject* holder = e.Find("Player");
        e.Find("Player/HitBox")->SetActive(false);
        engine::Instantiate(e.assets().GetTemplate("plane_lttj5"), {0, -3.5f, 0}, 0, &holder->transform());
        e.Tick(0.02f);
        gm = &game::GameManager::GetInstance();
        gm->HP = gm->lastHP = 1e9f;  // the plane takes every hit and lives
        gm->LEVEL = 5;
        auto* director = e.FindObjectOfType<game::EnemyAll>();
        director->CancelInvoke();
        director->StageIndex = 6;
        game::EnemyAll::Wave wave{};
        for (int k = 0; k < 5; ++k) wave[std::size_t(k)] = {game::enemies::StageEnemyKey[5][1], k + 1};
        director->SpawnWave(wave);
        director->createBoss1();
        gm->FIRE = true;
        for (int i = 0; i < 100; ++i) e.Tick(0.02f);
        for (int k = 1; k <= 5; ++k)
            if (auto* enemy = director->Slot(k)->GetComponent<game::PatternEnemy>()) enemy->maxHP = 2000000000;
        gm->FIRE = true;
        for (int i = 0; i < 500; ++i) {
            e.Tick(0.02f);
            gm->lastHP = gm->HP;
        }
    }
    // Keeps every enemy of the wave on its ring pattern.
    long restarts = 0;
    void Storm() {
        long at = g_allocations.load();
        for (int k = 1; k <= 5; ++k) {
            auto* enemy = director()->Slot(k)->GetComponent<game::PatternEnemy>();
            if (enemy && !enemy->IsInvoking(game::enemies::AttackMethod[4])) {
                enemy->CancelInvoke();
                enemy->HIT5CEN();
            }
        }
        restarts += g_allocations.load() - at;
    }
    game::EnemyAll* director() { return e.FindObjectOfType<game::EnemyAll>(); }
    int bullets() { return Active(game::XGBPool::Instance()) + Active(game::mqPool::Instance()); }
    int shots() { return Active(game::zhanjiPool::Instance()); }
};

void BM_BusiestStep(benchmark::State& state) {
    Busiest b;
    const bool storm = state.range(0) >= 1;
    if (state.range(0) == 2)
        b.e.FindWithTag(game::battle::PlayerTag)->GetComponent<engine::Collider2D>()->SetEnabled(false);
    if (storm)
        for (int i = 0; i < 200; ++i) {
            b.Storm();
            b.e.Tick(0.02f);
            b.gm->lastHP = b.gm->HP;
        }
    b.e.log().Clear();
    b.restarts = 0;
    long before = g_allocations.load();
    long frames = 0;
    double bullets = 0, shots = 0;
    for (auto _ : state) {
        g_trace = frames == 50 && std::getenv("LANEWING_BENCH_TRACE");
        b.e.Tick(0.02f);
        g_trace = false;
        ++frames;
        state.PauseTiming();
        if (storm) b.Storm();
        long counting = g_allocations.load();
        bullets += b.bullets();
        shots += b.shots();
        b.gm->lastHP = b.gm->HP;
        b.restarts += g_allocations.load() - counting;
        state.ResumeTiming();
    }
    // What the benchmark itself does between frames is not the battle's.
    long allocs = g_allocations.load() - before - b.restarts;
    double n = double(frames ? frames : 1);
    state.counters["allocs_per_frame"] = double(allocs) / n;
    state.counters["enemy_bullets"] = bullets / n;
    state.counters["player_shots"] = shots / n;
    state.counters["log_lines_per_frame"] = double(b.e.log().lines().size()) / n;
    if (std::getenv("LANEWING_BENCH_LOG"))
        for (const auto& line : b.e.log().lines()) std::fprintf(stderr, "%s\n", line.c_str());
}
BENCHMARK(BM_BusiestStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
