#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/EventPump.h"
#include "app/GameTypes.h"
#include "app/Gamepads.h"
#include "app/Options.h"
#include "app/Replies.h"
#include "app/SceneLog.h"
#include "app/Texts.h"
#include "app/WindowState.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputService.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Application.h"
#include "engine/render/CaptureOutput.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Graphics.h"
#include "engine/render/PlatformBridge.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/WindowOutput.h"
#include "engine/settings/CommandLine.h"
#include "engine/store/DeviceStores.h"
#include "engine/store/StoreDirectory.h"
#include "engine/time/Engine.h"
#include "engine/ui/UiTypes.h"
#include "game/menus/Texts.h"
#include "game/screens/ScreenReport.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr int kDefaultFrameRate = 60;
constexpr const char* kLogFile = "lanewing.log";

bool HasDisplay() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* s = std::getenv(v); s && *s) return true;
    return false;
}

// Real time, in step with the display (at most Time::targetFrameRate frames a second), until the
// game quits or time is up. A recorded session runs the headless run's frames instead (1/60 s of
// game time each, 60 a second, every reply in before the next), so that its script replays to the
// same run.
// F11 and Alt+Return toggle fullscreen; the window's place is kept in `placeFile` at each toggle.
void RunWindowed(engine::Engine& e, engine::WindowOutput& window, const std::optional<float>& seconds,
                 app::SceneLog& scenes, bool recording, const std::filesystem::path& placeFile) {
    using Clock = engine::FramePacer::Clock;
    auto& app = engine::Application::Get();
    engine::FramePacer pacer;
    app::Gamepads pads(e.log());
    Clock::time_point last = Clock::now();
    while (!app.quitRequested && (!seconds || e.clock().time < double(*seconds) - 1e-6)) {
        Clock::time_point start = Clock::now();
        app::PumpEvents(window, pads);
        float dt = std::chrono::duration<float>(start - last).count();
        last = start;
        if (recording) {
            app::WaitForReplies(e);
            dt = kHeadlessFrame;
        }
        scenes.BeforeFrame(e);
        e.Tick(dt);
        scenes.AfterFrame(e);
        if (app::ToggleFullscreenOnKeys(window, e.log()) && !placeFile.empty())
            app::SaveWindowSettings(placeFile, window, e.log());
        const int cap = recording ? kDefaultFrameRate : e.clock().targetFrameRate;
        const double rate = cap > 0 ? std::min<double>(cap, window.refreshRate()) : window.refreshRate();
        std::this_thread::sleep_for(pacer.After(start, Clock::now(), rate));
    }
}

void RunHeadless(engine::Engine& e, const std::optional<float>& seconds, app::SceneLog& scenes) {
    // A run without --seconds goes on until the game quits; headless it needs an end.
    float limit = seconds.value_or(60.0f);
    // Game time stands still while paused, so real time bounds the run too.
    float realLimit = limit * 4 + 10;
    auto& app = engine::Application::Get();
    while (!app.quitRequested && e.clock().time < double(limit) - 1e-6 && e.clock().unscaledTime < realLimit) {
        app::WaitForReplies(e);
        scenes.BeforeFrame(e);
        e.Tick(kHeadlessFrame);
        scenes.AfterFrame(e);
    }
}

// The session's input as a script, with what else a replay needs to be the same run.
bool WriteRecording(const app::Options& o, const std::string& scene) {
    std::ofstream out(o.record);
    out << "// Recorded by lanewing from the scene " << scene << " with --seed " << o.seed
        << ": replay with --script and the same seed, data folder and backend.\n"
        << engine::InputService::Get().recording().Dump();
    if (out) return true;
    std::fprintf(stderr, "lanewing: cannot write the recording to %s\n", o.record.c_str());
    return false;
}

// A step that can end the run early: the exit code to end with, or nothing to go on.
using Stop = std::optional<int>;

// The data folder, with the log file in it; empty where there is none (the game runs without).
std::filesystem::path OpenDataFolder(engine::Engine& e) {
    std::filesystem::path folder;
    try {
        folder = engine::StoreDirectory(engine::DeviceStores::Get().settings());
        std::filesystem::create_directories(folder);
        e.log().WriteToFile(folder / kLogFile);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "lanewing: no log file: %s\n", ex.what());
    }
    e.log().Write("Assets from " + e.assets().root().string(), engine::LogLevel::Debug);
    if (const auto& file = engine::DeviceStores::Get().settings().file())
        e.log().Write("Settings from " + file->string(), engine::LogLevel::Debug);
    return folder;
}

