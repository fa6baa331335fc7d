#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "PlaneFixture.h"
#include "engine/core/GameObject.h"
#include "game/battle/KeyedPool.h"

// The planes' test battle with one plane and its own pool, both made from their templates; the
// plane sits at (0, -3) and has started.
struct VolleyScene : PlaneEngine {
    game::GameManager* gm = nullptr;
    engine::GameObject* plane = nullptr;
    game::PlaneHull* hull = nullptr;
    game::KeyedPool* pool = nullptr;
    static constexpr engine::Vector3 kAt{0, -3, 0};

    // A copy the pool handed out, with the key it was asked for and where it stood then.
    struct Shot {
        std::string key;
        engine::GameObject* object;
        engine::Vector3 at;
        float heading;
        float x() const { return at.x; }
        float y() const { return at.y; }
        float angle() const { return heading; }
    };

    VolleyScene(std::string_view planeTemplate, std::string_view poolTemplate) {
        e().LoadSceneNow("planetest");
        e().Find("Login")->SetActive(false);
        pool = engine::Instantiate(e().assets().GetTemplate(std::string(poolTemplate))).GetComponent<game::KeyedPool>();
        plane = &engine::Instantiate(e().assets().GetTemplate(std::string(planeTemplate)), kAt, 0);
        hull = plane->GetComponent<game::PlaneHull>();
        Step();
        gm = &game::GameManager::GetInstance();
        Fired();
        e().log().Clear();
    }

    // Sets the shared state and lets one frame copy it into the plane.
    void Battle(int level, bool fire, bool max = false) {
        gm->LEVEL = level;
        gm->FIRE = fire;
        gm->MAX = max;
        Step();
    }
    // One contact: the object touches the plane for one step and is gone again.
    void Touch(std::string_view tag) {
        engine::GameObject& go = Touching(tag, plane->transform().position());
        Step();
        engine::Destroy(go);
    }

    // The copies handed out since the last call, key by key, each key's in hand-out order
    // (fewer than a key's copies between two calls), as they stand when this is called.
    std::vector<Shot> Fired() {
        std::vector<Shot> out;
        for (auto& [key, q] : pool->queues) {
            std::size_t& seen = front_[key];
            for (std::size_t i = seen; i != q.front; i = (i + 1) % q.copies.size())
                out.push_back({key, q.copies[i].get(), q.copies[i]->transform().position(),
                               q.copies[i]->transform().rotation()});
            seen = q.front;
        }
        return out;
    }
    // Steps until something is fired (at most `limit` steps); the steps taken and what was fired.
    std::pair<int, std::vector<Shot>> NextVolley(int limit) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (auto shots = Fired(); !shots.empty()) return {i, shots};
        }
        return {0, {}};
    }
    // The steps (from 1) over `steps` steps in which something was fired, and how many each.
    std::vector<std::pair<int, int>> VolleySteps(int steps) {
        std::vector<std::pair<int, int>> out;
        for (int i = 1; i <= steps; ++i) {
            Step();
            if (auto n = Fired().size()) out.push_back({i, int(n)});
        }
        return out;
    }
    // A fire point's world position: child `index` of the holder at `path` under the plane.
    engine::Vector3 FirePointAt(std::string_view path, int index) const {
        return plane->transform().Find(path)->GetChild(index).position();
    }
    std::vector<engine::GameObject*> Active(std::string_view key) const {
        std::vector<engine::GameObject*> out;
        for (auto& c : pool->queues.at(std::string(key)).copies)
            if (c->activeSelf()) out.push_back(c.get());
        return out;
    }

private:
    std::map<std::string, std::size_t, std::less<>> front_;
};
