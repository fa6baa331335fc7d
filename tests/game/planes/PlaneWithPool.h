#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PlaneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/KeyedPool.h"
#include "game/battle/Texts.h"
#include "tests/game/Angles.h"

// The planes' test battle with one plane's own pool and the plane, both from their templates
// (the pool first, so the plane finds it when it starts); the plane sits at (0, -3) and has started.
struct PlaneWithPool : PlaneScene {
    game::KeyedPool* pool = nullptr;

    // Copies handed out, by key, each key's in hand-out order.
    using HandOuts = std::map<std::string, std::vector<engine::GameObject*>, std::less<>>;

    PlaneWithPool(std::string_view planeTemplate, std::string_view poolTemplate, bool poolFirst = true)
        : PlaneScene(Unbuilt{}) {
        Open();
        if (poolFirst) MakePool(poolTemplate);
        Place(planeTemplate);
        if (!poolFirst) MakePool(poolTemplate);
        Begin();
        Mark(fired_);
    }

    // One step; what it handed out (fewer copies of a key than the key holds).
    HandOuts StepTaking() {
        Fronts fronts;
        Mark(fronts);
        Step();
        HandOuts out;
        HandedOutSince(fronts, [&](const std::string& key, engine::GameObject& copy) { out[key].push_back(&copy); });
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
    // The copies handed out, over all keys.
    static std::size_t Count(const HandOuts& h) {
        std::size_t n = 0;
        for (const auto& [key, copies] : h) n += copies.size();
        return n;
    }

    // A copy the pool handed out, with the key it was asked for and where it stood when read.
    struct FiredShot {
        std::string key;
        engine::GameObject* object;
        engine::Vector3 at;
        float heading;
        float x() const { return at.x; }
        float y() const { return at.y; }
        float angle() const { return heading; }
    };
    // The copies handed out since the last call (or since the plane started), key by key, each
    // key's in hand-out order (fewer than a key's copies between two calls), read now.
    std::vector<FiredShot> Fired() {
        std::vector<FiredShot> out;
        HandedOutSince(fired_, [&](const std::string& key, engine::GameObject& copy) {
            out.push_back({key, &copy, copy.transform().position(), copy.transform().rotation()});
        });
        return out;
    }
    // Steps until something is fired (at most `limit` steps); the steps taken and what was fired.
    std::pair<int, std::vector<FiredShot>> NextVolley(int limit) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (auto shots = Fired(); !shots.empty()) return {i, shots};
        }
        return {0, {}};
    }

    // The lines the pool wrote for a key it does not hold.
    int UnknownKeyLines(std::string_view key) const {
        return LogLinesWith(std::string(game::battle::UnknownKeyLogStart) + std::string(key) +
                            std::string(game::battle::UnknownKeyLogEnd));
    }

    // The next copy a key will hand out.
    engine::GameObject& NextOf(std::string_view key) const {
        const auto& q = pool->queues.at(std::string(key));
        return *q.copies[q.front];
    }
    int ActiveOf(std::string_view key) const { return ActiveCopies(*pool, key); }

    // A child of the plane by its path of child indices.
    engine::Transform& Child(std::initializer_list<int> path) const {
        engine::Transform* t = &plane->transform();
        for (int i : path) t = &t->GetChild(i);
        return *t;
    }
    // A fire point's world position: child `index` of the holder at `path` under the plane.
    engine::Vector3 FirePointAt(std::string_view path, int index) const {
        return plane->transform().Find(path)->GetChild(index).position();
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
    using Fronts = std::map<std::string, std::size_t, std::less<>>;
    Fronts fired_;

    void MakePool(std::string_view poolTemplate) {
        pool = engine::Instantiate(e().assets().GetTemplate(std::string(poolTemplate))).GetComponent<game::KeyedPool>();
    }
    // Where each key's hand-outs stand now.
    void Mark(Fronts& fronts) const {
        for (const auto& [key, q] : pool->queues) fronts[key] = q.front;
    }
    // Calls fn(key, copy) for each copy handed out since `fronts` stood, and moves `fronts` on.
    template <class Fn>
    void HandedOutSince(Fronts& fronts, Fn&& fn) const {
        for (const auto& [key, q] : pool->queues) {
            std::size_t& seen = fronts[key];
            for (std::size_t i = seen; i != q.front; i = (i + 1) % q.copies.size()) fn(key, *q.copies[i]);
            seen = q.front;
        }
    }
};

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
