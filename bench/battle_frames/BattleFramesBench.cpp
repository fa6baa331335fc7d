// Whole scripted battles as the headless game runs them: a signed-in device against a loopback
// backend child, sssy5 and the default parts at level 90 from the profile reply, seed 1, the
// finger of a sweep script; each frame lets the replies in flight land first, then ticks 1/60 s
// and notes the scene log, as the executable does. Prints the tick's spread, its worst frame
// after the first, the scene log's cost and the allocations of the ticks, beside the figures
// before the work on real battle frames.
//
//   battle_frames_bench            both runs
//   battle_frames_bench 120        the two-minute run only (also 480)
//   battle_frames_bench 120 0.1    its first tenth of a second (for a profile of the start)
//
// Instructions per frame: valgrind --tool=callgrind --toggle-collect='engine::Engine::Tick(float)'
// over `battle_frames_bench 120`, divided by its frames (the first included).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/GameTypes.h"
#include "app/Replies.h"
#include "app/SceneLog.h"
#include "bench/harness/AllocationCounter.h"
#include "engine/input/InputService.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "game/backend/CipherConfig.h"
#include "game/battle/GameManager.h"
#include "game/bosses/StageReport.h"
#include "tests/server/ServerProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 90;
constexpr const char* kPlane = "sssy5";
constexpr double kSignInSeconds = 6;
constexpr double kSlowTick = 1000;  // the goal: no tick after the first above it

struct Scenario {
    const char* name;
    double seconds;
    const char* script;
    int damageScale;
};

// The two-minute run meets two bosses and reaches stage 3; the eight-minute one meets all five.
constexpr Scenario kScenarios[] = {
    {"120", 120, LANEWING_ASSETS_DIR "/scripts/sweep.json", 1000},
    {"480", 480, LANEWING_ASSETS_DIR "/scripts/sweep_long.json", 20000},
};

// Figures of the code before the work on battle frames (commit 6e3c193, release), and before
// the work on the first frames (ca6e6e9), for the side-by-side lines.
struct Before {
    double p50, p90, p99, worst, first, note;
    long firstAllocations, allocations;  // -1: not measured then
};
constexpr Before kBefore[] = {
    {93.2, 329.5, 481.8, 2906.9, 21075.1, 110.0, -1, -1},
    {122.4, 401.5, 716.8, 3111.3, 16085.7, 138.6, -1, -1},
};
constexpr Before kBeforeFirstFrames[] = {
    {12.2, 24.6, 35.4, 1505.2, 18333.2, 0.0, 130528, 2210},
    {15.6, 26.0, 40.9, 1644.8, 19704.6, 0.0, 130528, 4242},
};

// The item catalogue with the loadout at the run's plane and level, all of it had from the start.
fs::path WriteItems(const fs::path& dir) {
    std::ifstream in(LANEWING_ASSETS_DIR "/catalogue.json");
    auto items = nlohmann::json::parse(in, nullptr, true, true);
    items["loadout"][0] = kPlane;
    items["loadoutLevel"] = kLevel;
    for (auto& item : items["items"])
        for (const auto& part : items["loadout"])
            if (item["id"] == part) item["from"].push_back("starter");
    const fs::path file = dir / "items.json";
    std::ofstream(file) << items.dump();
    return file;
}

// The start screen's consent and login by the sign-in script, as the tests sign a device in
// before a run that starts on another scene.
void SignIn(const engine::Settings& settings) {
    engine::Engine e({.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false});
    app::RegisterAllTypes(e);
    engine::DeviceStores::Get().UseSettings(settings);
    engine::InputService::Get().LoadScript(LANEWING_ASSETS_DIR "/scripts/signin.json");
    e.LoadSceneNow("out");
    while (e.clock().time < kSignInSeconds - 1e-6) {
        app::WaitForReplies(e);
        e.Tick(kFrame);
    }
    if (e.activeSceneName() != "home") {
        std::fprintf(stderr, "battle_frames: the sign-in ended on '%s', not home\n", e.activeSceneName().c_str());
        std::exit(1);
    }
}

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const auto at = std::size_t(p * double(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + long(at), v.end());
    return v[at];
}

