// A frame with 10,000 active behaviours doing a little work and 1,000 pending calls by name; one
// log line written once the log has wrapped, with and without its file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <type_traits>

#include "bench/harness/AllocationCounter.h"
#include "engine/core/Reflection.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

class Mover : public Behaviour {
public:
    float countdown = 0.3f;
    int fired = 0;
    void FixedUpdate() override {
        countdown -= 0.02f;
        if (countdown <= 0) {
            countdown = 0.3f;
            ++fired;
        }
    }
    void Update() override { transform().SetLocalPosition(transform().localPosition() + Vector3(0, 0.001f, 0)); }
    void Tick() { ++fired; }
    static void Reflect(Reflection<Mover>& r) { r.method("Tick", &Mover::Tick); }
};

// Only the countdown: the engine's own cost per behaviour shows most clearly here.
class Counter : public Behaviour {
public:
    float countdown = 0.3f;
    int fired = 0;
    void FixedUpdate() override {
        countdown -= 0.02f;
        if (countdown <= 0) {
            countdown = 0.3f;
            ++fired;
        }
    }
    void Tick() { ++fired; }
    static void Reflect(Reflection<Counter>& r) { r.method("Tick", &Counter::Tick); }
};

// Nanoseconds a behaviour before the object-model work, before its third step (frame passes by
// class, packed placements), before the fifth round (the movers) and before the eighth (the
// fetch ahead), from docs/PERFORMANCE.md (its machine).
template <class B>
constexpr double kBeforeNs = std::is_same_v<B, Mover> ? 15.5 : 4.3;
template <class B>
constexpr double kBeforeStep3Ns = std::is_same_v<B, Mover> ? 6.8 : 2.6;
template <class B>
constexpr double kBeforeMoversNs = std::is_same_v<B, Mover> ? 5.44 : 1.81;
template <class B>
constexpr double kBeforeRound8Ns = std::is_same_v<B, Mover> ? 5.30 : 1.62;

template <class B>
void BM_Frame(benchmark::State& state) {
    const int behaviours = int(state.range(0));
    Engine e({.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false});
    e.registry().Add<B>();
    std::vector<B*> movers;
    for (int i = 0; i < behaviours; ++i) movers.push_back(&e.CreateGameObject("m").AddComponent<B>());
    for (int i = 0; i < 1000; ++i) movers[size_t(i)]->InvokeRepeating("Tick", 0.5f + 0.001f * float(i), 0.5f);
    e.Run(100);  // warm: every list and heap has its capacity
    long before = bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        e.Tick(0.02f);
        ++frames;
    }
    long allocs = bench::Allocations() - before;
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(double(frames) * behaviours, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
    state.counters["before_ns_per_behaviour"] = kBeforeNs<B>;
    state.counters["before_step3_ns_per_behaviour"] = kBeforeStep3Ns<B>;
    state.counters["before_movers_ns_per_behaviour"] = kBeforeMoversNs<B>;
    state.counters["before_round8_ns_per_behaviour"] = kBeforeRound8Ns<B>;
}
BENCHMARK(BM_Frame<Mover>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame<Counter>)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A battle's typical log line, text and number, into a log that has wrapped its capacity many
// times; range(0) is the length of the text before the number. With `toFile` the log also goes
// to its file, as the game's does (rotations included).
void LogLine(benchmark::State& state, bool toFile) {
    Engine e({.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false});
    const auto dir = std::filesystem::temp_directory_path() / ("lanewing-bench-log-" + std::to_string(::getpid()));
    if (toFile) {
        std::filesystem::create_directories(dir);
        e.log().WriteToFile(dir / "lanewing.log");
    }
    const std::string text(std::size_t(state.range(0)), 't');
    for (int i = 0; i < 3 * int(e.log().capacity); ++i) Debug::Log(text, i);  // warm
    long before = bench::Allocations();
    long lines = 0;
    for (auto _ : state) Debug::Log(text, ++lines);
    state.counters["allocs_per_line"] = double(bench::Allocations() - before) / double(lines ? lines : 1);
    if (toFile) std::filesystem::remove_all(dir);
}
void BM_LogLine(benchmark::State& state) { LogLine(state, false); }
void BM_LogLineToFile(benchmark::State& state) { LogLine(state, true); }
BENCHMARK(BM_LogLine)->Arg(13)->Arg(120);
BENCHMARK(BM_LogLineToFile)->Arg(13)->Arg(120);

}  // namespace

BENCHMARK_MAIN();
