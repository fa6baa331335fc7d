#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "PlaneFixture.h"
#include "game/battle/KeyedPool.h"
#include "game/battle/Texts.h"
#include "game/menus/List.h"

// The planes' test battle with its login and fire stand-ins off, one plane's own pool and the
// plane placed at (0, -3), started. The pool comes first, so the plane finds it when it starts.
struct PooledPlane : PlaneEngine {
    game::GameManager* gm = nullptr;
    game::KeyedPool* pool = nullptr;
    engine::GameObject* plane = nullptr;
    game::PlaneHull* hull = nullptr;
    static constexpr engine::Vector3 kAt{0, -3, 0};

    // The copies a step handed out, by key, in the order they were handed out.
    using HandOuts = std::map<std::string, std::vector<engine::GameObject*>, std::less<>>;

    PooledPlane(std::string_view planeTemplate, std::string_view poolTemplate) {
        e().LoadSceneNow("planetest");
        e().Find("Login")->SetActive(false);
        pool = engine::Instantiate(e().assets().GetTemplate(std::string(poolTemplate))).GetComponent<game::KeyedPool>();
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
    // `steps` steps; the steps (counted from 1) in which the plane fired, and what each fired.
    std::vector<std::pair<int, HandOuts>> Volleys(int steps) {
        std::vector<std::pair<int, HandOuts>> out;
        for (int i = 1; i <= steps; ++i) {
            HandOuts taken = StepTaking();
            if (!taken.empty()) out.emplace_back(i, std::move(taken));
        }
        return out;
    }
    static std::size_t Count(const HandOuts& h) {
        std::size_t n = 0;
        for (const auto& [key, copies] : h) n += copies.size();
        return n;
    }

    // The lines the pool wrote for a key it does not hold.
    int UnknownKeyLines(std::string_view key) const {
        return LogLinesWith(std::string(game::battle::UnknownKeyLogStart) + std::string(key) +
                            std::string(game::battle::UnknownKeyLogEnd));
    }
    // The entry's name and the plane class its template carries, for a codex entry template.
    std::pair<std::string, std::string> CodexEntry(std::string_view codexTemplate) {
        engine::GameObject& entry = engine::Instantiate(e().assets().GetTemplate(std::string(codexTemplate)));
        const auto* list = entry.GetComponent<game::menus::List>();
        if (!list || !list->prefab) return {entry.name, ""};
        const auto* hull = engine::Instantiate(list->prefab, {2, -3, 0}, 0).GetComponent<game::PlaneHull>();
        return {entry.name, hull ? std::string(hull->typeName()) : ""};
    }
    // A child of the plane by its path of child indices.
    engine::Transform& Child(std::initializer_list<int> path) const {
        engine::Transform* t = &plane->transform();
        for (int i : path) t = &t->GetChild(i);
        return *t;
    }
    // The copies of a key that are active.
    int ActiveOf(std::string_view key) const {
        int n = 0;
        for (const auto& copy : pool->queues.at(std::string(key)).copies) n += copy->activeSelf() ? 1 : 0;
        return n;
    }
};

// The difference of two headings in degrees, in (-180, 180].
inline float HeadingDiff(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// A shot left `from` along its own heading, by at most `most` units.
inline void ExpectLeftAlongHeading(const engine::GameObject& shot, engine::Vector3 from, float most) {
    const engine::Transform& t = shot.transform();
    const engine::Vector3 d = t.position() - from;
    const engine::Vector3 up = t.up();
    const float along = d.x * up.x + d.y * up.y;
    EXPECT_NEAR(d.x - along * up.x, 0, 1e-4) << shot.name;
    EXPECT_NEAR(d.y - along * up.y, 0, 1e-4) << shot.name;
    EXPECT_GE(along, -1e-4) << shot.name;
    EXPECT_LE(along, most + 1e-4) << shot.name;
}
