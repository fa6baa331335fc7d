// 5,000 sprites a frame through the software capture renderer and through a window's renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/CaptureOutput.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WindowOutput.h"
#include "engine/time/Engine.h"

namespace {

constexpr int kSprites = 5000;

// A battle-like field: shots of two kinds, a few ships, spread over the view; some turned.
void Populate(engine::Engine& e, bool turned) {
    // The camera is created before the sprites and stands at z -10, while every sprite lies at z
    // 0.
    auto& cam = e.CreateGameObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    // Positions come from the engine's own generator, which the benchmarks below seed with 1, so a
    // repeated run draws the same field.
    auto& rng = e.random();
    const char* kinds[] = {"shot_player", "shot_enemy", "shot_enemy", "enemy_scout"};
    for (int i = 0; i < kSprites; ++i) {
        auto& go = e.CreateGameObject(std::to_string(i));
        go.transform().SetPosition({rng.Range(-2.8f, 2.8f), rng.Range(-5.0f, 5.0f), 0});
        // A turned sprite takes a third number from the generator, so from the second sprite on
        // the turned and unturned fields differ in positions as well as angles.
        if (turned) go.transform().SetRotation(rng.Range(0.0f, 360.0f));
        auto& sr = go.AddComponent<engine::SpriteRenderer>();
        // Every 40th sprite is a ship, 125 of the 5,000; the rest go by i % 3, so 0 gives a player
        // shot and 1 or 2 an enemy one. Sprite 40 is a ship, 41 an enemy shot, 42 a player shot.
        sr.sprite = kinds[i % 40 == 0 ? 3 : i % 3];
        // Neighbours in creation order get different sorting orders, so the renderers do not
        // arrive already sorted.
        sr.sortingOrder = i % 4;
    }
}

void DrawFrames(benchmark::State& state, engine::Engine& e, engine::Output& out) {
    auto& g = engine::Graphics::Get();
    g.Draw(out.painter());  // rasterise and upload the sprites once
    for (auto _ : state) {
        g.Draw(out.painter());
        // Presenting is inside the timed loop, so its cost is part of each frame's figure.
        out.Present(0);
    }
    state.counters["draw_calls"] = out.painter().drawCalls();
    state.counters["sprites"] = double(g.rendererCount());
    (void)e;
}

// Draws nothing: what the engine itself spends on a frame (collecting, sorting, transforming).
class NullPainter : public engine::Painter {
public:
    NullPainter() : Painter(540, 960) {}
    void Begin(engine::Color) override {}
    void End() override {}
    void DrawSprite(const engine::Sprite&, const engine::Corners& at, const engine::Corners&, engine::Color) override {
        // Keeps the compiler from treating the computed corners as unused.
        benchmark::DoNotOptimize(at);
    }
    void DrawImage(const std::shared_ptr<const engine::Bitmap>&, const engine::Corners&, const engine::Corners&,
                   engine::Color) override {}
    void Fill(const engine::Corners&, engine::Color) override {}
    void SetClip(const std::optional<engine::PixelRect>&) override {}
};

void BM_EngineSideOnly(benchmark::State& state) {
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    // Always turned, so the fair comparison is with the turned runs of the two benchmarks below.
    Populate(e, true);
    NullPainter painter;
    auto& g = engine::Graphics::Get();
    for (auto _ : state) g.Draw(painter);
}
BENCHMARK(BM_EngineSideOnly)->Unit(benchmark::kMillisecond);

void BM_SoftwareCapture(benchmark::State& state) {
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    Populate(e, state.range(0) != 0);
    auto& out = engine::Graphics::Get().AddOutput(std::make_unique<engine::CaptureOutput>("", 1, e.log()));
    DrawFrames(state, e, out);
}
BENCHMARK(BM_SoftwareCapture)->Arg(0)->Arg(1)->ArgName("turned")->Unit(benchmark::kMillisecond);

void BM_WindowRenderer(benchmark::State& state) {
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    std::string why;
    // Without vsync: the frames are timed, not the display.
    auto window = engine::WindowOutput::Open(e.log(), {.vsync = false, .placement = {}}, why);
    // Without a window the benchmark is reported as skipped with the reason, and returns before
    // building the scene or entering the timed loop.
    if (!window) {
        state.SkipWithError(("no display for a window: " + why).c_str());
        return;
    }
    // The label tells which SDL renderer drew the frames. It is read here because the window is
    // moved into Graphics further down and the pointer is null after that.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->renderer(), &info);
    state.SetLabel(info.name);
    Populate(e, state.range(0) != 0);
    auto& out = engine::Graphics::Get().AddOutput(std::move(window));
    DrawFrames(state, e, out);
}
BENCHMARK(BM_WindowRenderer)->Arg(0)->Arg(1)->ArgName("turned")->Unit(benchmark::kMillisecond);

}  // namespace