// A window where one was asked for or a display is there; `window` stays null for a headless run.
Stop OpenWindow(engine::Engine& e, const app::Options& o, const std::filesystem::path& placeFile,
                engine::WindowOutput*& window) {
    if (o.headless || (!o.window && !HasDisplay())) return std::nullopt;
    std::string why;
    const engine::WindowSettings settings =
        placeFile.empty() ? engine::WindowSettings{} : app::LoadWindowSettings(placeFile, e.log());
    if (auto w = engine::WindowOutput::Open(e.log(), settings, why)) {
        window = &engine::Graphics::Get().AddOutput(std::move(w));
        engine::Application::Get().opensBrowser = true;
    } else if (o.window) {
        std::fprintf(stderr, "lanewing: cannot open a window: %s\n", why.c_str());
        return 1;
    } else {
        std::fprintf(stderr, "lanewing: no window (%s), running headless\n", why.c_str());
    }
    return std::nullopt;
}

Stop AddCapture(engine::Engine& e, const app::Options& o) {
    if (o.capture.empty()) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(o.capture, ec);
    if (ec || !std::filesystem::is_directory(o.capture)) {
        std::fprintf(stderr, "lanewing: cannot use %s for frames: %s\n", o.capture.c_str(),
                     ec ? ec.message().c_str() : "not a folder");
        return 2;
    }
    try {
        engine::Graphics::Get().AddOutput(std::make_unique<engine::CaptureOutput>(o.capture, o.every, e.log()));
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "lanewing: %s\n", ex.what());
        return 1;
    }
    return std::nullopt;
}

Stop StartScene(engine::Engine& e, const app::Options& o, const std::string& scene) {
    try {
        if (!o.script.empty()) engine::InputService::Get().LoadScript(o.script);
        if (!o.record.empty()) engine::InputService::Get().StartRecording();
        e.LoadSceneNow(scene);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "lanewing: %s\n", ex.what());
        return 2;
    }
    return std::nullopt;
}

bool WriteReport(engine::Engine& e, const app::Options& o, const std::string& scene, const app::SceneLog& scenes,
                 const engine::WindowOutput* window) {
    nlohmann::json r;
    r["scene"] = scene;
    r["scenes"] = scenes.visits();
    r["summary"] = game::menus::SessionSummary(scenes.visits());
    r["seconds"] = std::round(e.clock().time * 1000.0) / 1000.0;
    r["frames"] = e.clock().frameCount;
    // Errors the run caught and went on from, by catch site; a sound run has none.
    r["swallowed"] = e.errorCounts().BySite();
    app::AddGameReport(e, r);
    if (window) {
        const engine::WindowPlacement p = window->windowedPlacement();
        r["window"] = {{"fullscreen", window->fullscreen()}, {"width", p.width}, {"height", p.height}};
    }
    std::ofstream out(o.report);
    out << r.dump(2) << "\n";
    if (out) return true;
    std::fprintf(stderr, "lanewing: cannot write the report to %s\n", o.report.c_str());
    return false;
}

int Run(const app::Options& o) {
    engine::Engine e({.assets = engine::DefaultAssetsDir(), .seed = o.seed, .echoLog = true});
    e.log().echoFrom = o.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning;
    const std::filesystem::path folder = OpenDataFolder(e);
    // Without a data folder the window opens at its default place and keeps none.
    const std::filesystem::path placeFile = folder.empty() ? folder : folder / app::texts::kWindowStateFile;
    app::RegisterAllTypes(e);
    const std::string startScene(game::menus::OutScene);
    engine::PlatformBridge::Get().startScene = startScene;
    const std::string scene = o.scene.empty() ? startScene : o.scene;
    if (!e.assets().HasScene(scene)) {
        std::fprintf(stderr, "lanewing: no scene named '%s' in %s\n", scene.c_str(),
                     (e.assets().root() / "scenes").c_str());
        return 2;
    }
    e.clock().targetFrameRate = kDefaultFrameRate;

    engine::WindowOutput* window = nullptr;
    if (const Stop stop = OpenWindow(e, o, placeFile, window)) return *stop;
    if (const Stop stop = AddCapture(e, o)) return *stop;
    if (const Stop stop = StartScene(e, o, scene)) return *stop;

    app::SceneLog scenes;
    scenes.AfterFrame(e);
    if (window) {
        RunWindowed(e, *window, o.seconds, scenes, !o.record.empty(), placeFile);
        if (!placeFile.empty()) app::SaveWindowSettings(placeFile, *window, e.log());
    } else {
        RunHeadless(e, o.seconds, scenes);
    }
    scenes.Finish(e);
    if (!o.record.empty() && !WriteRecording(o, scene)) return 1;

    for (const auto& [site, count] : e.errorCounts().BySite())
        e.log().Write("Went on past " + std::to_string(count) + " error(s) at " + site, engine::LogLevel::Warning);
    if (!o.report.empty() && !WriteReport(e, o, scene, scenes, window)) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) return engine::AnswerBadCommandLine("lanewing", error, app::Usage());
    if (options->help) return engine::AnswerHelp(app::Usage());
    return Run(*options);
}
