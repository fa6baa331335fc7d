#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/GameManager.h"
#include "game/battle/KeyedPool.h"
#include "game/battle/Texts.h"
#include "game/modules/ModuleTypes.h"
#include "game/planes/PlaneTypes.h"
#include "tests/game/Angles.h"
#include "tests/game/GameFixture.h"

// The modules' test battle (scene `moduletest`) with the modules' and planes' types, after its
// first frame. Tests add a pool and a module from their templates, then set the battle state.
struct ModuleTest : GameTest {
    game::GameManager* gm = nullptr;

    ModuleTest() : GameTest("modules") {
        game::RegisterPlaneTypes(e().registry());
        game::RegisterModuleTypes(e().registry());
        e().LoadSceneNow("moduletest");
        gm = &FirstFrame();
    }

    // An object from a template, at `at`.
    engine::GameObject& Make(std::string_view name, engine::Vector3 at = {}) {
        return engine::Instantiate(e().assets().GetTemplate(std::string(name)), at, 0);
    }
    // A pool from its template, started by one frame.
    game::KeyedPool& MakePool(std::string_view name) {
        auto& pool = *Make(name).GetComponent<game::KeyedPool>();
        Step();
        return pool;
    }
    // Sets the shared state and lets one frame copy it into the modules.
    void Battle(int level, bool fire, bool max = false) {
        gm->LEVEL = level;
        gm->FIRE = fire;
        gm->MAX = max;
        Step();
    }

    // A trigger box with a tag, `size` wide and high, centred at `at`.
    engine::GameObject& Box(std::string_view tag, engine::Vector3 at, engine::Vector2 size = {0.4f, 0.4f}) {
        engine::GameObject& go = e().CreateGameObject(std::string(tag));
        go.tag = std::string(tag);
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = size;
        return go;
    }
    engine::GameObject& Enemy(engine::Vector3 at, engine::Vector2 size = {0.4f, 0.4f}) {
        return Box(game::battle::EnemyTag, at, size);
    }

    // The copies of a key handed out since `Mark`, in hand-out order.
    struct Watch {
        const game::KeyedPool* pool;
        std::map<std::string, std::size_t, std::less<>> fronts;
    };
    static Watch Mark(const game::KeyedPool& pool) {
        Watch w{&pool, {}};
        for (const auto& [key, q] : pool.queues) w.fronts[key] = q.front;
        return w;
    }
    static std::vector<engine::GameObject*> Since(Watch& w, std::string_view key) {
        std::vector<engine::GameObject*> out;
        const auto& q = w.pool->queues.at(std::string(key));
        std::size_t& seen = w.fronts[std::string(key)];
        for (std::size_t i = seen; i != q.front; i = (i + 1) % q.copies.size()) out.push_back(q.copies[i].get());
        seen = q.front;
        return out;
    }
};
