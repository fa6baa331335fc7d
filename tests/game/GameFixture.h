#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/input/InputTypes.h"
#include "engine/net/HttpService.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "engine/ui/UiTypes.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/GameManager.h"
#include "game/battle/KeyedPool.h"
#include "game/menus/MenusTypes.h"
#include "tests/TempDir.h"

// Records what the sources play, by clip name.
class RecordingBackend : public engine::AudioBackend {
public:
    struct Voice {
        std::string clip;
        bool loop;
    };
    std::vector<Voice>* played;
    explicit RecordingBackend(std::vector<Voice>* out) : played(out) {}
    engine::VoiceId Play(const engine::AudioClip& clip, float, bool loop) override {
        played->push_back({clip.name(), loop});
        return engine::VoiceId(played->size());
    }
    void Stop(engine::VoiceId) override {}
    void SetPaused(engine::VoiceId, bool) override {}
    void SetVolume(engine::VoiceId, float) override {}
    bool IsPlaying(engine::VoiceId) const override { return false; }
    const char* name() const override { return "recording"; }
};

// The engine every game test starts from: seeded, quiet, with the engine's, the menus' and the
// battle core's types registered and the device stores in a fresh folder of its own. A fixture
// registers its own subsystem's types on top.
struct GameTest : ::testing::Test {
    // How long a test waits for another process or thread to answer.
    static constexpr std::chrono::seconds kPatience{20};
    tests::TempDir stores;
    std::vector<RecordingBackend::Voice> played;  // filled once RecordSound() is called
    std::unique_ptr<engine::Engine> engine;

    explicit GameTest(std::string_view label, const std::filesystem::path& assets = LANEWING_ASSETS_DIR,
                      std::string_view settingsJson = "{}")
        : stores(label) {
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.assets = assets, .seed = 1, .echoLog = false});
        auto& reg = engine->registry();
        engine::RegisterPhysicsTypes(reg);
        engine::RegisterRenderTypes(reg);
        engine::RegisterUiTypes(reg);
        engine::RegisterAnimationTypes(reg);
        engine::RegisterAudioTypes(reg);
        engine::RegisterInputTypes(reg);
        game::RegisterMenusTypes(reg);
        game::RegisterBattleTypes(reg);
        engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson(settingsJson));
        engine::DeviceStores::Get().UseDirectory(stores.path());
    }
    // The engine goes before the folder its stores write to.
    ~GameTest() override { engine.reset(); }

    engine::Engine& e() { return *engine; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Tick(0.02f);
    }
    // Whole frames of 0.02 s covering the given game time.
    void Seconds(float s) { Step(int(s / 0.02f + 0.5f)); }
    // Steps frames, with a little real time for replies from another process, until `done` holds
    // or 20 s have passed; whether it holds. Bounded by real time, not frames: a loaded machine
    // answers late.
    template <class F>
    bool Pump(F done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Waits in real time, without stepping a frame, until `done` holds or 20 s have passed;
    // transfers in flight move on meanwhile. For tests that count game time across a request: a
    // loaded machine must not add frames to it.
    template <class F>
    bool Await(F done) {
        auto* http = engine->GetService<engine::HttpService>();
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            if (http != nullptr) http->client().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Waits the same way until no request is in flight.
    bool Settle() {
        auto* http = engine->GetService<engine::HttpService>();
        return Await([http] { return http == nullptr || http->client().inFlight() == 0; });
    }
    // The first frame of a scene the test has set up; what it logged and played is forgotten.
    game::GameManager& FirstFrame() {
        Step();
        game::GameManager& gm = game::GameManager::GetInstance();
        played.clear();
        e().log().Clear();
        return gm;
    }

    int LogLinesWith(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : engine->log().lines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }

    // Sends what the sources play to `played` instead of a sound device.
    void RecordSound() { engine::AudioService::Get().UseBackend(std::make_unique<RecordingBackend>(&played)); }
    int Played(std::string_view clip) const {
        int n = 0;
        for (const auto& v : played) n += v.clip == clip;
        return n;
    }

    // The copies of a pool's key that are active, in the key's order.
    static std::vector<engine::GameObject*> ActiveIn(const game::KeyedPool& pool, std::string_view key) {
        std::vector<engine::GameObject*> out;
        for (const auto& c : pool.queues.at(std::string(key)).copies)
            if (c->activeSelf()) out.push_back(c.get());
        return out;
    }
    static int ActiveCopies(const game::KeyedPool& pool, std::string_view key) {
        return int(ActiveIn(pool, key).size());
    }
};
