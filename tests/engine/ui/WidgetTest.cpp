/*
 * Exercises buttons, texts, input fields and stacked canvases from the outside: a scene is loaded
 * from JSON, pointer or text events are pushed into InputService, frames are ticked, and counters,
 * component fields or pixels are checked. Input takes effect in a tick, so a push is followed by
 * one before anything is read. Tap and Raycast points count from the bottom-left while Pixel
 * counts rows from the top; the middle, (270, 480), is the same point in both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

using Widgets = UiFixture;

// A 200 x 80 button in the middle of the screen calling Manager's Counter.addhp, and a
// panel that can be shown over it.
const char* kButton = R"({"name": "Play", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 80]},
        {"type": "Image", "color": "#3366ff"},
        {"type": "Button", "onClick": [{"target": "Manager", "type": "Counter", "method": "addhp"}]}],
      "children": [{"name": "Label", "components": [{"type": "Text", "text": "开始", "raycastTarget": true}]}]},
    {"name": "Popup", "active": false, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": "#00000080"}]})";
// The object that the onClick entries name as their target; it has to be in the scene, since a
// listener whose target cannot be found fails the load.
const char* kManager = R"({"name": "Manager", "components": [{"type": "Counter"}]})";

}  // namespace

TEST_F(Widgets, APressAndReleaseOnAButtonCallsItsMethodByName) {
    LoadCanvas(kButton, kManager);
    Counter& counter = *engine->Find("Manager")->GetComponent<Counter>();
    Button& button = *engine->Find("Canvas/Play")->GetComponent<Button>();

    // The label is a raycast target drawn over the button, so a press in the middle can meet the
    // label first and still has to reach the Button on its parent.
    Tap({270, 480});
    EXPECT_EQ(counter.clicks, 1);
    Tap({360, 515});  // near the corner, on the label's side of the hierarchy
    EXPECT_EQ(counter.clicks, 2);

    struct Miss {
        const char* why;
        Vector2 down, up;
    };
    // The button spans x 170 to 370 and y 440 to 520. A click needs both the press and the release
    // on it, so a point at y 700 at either end leaves the count at 2.
    const Miss misses[] = {
        {"outside", {50, 50}, {50, 50}},
        {"released outside", {270, 480}, {270, 700}},
        {"pressed outside", {270, 700}, {270, 480}},
    };
    for (const auto& m : misses) {
        Tap(m.down, m.up);
        EXPECT_EQ(counter.clicks, 2) << m.why;
    }

    GameObject& popup = engine->Find("Canvas")->transform().Find("Popup")->gameObject();
    popup.SetActive(true);  // covers the button
    // The popup has no button of its own, yet as the topmost image it takes the press, which must
    // not fall through to the button beneath.
    Tap({270, 480});
    EXPECT_EQ(counter.clicks, 2);
    popup.SetActive(false);

    // Being not interactable stops both ways in, the pointer and a direct call of Click(), so the
    // count stays at 2 through both.
    button.interactable = false;
    Tap({270, 480});
    button.Click();
    EXPECT_EQ(counter.clicks, 2);
    button.interactable = true;
    button.Click();
    EXPECT_EQ(counter.clicks, 3);
}

TEST_F(Widgets, AClickOnAGoneTargetLogsAndTheNextListenerStillRuns) {
    LoadCanvas(R"({"name": "B", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
                  {"target": "Gone", "type": "Counter", "method": "addhp"},
                  {"target": "Manager", "type": "Counter", "method": "addhp"}]}]})",
               std::string(kManager) + R"(, {"name": "Gone", "components": [{"type": "Counter"}]})");
    // Gone has to exist while the scene loads, because a missing target is an error there, so it
    // is destroyed only afterwards. The tick lets the destruction take effect before the click.
    Destroy(*engine->Find("Gone"));
    engine->Tick(0.02f);
    engine->Find("Canvas/B")->GetComponent<Button>()->Click();
    EXPECT_EQ(engine->Find("Manager")->GetComponent<Counter>()->clicks, 1);
    EXPECT_TRUE(engine->log().Contains("onClick"));
}

TEST_F(Widgets, UnknownListenerTypesAndMethodsFailTheLoad) {
    struct Bad {
        const char* listener;
        const char* says;
    };
    // One case each for an unknown type, an unknown method, a missing target and a field that does
    // not belong. The 0 in "onClick/0" is the listener's index in the list; `says` need only
    // appear somewhere in the message.
    const Bad cases[] = {
        {R"({"target": "Manager", "type": "Nope", "method": "addhp"})", "onClick/0: unknown component type 'Nope'"},
        {R"({"target": "Manager", "type": "Counter", "method": "nope"})", "onClick/0: Counter has no method 'nope'"},
        {R"({"target": "Nowhere", "type": "Counter", "method": "addhp"})", "'Nowhere'"},
        {R"({"target": "Manager", "type": "Counter", "method": "addhp", "extra": 1})", "onClick/0/extra"},
    };
    for (const auto& c : cases) {
        try {
            LoadCanvas(
                std::string(R"({"name": "B", "components": [{"type": "Button", "onClick": [)") + c.listener + "]}]}",
                kManager);
            // Reached only if the load did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "loaded " << c.listener;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(Widgets, TextDrawsChineseInsideItsRectangleByAlignment) {
    LoadCanvas(R"({"name": "T", "components": [{"type": "RectTransform", "sizeDelta": [400, 100]},
                  {"type": "Text", "text": "<b>战斗</b>开始", "fontSize": 40, "color": "#ffffff"}]})");
    Text& text = *engine->Find("Canvas/T")->GetComponent<Text>();
    // The rectangle spans x 70..470 and y 430..530 in output pixels.
    auto inkRange = [&] {
        // `first` starts past the right edge and `last` before the left one, so any ink replaces
        // both. The scan covers the full width of the canvas, so glyphs spilling out of the
        // rectangle sideways would show in the range.
        int first = 540, last = -1, count = 0;
        for (int y = 380; y < 580; ++y)
            for (int x = 0; x < 540; ++x)
                if (rendertest::Red(Pixel(x, y)) > 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                    ++count;
                }
        return std::make_tuple(first, last, count);
    };
    engine->Tick(0.02f);
    auto [l1, r1, n1] = inkRange();
    EXPECT_GT(n1, 300);
    EXPECT_GE(l1, 70);
    EXPECT_LT(l1, 80);
    text.alignment = TextAnchor::MiddleRight;
    engine->Tick(0.02f);
    auto [l2, r2, n2] = inkRange();
    EXPECT_GT(r2, 460);
    EXPECT_LE(r2, 470);
    EXPECT_GT(l2, l1 + 100);
    // The same glyphs are drawn at either alignment, so the amount of ink may differ by a tenth at
    // most; a larger change would mean that some were cut off or lost.
    EXPECT_NEAR(n2, n1, n1 / 10);
}

// Text placed between pixels (a centred label of odd height, a panel moved by a fraction) is
// drawn texel for texel at one whole-pixel offset, as the window draws it: no row or column of
// the glyphs is doubled, dropped or split between two texel rows.
TEST_F(Widgets, TextBetweenPixelsIsDrawnTexelForTexel) {
    const char* kLabel = "Stamina Settings Warehouse";
    // Quarter steps on both axes give 16 placements. The rectangle's odd sides, 441 and 67, put
    // its edges on half pixels even when the shift is 0.
    const float shifts[] = {0, 0.25f, 0.5f, 0.75f};
    for (float sx : shifts) {
        for (float sy : shifts) {
            SCOPED_TRACE(testing::Message() << "shift " << sx << ", " << sy);
            LoadCanvas(R"({"name": "T", "components": [{"type": "RectTransform", "sizeDelta": [441, 67], )"
                       R"("anchoredPosition": [)" +
                       std::to_string(sx) + ", " + std::to_string(sy) + R"(]},
                         {"type": "Text", "text": ")" +
                       std::string(kLabel) + R"(", "fontSize": 30,
                          "alignment": "MiddleCenter", "color": "#ffffff"}]})");
            engine->Tick(0.02f);
            // The same label is rendered directly with the size, width and alignment given in the
            // scene, as the reference for what should reach the screen.
            auto glyphs = RenderText(Graphics::Get().fonts(),
                                     {kLabel, {{1, 1, 1, 1}, false, 30}, TextAnchor::MiddleCenter, 441, true});
            ASSERT_TRUE(glyphs);
            // White on black: each pixel's red is the coverage of the texel drawn there.
            auto matchesAt = [&](int ox, int oy) {
                // Two pixels around the picture are compared as well and have to be black, so a
                // doubled row or column at an edge fails the match too.
                for (int y = -2; y < glyphs->height + 2; ++y)
                    for (int x = -2; x < glyphs->width + 2; ++x) {
                        const bool inside = x >= 0 && y >= 0 && x < glyphs->width && y < glyphs->height;
                        const int want = inside ? int(glyphs->At(x, y) >> 24) : 0;
                        if (rendertest::Red(Pixel(ox + x, oy + y)) != want) return false;
                    }
                return true;
            };
            // The picture's top-left corner lands within a pixel of where the layout puts it.
            const float left = 270 + sx - 441 / 2.0f + float(441 - glyphs->width) / 2.0f;
            // Pixel rows count downwards, so moving up by sy is subtracted. The last term centres
            // the picture in the rectangle: one 401 wide with no shift would start at x 270 -
            // 220.5 + 20 = 69.5.
            const float top = 480 - sy - 67 / 2.0f + float(67 - glyphs->height) / 2.0f;
            int found = 0;
            // The rounding is left open: the nine whole-pixel offsets around the computed corner
            // are tried, 68 to 70 across in that example. Exactly one has to match; none would
            // mean the glyphs were resampled or placed elsewhere.
            for (int oy = int(std::floor(top)) - 1; oy <= int(std::floor(top)) + 1; ++oy)
                for (int ox = int(std::floor(left)) - 1; ox <= int(std::floor(left)) + 1; ++ox)
                    found += matchesAt(ox, oy);
            EXPECT_EQ(found, 1);
        }
    }
}

TEST_F(Widgets, InputFieldsTakeTypedTextWhileFocused) {
    LoadCanvas(R"({"name": "Name", "components": [
                    {"type": "RectTransform", "sizeDelta": [300, 60]}, {"type": "Image", "color": "#202020"},
                    {"type": "InputField", "characterLimit": 4, "textComponent": "Canvas/Name/Shown"}],
                  "children": [{"name": "Shown", "components": [{"type": "Text", "raycastTarget": false}]}]})");
    InputField& field = *engine->Find("Canvas/Name")->GetComponent<InputField>();
    Text& shown = *engine->Find("Canvas/Name/Shown")->GetComponent<Text>();
    auto& input = InputService::Get();

    // Text typed while no field has the focus is dropped and not kept for later: after the tap
    // below, the field holds only what is typed from then on.
    input.PushText("ignored");
    engine->Tick(0.02f);
    EXPECT_EQ(field.text, "");

    Tap({270, 480});
    ASSERT_TRUE(field.isFocused());
    input.PushText("a<b>");
    engine->Tick(0.02f);
    EXPECT_EQ(field.text, "a<b>");
    // One more frame before the shown text is read, so the check does not depend on the label
    // being updated in the very frame of the typing.
    engine->Tick(0.02f);
    EXPECT_EQ(shown.text, "a<b>|");
    // With rich text left on, the typed "<b>" could be taken for a tag and vanish from the
    // display.
    EXPECT_FALSE(shown.supportRichText);

    input.PushText("\b\b\b中文x");  // back to "a", then up to the limit of four characters
    engine->Tick(0.02f);
    // The limit counts characters, not bytes: this text is four characters but eight bytes in
    // UTF-8.
    EXPECT_EQ(field.text, "a中文x");
    // The backspaces remove x and 文 whole, y is added, and the control character and the byte that
    // is not valid UTF-8 are ignored.
    input.PushText("\b\by\x01\xff");
    engine->Tick(0.02f);
    EXPECT_EQ(field.text, "a中y");

    field.contentType = InputContentType::Password;
    engine->Tick(0.02f);
    // One star per character, three here, with the caret after them; only the display is masked,
    // and `text` keeps what was typed.
    EXPECT_EQ(shown.text, "***|");

    // A newline ends the editing and is not stored, so the z typed after it goes nowhere.
    input.PushText("\n");
    engine->Tick(0.02f);
    EXPECT_FALSE(field.isFocused());
    input.PushText("z");
    engine->Tick(0.02f);
    EXPECT_EQ(field.text, "a中y");

    Tap({270, 480});
    EXPECT_TRUE(field.isFocused());
    Tap({20, 20});  // a press elsewhere ends editing
    EXPECT_FALSE(field.isFocused());
}

TEST_F(Widgets, FocusMovesFromOneFieldToTheNext) {
    auto field = [](const char* name, int y) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform",
                 "anchoredPosition": [0, )" +
               std::to_string(y) + R"(], "sizeDelta": [300, 60]},
                 {"type": "Image"}, {"type": "InputField"}]})";
    };
    LoadCanvas(field("User", 100) + ", " + field("Password", -100));
    InputField& user = *engine->Find("Canvas/User")->GetComponent<InputField>();
    InputField& password = *engine->Find("Canvas/Password")->GetComponent<InputField>();
    Tap({270, 580});
    InputService::Get().PushText("me");
    engine->Tick(0.02f);
    // The fields' centres are at 480 + 100 = 580 and 480 - 100 = 380. This one tap has to end the
    // editing of the first and begin that of the second.
    Tap({270, 380});
    EXPECT_FALSE(user.isFocused());
    EXPECT_TRUE(password.isFocused());
    InputService::Get().PushText("pw");
    engine->Tick(0.02f);
    EXPECT_EQ(user.text, "me");
    EXPECT_EQ(password.text, "pw");
}

TEST_F(Widgets, TheCanvasDrawnOnTopTakesThePress) {
    auto canvas = [](const char* name, int order, const char* colour) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Canvas", "sortingOrder": )" +
               std::to_string(order) + R"(}], "children": [{"name": "I", "components": [{"type": "Image", "color": ")" +
               colour + R"("}]}]})";
    };
    struct Case {
        int firstOrder, secondOrder;
        const char* top;
        std::uint32_t colour;
    };
    // With equal orders the canvas later in the scene, B, is on top; otherwise the higher
    // sortingOrder wins, so A with 1 covers B although it comes first.
    const Case cases[] = {{0, 0, "B", 0xFF00FF00u}, {1, 0, "A", 0xFFFF0000u}, {0, 1, "B", 0xFF00FF00u}};
    for (const auto& c : cases) {
        LoadScene(canvas("A", c.firstOrder, "#ff0000") + ", " + canvas("B", c.secondOrder, "#00ff00"));
        engine->Tick(0.02f);
        EXPECT_EQ(Pixel(270, 480), c.colour);
        // The hit is the image I, and its parent is the canvas. Checking it beside the pixel makes
        // sure that the canvas seen on top is also the one that takes the press.
        EXPECT_EQ(UiSystem::Raycast({270, 480})->transform().parent()->gameObject().name, c.top);
    }
}
