#pragma once

#include "engine/input/InputService.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/render/RenderFixture.h"

namespace uitest {

// A press counter whose method a button calls by name.
class Counter : public engine::Behaviour {
public:
    int clicks = 0;
    void addhp() { ++clicks; }
    static void Reflect(engine::Reflection<Counter>& r) { r.method("addhp", &Counter::addhp); }
};

struct UiFixture : rendertest::RenderFixture {
    UiFixture() {
        engine::RegisterUiTypes(engine->registry());
        engine->registry().Add<Counter>();
    }
    // A scene with a camera and a canvas holding the given objects.
    void LoadCanvas(const std::string& children, const std::string& more = "") {
        LoadScene(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + children + "]}" +
                  (more.empty() ? "" : ", " + more));
    }
    // A press and a release at a screen point (origin bottom-left), one frame each.
    void Tap(engine::Vector2 down, engine::Vector2 up) {
        auto& input = engine::InputService::Get();
        input.PushPointer(0, engine::PointerPhase::Down, down);
        engine->Tick(0.02f);
        input.PushPointer(0, engine::PointerPhase::Up, up);
        engine->Tick(0.02f);
    }
    void Tap(engine::Vector2 at) { Tap(at, at); }
};

}  // namespace uitest
