#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/BattlePools.h"
#include "game/battle/EnemyHit.h"
#include "game/battle/GameManager.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/PlanePools.h"
#include "game/planes/PlaneTypes.h"
#include "tests/game/GameFixture.h"

// The game's engine with the planes' types too.
struct PlaneEngine : GameTest {
    explicit PlaneEngine(std::string_view settingsJson = "{}") : GameTest("planes", LANEWING_ASSETS_DIR, settingsJson) {
        game::RegisterPlaneTypes(engine->registry());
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
        Open();
        Place(planeTemplate);
        Begin();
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

protected:
    // For a scene that builds more around its plane: Open(), Place() and Begin() in its own order.
    struct Unbuilt {};
    explicit PlaneScene(Unbuilt) {}
    void Open() {
        e().LoadSceneNow("planetest");
        e().Find("Login")->SetActive(false);
    }
    void Place(std::string_view planeTemplate) {
        plane = &engine::Instantiate(e().assets().GetTemplate(std::string(planeTemplate)), kAt, 0);
        hull = plane->GetComponent<game::PlaneHull>();
    }
    void Begin() { gm = &FirstFrame(); }
};
