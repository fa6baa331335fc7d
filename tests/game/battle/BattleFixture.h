#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Reflection.h"
#include "engine/data/Assets.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTypes.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"
#include "game/menus/MenusTypes.h"

// Counts the callbacks a pooled copy gets.
class Counter : public engine::Behaviour {
public:
    int enables = 0;
    int starts = 0;
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    static void Reflect(engine::Reflection<Counter>&) {}
};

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

// An engine with every component type registered, its device stores in a fresh folder and a
// recording sound backend.
struct BattleTest : ::testing::Test {
    std::filesystem::path stores = std::filesystem::temp_directory_path() /
                                   ("lanewing-battle-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::Engine> engine;
    std::vector<RecordingBackend::Voice> played;

    explicit BattleTest(std::filesystem::path assets = LANEWING_ASSETS_DIR) {
        std::filesystem::remove_all(stores);
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.assets = assets, .seed = 1, .echoLog = false});
        // The battle core's own scene: the game's battle scene also holds the player, the director
        // and the bosses, which these tests leave out.
        engine->assets().SetSceneOverlay(LANEWING_SOURCE_DIR "/tests/game/battle/data/scenes");
        auto& reg = engine->registry();
        engine::RegisterPhysicsTypes(reg);
        engine::RegisterRenderTypes(reg);
        engine::RegisterUiTypes(reg);
        engine::RegisterAnimationTypes(reg);
        engine::RegisterAudioTypes(reg);
        game::RegisterMenusTypes(reg);
        game::RegisterBattleTypes(reg);
        reg.Add<Counter>("Counter");
        engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson("{}"));
        engine::DeviceStores::Get().UseDirectory(stores);
        engine::AudioService::Get().UseBackend(std::make_unique<RecordingBackend>(&played));
    }
    ~BattleTest() override {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(stores, ec);
    }

    engine::Engine& e() { return *engine; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Tick(0.02f);
    }
    int LogLinesWith(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : engine->log().lines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
    int Played(std::string_view clip) const {
        int n = 0;
        for (const auto& v : played)
            if (v.clip == clip) ++n;
        return n;
    }
    void StoreSoundSetting(std::string_view value) {
        engine::DeviceStores::Get().secure().SetString(game::battle::SoundSettingKey, value);
    }
};

// The real battle scene with its testbed switched off, a hit box placed by the test and the
// first frame run, so the pools hold their copies.
struct BattleScene : BattleTest {
    game::GameManager* gm = nullptr;
    engine::GameObject* player = nullptr;

    explicit BattleScene(engine::Vector3 playerAt = {0, -3, 0}, bool sound = true) {
        if (sound) StoreSoundSetting(game::battle::OnValue);
        e().LoadSceneNow("battle");
        e().Find("Testbed")->SetActive(false);
        player = &engine::Instantiate(e().assets().GetTemplate("battle_hitbox"), playerAt, 0);
        Step();
        gm = &game::GameManager::GetInstance();
        played.clear();
        e().log().Clear();
    }
    game::buffPool& fx() { return *gm->FxPool; }
    // Active copies of a buffPool key.
    std::vector<engine::GameObject*> Active(std::string_view key) {
        std::vector<engine::GameObject*> out;
        for (auto& c : fx().queues.at(std::string(key)).copies)
            if (c->activeSelf()) out.push_back(c.get());
        return out;
    }
};
