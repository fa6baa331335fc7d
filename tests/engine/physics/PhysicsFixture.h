/*
 * Turns contact callbacks into short strings, so that a physics test can compare the events of a
 * step with a literal. Recorders write into the Journal of their PhysicsTest; Step ticks the
 * engine, then returns the recorded text and empties the journal. Whatever is recorded between two
 * steps therefore shows up in the text of the later one.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Engine.h"

namespace physicstest {

using namespace engine;

// Contact callbacks as text: "A+B" A entered B, "A=B" stay, "A-B" exit, "A*B" collision enter.
struct Journal {
    std::vector<std::string> lines;
    // Entries keep the order of the callbacks and are joined by single spaces, as in "A+B B+A". An
    // empty result means that nothing was recorded since the last call.
    std::string Take() {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        lines.clear();
        return out;
    }
};

class Recorder : public Behaviour {
public:
    Journal* journal = nullptr;
    std::string label;  // defaults to the object's name
    // Runs after the entry is written, and also when there is no journal.
    std::function<void(char, Collider2D&)> onContact;
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& o) override { Note('+', o); }
    void OnTriggerStay2D(Collider2D& o) override { Note('=', o); }
    void OnTriggerExit2D(Collider2D& o) override { Note('-', o); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lastCollision = c;
        Note('*', *c.collider);
    }

private:
    // The label replaces only this object's own name; the other side appears under its object
    // name. With the label "hit" on A, entering B gives "hit+B".
    void Note(char kind, Collider2D& other) {
        if (journal)
            journal->lines.push_back((label.empty() ? gameObject().name : label) + kind + other.gameObject().name);
        if (onContact) onContact(kind, other);
    }
};

struct PhysicsTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown may still report
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};

    GameObject& Object(const std::string& name, Vector2 pos, Transform* parent = nullptr) {
        GameObject& go = engine.CreateGameObject(name, parent);
        // Set after parenting, so that the parent is already in place when the position is
        // applied.
        go.transform().SetPosition({pos.x, pos.y, 0});
        return go;
    }
    // A trigger unless told otherwise, since most contact texts here are about "+" and "-"; pass
    // false for a solid box.
    BoxCollider2D& Box(GameObject& go, Vector2 size, bool trigger = true) {
        auto& c = go.AddComponent<BoxCollider2D>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    CircleCollider2D& Circle(GameObject& go, float radius, bool trigger = true) {
        auto& c = go.AddComponent<CircleCollider2D>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    Recorder& Record(GameObject& go) {
        auto& r = go.AddComponent<Recorder>();
        r.journal = &journal;
        return r;
    }
    // A recorded object with a trigger box.
    GameObject& BoxAt(const std::string& name, Vector2 pos, Vector2 size = {1, 1}) {
        GameObject& go = Object(name, pos);
        Box(go, size);
        Record(go);
        return go;
    }
    GameObject& CircleAt(const std::string& name, Vector2 pos, float radius = 0.25f) {
        GameObject& go = Object(name, pos);
        Circle(go, radius);
        Record(go);
        return go;
    }
    std::string Step(float dt = 0.02f) {
        engine.Tick(dt);
        return journal.Take();
    }
};

}  // namespace physicstest
