#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/physics/CircleCollider2D.h"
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
#include "game/battle/planehit.h"
#include "game/bosses/BossTypes.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/Texts.h"
#include "game/menus/MenusTypes.h"

// Counts what the sources play, by clip name.
class ClipLog : public engine::AudioBackend {
public:
    std::vector<std::string>* played;
    explicit ClipLog(std::vector<std::string>* out) : played(out) {}
    engine::VoiceId Play(const engine::AudioClip& clip, float, bool) override {
        played->push_back(clip.name());
        return engine::VoiceId(played->size());
    }
    void Stop(engine::VoiceId) override {}
    void SetPaused(engine::VoiceId, bool) override {}
    void SetVolume(engine::VoiceId, float) override {}
    bool IsPlaying(engine::VoiceId) const override { return false; }
    const char* name() const override { return "clip log"; }
};

// An engine with every type registered, device stores in a fresh folder (sound on) and a clip
// log for a sound device.
struct EngineTest : ::testing::Test {
    std::filesystem::path stores = std::filesystem::temp_directory_path() /
                                   ("lanewing-stage-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> played;

    EngineTest() {
        std::filesystem::remove_all(stores);
        engine = std::make_unique<engine::Engine>(
            engine::EngineOptions{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false});
        auto& reg = engine->registry();
        engine::RegisterPhysicsTypes(reg);
        engine::RegisterRenderTypes(reg);
        engine::RegisterUiTypes(reg);
        engine::RegisterAnimationTypes(reg);
        engine::RegisterAudioTypes(reg);
        game::RegisterMenusTypes(reg);
        game::RegisterBattleTypes(reg);
        game::RegisterEnemyTypes(reg);
        game::RegisterBossTypes(reg);
        engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson("{}"));
        engine::DeviceStores::Get().UseDirectory(stores);
        engine::DeviceStores::Get().secure().SetString(game::battle::SoundSettingKey, game::battle::OnValue);
        engine::AudioService::Get().UseBackend(std::make_unique<ClipLog>(&played));
    }
    ~EngineTest() override {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(stores, ec);
    }

    engine::Engine& e() { return *engine; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Tick(0.02f);
    }
    // Whole frames of 0.02 s covering the given game time.
    void Seconds(float s) { Step(int(s / 0.02f + 0.5f)); }
    int LogLinesWith(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : engine->log().lines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
    int Played(std::string_view clip) const {
        int n = 0;
        for (const auto& c : played) n += c == clip;
        return n;
    }
    // The value the engine's generator will draw next from [lo, hi], without drawing it.
    float PeekRange(float lo, float hi) {
        engine::RandomGenerator copy = e().random();
        return copy.Range(lo, hi);
    }
};

// The stage test scene after its first frame: the pools hold their copies, the director has
// started and waits for its first stage.
struct StageTest : EngineTest {
    game::GameManager* gm = nullptr;
    game::EnemyAll* director = nullptr;

    StageTest() {
        e().LoadSceneNow("stagetest");
        Step();
        gm = &game::GameManager::GetInstance();
        director = e().FindObjectOfType<game::EnemyAll>();
        played.clear();
        e().log().Clear();
    }

    game::XGBPool& bullets() { return *game::XGBPool::Instance(); }
    game::buffPool& fx() { return *gm->FxPool; }
    int ActiveCopies(game::KeyedPool& pool, std::string_view key) {
        int n = 0;
        for (auto& c : pool.queues.at(std::string(key)).copies) n += c->activeSelf();
        return n;
    }
    // The enemies on the field, in slot order.
    std::vector<engine::GameObject*> Field() {
        std::vector<engine::GameObject*> out;
        for (int k = 1; k <= 5; ++k)
            if (engine::GameObject* g = director->Slot(k).get(); g && g->activeSelf()) out.push_back(g);
        return out;
    }
    // Sends every enemy on the field back to the pool, as the boundary does.
    void ClearField() {
        for (engine::GameObject* g : Field()) game::EnemyPool1::Instance()->ReturnToPool(*g, g->name);
    }
    // A player shot of the tag at the point, with its damage carrier.
    engine::GameObject& MakeShot(std::string_view tag, engine::Vector3 at, int hit, bool piercing) {
        engine::GameObject& s = e().CreateGameObject("shot");
        s.tag = tag;
        s.transform().SetPosition(at);
        auto& c = s.AddComponent<engine::CircleCollider2D>();
        c.isTrigger = true;
        c.radius = 0.1f;
        auto& p = s.AddComponent<game::planehit>();
        p.hit = hit;
        p.chuantou = piercing;
        return s;
    }
};
