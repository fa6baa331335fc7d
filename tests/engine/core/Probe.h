#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/time/Engine.h"

// A behaviour that writes every callback it gets into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Probe : public engine::Behaviour {
public:
    Journal* journal = nullptr;
    std::string id = "p";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (journal) journal->Add(id, what);
    }
};

// An engine whose probes write to one journal.
struct ProbeTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    engine::Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};

    Probe& Add(engine::GameObject& go, const std::string& id) {
        Probe& p = go.AddComponent<Probe>();
        p.journal = &journal;
        p.id = id;
        return p;
    }
};
