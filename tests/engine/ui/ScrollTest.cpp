#include <gtest/gtest.h>

#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// A 300 x 200 view in the middle of the screen (pixels 120..420 across, 380..580 down) over a
// content 600 tall: red on top, a button 250 pixels down, green at the bottom.
const char* kView = R"({"name": "View", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 200]},
        {"type": "Image", "color": [0, 0, 0, 0]},
        {"type": "ScrollRect", "content": "Canvas/View/Content", "wheelStep": 50}],
      "children": [{"name": "Content", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [300, 600]}],
        "children": [
          {"name": "Top", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
             "pivot": [0.5, 1], "sizeDelta": [300, 100]}, {"type": "Image", "color": "#ff0000", "raycastTarget": false}]},
          {"name": "Row", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
             "pivot": [0.5, 1], "anchoredPosition": [0, -250], "sizeDelta": [300, 100]},
             {"type": "Image", "color": "#0000ff"},
             {"type": "Button", "onClick": [{"target": "Manager", "type": "Counter", "method": "addhp"}]}]},
          {"name": "Bottom", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
             "pivot": [0.5, 0], "sizeDelta": [300, 100]}, {"type": "Image", "color": "#00ff00", "raycastTarget": false}]}]}]})";
const char* kManager = R"({"name": "Manager", "components": [{"type": "Counter"}]})";

struct Scroll : UiFixture {
    ScrollRect* view = nullptr;
    Counter* counter = nullptr;
    void SetUp() override {
        LoadCanvas(kView, kManager);
        view = engine->Find("Canvas/View")->GetComponent<ScrollRect>();
        counter = engine->Find("Manager")->GetComponent<Counter>();
        engine->Tick(0.02f);
    }
    // A turn of the wheel with the pointer at `at`, over the view unless given.
    void Wheel(float notches, Vector2 at = {270, 480}) {
        InputService::Get().PushPointer(0, PointerPhase::Move, at);
        InputService::Get().PushWheel(notches);
        engine->Tick(0.02f);
    }
    // A press, moves of `step` pixels a frame up the screen, and a release.
    void Drag(Vector2 from, float pixels, float step = 10) {
        auto& input = InputService::Get();
        input.PushPointer(0, PointerPhase::Down, from);
        engine->Tick(0.02f);
        const int steps = int(pixels / step);
        for (int i = 1; i <= steps; ++i) {
            input.PushPointer(0, PointerPhase::Move, {from.x, from.y + float(i) * step});
            engine->Tick(0.02f);
        }
        input.PushPointer(0, PointerPhase::Up, {from.x, from.y + pixels});
        engine->Tick(0.02f);
    }
};

TEST_F(Scroll, TheViewShowsAndHitsOnlyWhatLiesInsideIt) {
    EXPECT_EQ(Pixel(270, 390), 0xFFFF0000u) << "the content's top, inside the view";
    EXPECT_EQ(Pixel(270, 700), 0xFF000000u) << "the content below the view is not drawn";
    EXPECT_EQ(view->range(), 400);
    // The button lies at pixels 630..730, below the view: where it would be, nothing is hit.
    Tap({270, 960 - 680});
    EXPECT_EQ(counter->clicks, 0);
}

TEST_F(Scroll, TheWheelScrollsByItsStepWithinTheContent) {
    Wheel(-1);
    EXPECT_EQ(view->position(), 50) << "towards the user: further down";
    Wheel(-20);
    EXPECT_EQ(view->position(), 400) << "no further than the bottom";
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(270, 570), 0xFF00FF00u) << "the bottom shows at the view's foot";
    Wheel(3);
    EXPECT_EQ(view->position(), 250);
    Wheel(100);
    EXPECT_EQ(view->position(), 0);
    // Outside the view the wheel turns nothing.
    Wheel(-1, {270, 100});
    EXPECT_EQ(view->position(), 0);
}

TEST_F(Scroll, ADragMovesTheContentAndClicksNothingATapStillClicks) {
    Drag({270, 960 - 450}, 300);
    EXPECT_EQ(view->position(), 300) << "the content follows the finger";
    EXPECT_EQ(counter->clicks, 0);
    // The button now lies at pixels 330..430: a tap inside the view clicks it.
    Tap({270, 960 - 400});
    EXPECT_EQ(counter->clicks, 1);
    // A wobble shorter than the drag threshold is still a tap.
    Drag({270, 960 - 400}, UiSystem::kDragStart - 2, 2);
    EXPECT_EQ(counter->clicks, 2);
    EXPECT_EQ(view->position(), 300);
    // Dragging down past the top stops at the top.
    Drag({270, 960 - 400}, -500, -10);
    EXPECT_EQ(view->position(), 0);
}

TEST_F(Scroll, ADisabledButtonDrawsTintedAndTakesNoClick) {
    Wheel(-5);  // the button at pixels 380..480
    Button& button = *engine->Find("Canvas/View/Content/Row")->GetComponent<Button>();
    EXPECT_EQ(Pixel(270, 430), 0xFF0000FFu);
    button.interactable = false;
    engine->Tick(0.02f);
    const std::uint32_t dim = Pixel(270, 430);
    EXPECT_EQ(rendertest::Red(dim), 0);
    EXPECT_LT(rendertest::Blue(dim), 255) << "drawn multiplied by its disabled tint";
    EXPECT_GT(rendertest::Blue(dim), 0);
    Tap({270, 960 - 430});
    EXPECT_EQ(counter->clicks, 0);
}

}  // namespace
