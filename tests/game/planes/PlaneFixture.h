#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "engine/ui/UiTypes.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/EnemyHit.h"
#include "game/battle/GameManager.h"
#include "game/battle/PoolMembers.h"
#include "game/menus/MenusTypes.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/PlaneTypes.h"

// An engine on the game's assets with every type registered and the device stores in a fresh
// folder.
struct PlaneEngine : ::testing::Test {
    std::filesystem::path stores = std::filesystem::temp_directory_path() /
                                   ("lanewing-planes-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::Engine> engine;

    explicit PlaneEngine(std::string_view settingsJson = "{}") {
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
        game::RegisterPlaneTypes(reg);
        engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson(settingsJson));
        engine::DeviceStores::Get().UseDirectory(stores);
    }
    ~PlaneEngine() override {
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
    // A bare trigger object with a tag (and an enemy's damage when hit > 0).
    engine::GameObject& Touching(std::string_view tag, engine::Vector3 at, int hit = 0) {
        engine::GameObject& go = e().CreateGameObject(std::string(tag));
        go.tag = std::string(tag);
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider2D>().isTrigger = true;
        if (hit > 0) go.AddComponent<game::EnemyHit>().hit = hit;
        return go;
    }
};

// The planes' test battle with its login and fire stand-ins off, and one plane placed by the
// test at (0, -3), started.
struct PlaneScene : PlaneEngine {
    game::GameManager* gm = nullptr;
    engine::GameObject* plane = nullptr;
    game::PlaneHull* hull = nullptr;
    static constexpr engine::Vector3 kAt{0, -3, 0};

    explicit PlaneScene(std::string_view planeTemplate = "plane_lttj5") {
        e().LoadSceneNow("planetest");
        e().Find("Login")->SetActive(false);
        plane = &engine::Instantiate(e().assets().GetTemplate(std::string(planeTemplate)), kAt, 0);
        hull = plane->GetComponent<game::PlaneHull>();
        Step();
        gm = &game::GameManager::GetInstance();
        e().log().Clear();
    }
    // Sets the shared state and lets one frame copy it into the plane.
    void Battle(int level, bool fire, bool max = false) {
        gm->LEVEL = level;
        gm->FIRE = fire;
        gm->MAX = max;
        Step();
    }
    engine::Animator& animator() { return *plane->GetComponent<engine::Animator>(); }
    // One contact: the object touches the plane for one step and is gone again.
    void Touch(std::string_view tag, int hit = 0) {
        engine::GameObject& go = Touching(tag, plane->transform().position(), hit);
        Step();
        engine::Destroy(go);
    }
};
