#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "PlaneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/KeyedPool.h"
#include "game/battle/Texts.h"

// The planes' test battle with one plane's own pool and the plane, both from their templates
// (the pool first, so the plane finds it when it starts); the plane sits at (0, -3) and has started.
struct PlaneWithPool : PlaneEngine {
    game::GameManager* gm = nullptr;
    game::KeyedPool* pool = nullptr;
    engine::GameObject* plane = nullptr;
    game::PlaneHull* hull = nullptr;
    static constexpr engine::Vector3 kAt{0, -3, 0};

    // Copies handed out, by key, each key's in hand-out order.
    using HandOuts = std::map<std::string, std::vector<engine::GameObject*>, std::less<>>;

    PlaneWithPool(std::string_view planeTemplate, std::string_view poolTemplate, bool poolFirst = true) {
        e().LoadSceneNow("planetest");
        e().Find("Login")->SetActive(false);
        if (poolFirst) MakePool(poolTemplate);
        plane = &engine::Instantiate(e().assets().GetTemplate(std::string(planeTemplate)), kAt, 0);
        hull = plane->GetComponent<game::PlaneHull>();
        if (!poolFirst) MakePool(poolTemplate);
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

    // One contact: the object touches the plane for one step and is gone again.
    void Touch(std::string_view tag, int hit = 0) {
        engine::GameObject& go = Touching(tag, plane->transform().position(), hit);
        Step();
        engine::Destroy(go);
    }

    // One step; what it handed out (fewer copies of a key than the key holds).
    HandOuts StepTaking() {
        std::map<std::string, std::size_t, std::less<>> fronts;
        for (const auto& [key, q] : pool->queues) fronts[key] = q.front;
        Step();
        HandOuts out;
        for (const auto& [key, q] : pool->queues)
            for (std::size_t i = fronts[key]; i != q.front; i = (i + 1) % q.copies.size())
                out[key].push_back(&*q.copies[i]);
        return out;
    }
    // `steps` steps; the steps (counted from 1) that handed something out, and what.
    std::vector<std::pair<int, HandOuts>> Taking(int steps) {
        std::vector<std::pair<int, HandOuts>> out;
        for (int i = 1; i <= steps; ++i) {
            HandOuts taken = StepTaking();
            if (!taken.empty()) out.emplace_back(i, std::move(taken));
        }
        return out;
    }
    // The step numbers alone.
    static std::vector<int> StepsOf(const std::vector<std::pair<int, HandOuts>>& taken) {
        std::vector<int> out;
        for (const auto& [step, h] : taken) out.push_back(step);
        return out;
    }

    // The next copy a key will hand out.
    engine::GameObject& NextOf(std::string_view key) const {
        const auto& q = pool->queues.at(std::string(key));
        return *q.copies[q.front];
    }
    int ActiveOf(std::string_view key) const {
        int n = 0;
        for (const auto& copy : pool->queues.at(std::string(key)).copies) n += copy->activeSelf() ? 1 : 0;
        return n;
    }

    // A child of the plane by its path of child indices.
    engine::Transform& Child(std::initializer_list<int> path) const {
        engine::Transform* t = &plane->transform();
        for (int i : path) t = &t->GetChild(i);
        return *t;
    }

    // A trigger box with a tag on a layer, `size` wide and high, centred at `at`.
    engine::GameObject& Box(std::string_view tag, engine::Vector3 at, engine::Vector2 size, int layer = 0) {
        engine::GameObject& go = e().CreateGameObject(std::string(tag));
        go.tag = std::string(tag);
        go.layer = layer;
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = size;
        return go;
    }

private:
    void MakePool(std::string_view poolTemplate) {
        pool = engine::Instantiate(e().assets().GetTemplate(std::string(poolTemplate))).GetComponent<game::KeyedPool>();
    }
};

// A heading in degrees, in (-180, 180].
inline float Heading(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