void Run(Scenario s, const Before& before, const Before& firstFrames) {
    // One folder a run: two runs at once would share the server's database.
    const fs::path dir = fs::temp_directory_path() /
                         ("lanewing-battle-frames-" + std::string(s.name) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "device");
    // Removed after the server below has stopped.
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{dir};
    engine::Settings settings = engine::Settings::LoadFile(LANEWING_SOURCE_DIR "/config/client.json");
    server::testing::ServerProcess backend(dir, game::backend::CipherConfig::FromSettings(settings), {}, {},
                                           WriteItems(dir));
    settings.Set("serverBase", backend.base());
    settings.Set("storeDir", (dir / "device").string());
    settings.Set("testDamageScale", std::to_string(s.damageScale));
    SignIn(settings);

    engine::Engine e({.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false});
    app::RegisterAllTypes(e);
    engine::DeviceStores::Get().UseSettings(std::move(settings));
    engine::InputService::Get().LoadScript(s.script);
    const auto loadStart = Clock::now();
    e.LoadSceneNow("battle");
    const double load = Micros(Clock::now() - loadStart);
    app::SceneLog scenes;
    scenes.AfterFrame(e);

    const auto frames = std::size_t(s.seconds * 60) + 60;
    std::vector<double> ticks, notes, times;
    ticks.reserve(frames);
    notes.reserve(frames);
    times.reserve(frames);
    long allocations = 0, allocatingFrames = 0, firstAllocations = 0, lateAllocations = 0;
    const bool trace = bench::TraceWanted();  // the sites of the ticks after the first
    bench::ClearSites();
    while (e.clock().time < s.seconds - 1e-6) {
        app::WaitForReplies(e);
        const auto tb = Clock::now();
        scenes.BeforeFrame(e);
        const long a0 = bench::Allocations();
        bench::RecordSites(trace && !ticks.empty());
        const auto t0 = Clock::now();
        e.Tick(kFrame);
        const auto t1 = Clock::now();
        bench::RecordSites(false);
        const long made = bench::Allocations() - a0;
        scenes.AfterFrame(e);
        const auto t2 = Clock::now();
        ticks.push_back(Micros(t1 - t0));
        notes.push_back(Micros(t0 - tb) + Micros(t2 - t1));
        times.push_back(e.clock().time);
        if (ticks.size() == 1) {
            firstAllocations = made;
            continue;
        }
        allocations += made;
        allocatingFrames += made > 0;
        if (e.clock().time > s.seconds / 2) lateAllocations += made;
    }

    scenes.Finish(e);
    if (trace) bench::PrintSites(long(ticks.size()) - 1);
    const std::vector<double> after(ticks.begin() + 1, ticks.end());
    const auto worst = std::max_element(after.begin(), after.end());
    const double worstAt = times[std::size_t(worst - after.begin()) + 1];
    double noteSum = 0, tickSum = 0;
    for (double n : notes) noteSum += n;
    for (double t : ticks) tickSum += t;
    const nlohmann::json stages = game::StageReport(e);
    std::string bosses;
    for (const auto& step : stages["history"])
        if (step.contains("boss")) bosses += (bosses.empty() ? "" : " ") + step["boss"].get<std::string>();
    const auto* gm = e.Instance<game::GameManager>();
    if (std::getenv("LANEWING_BENCH_LOG"))
        for (std::string_view l : e.log().lines()) std::fprintf(stderr, "%.*s\n", int(l.size()), l.data());

    std::printf("\n%s s battle: %zu frames, %s at level %d, damage scale %d; stage %d, bosses %s; %s, %d points\n",
                s.name, ticks.size(), kPlane, kLevel, s.damageScale, stages.value("StageIndex", 0), bosses.c_str(),
                gm && gm->IsGameOver() ? "game over" : "alive", gm ? gm->points : 0);
    std::printf("  %-34s %12s %12s %12s\n", "", "now", "ca6e6e9", "6e3c193");
    auto line = [](const char* what, double now, double previous, double was) {
        if (was < 0) std::printf("  %-34s %12.1f %12.1f %12s\n", what, now, previous, "");
        else std::printf("  %-34s %12.1f %12.1f %12.1f\n", what, now, previous, was);
    };
    line("tick p50 (us)", Percentile(after, 0.50), firstFrames.p50, before.p50);
    line("tick p90 (us)", Percentile(after, 0.90), firstFrames.p90, before.p90);
    line("tick p99 (us)", Percentile(after, 0.99), firstFrames.p99, before.p99);
    line("worst tick after the first (us)", *worst, firstFrames.worst, before.worst);
    line("first tick (us)", ticks.front(), firstFrames.first, before.first);
    line("scene log per frame, mean (us)", noteSum / double(notes.size()), firstFrames.note, before.note);
    line("first tick's allocations", double(firstAllocations), double(firstFrames.firstAllocations),
         double(before.firstAllocations));
    line("allocations after the first tick", double(allocations), double(firstFrames.allocations),
         double(before.allocations));
    std::printf("  worst tick at %.2f s; mean tick %.1f us; scene load %.0f us\n", worstAt,
                tickSum / double(ticks.size()), load);
    std::vector<std::size_t> slow;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        if (ticks[i] > kSlowTick) slow.push_back(i);
    std::printf("  ticks after the first over %.0f us: %zu", kSlowTick, slow.size());
    for (std::size_t k = 0; k < slow.size() && k < 8; ++k)
        std::printf("%s%.0f us at %.2f s", k ? ", " : " (", ticks[slow[k]], times[slow[k]]);
    std::printf("%s\n", slow.empty() ? "" : slow.size() > 8 ? ", ...)" : ")");
    std::printf(
        "  allocations: first tick %ld; after it %ld in %zu frames (%.4f a frame, %ld frames "
        "allocating); second half %ld\n",
        firstAllocations, allocations, after.size(), double(allocations) / double(after.size()), allocatingFrames,
        lateAllocations);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view only = argc > 1 ? argv[1] : "";
    for (std::size_t i = 0; i < std::size(kScenarios); ++i) {
        if (!only.empty() && only != kScenarios[i].name) continue;
        Scenario s = kScenarios[i];
        if (argc > 2) s.seconds = std::atof(argv[2]);
        Run(s, kBefore[i], kBeforeFirstFrames[i]);
    }
    return 0;
}
