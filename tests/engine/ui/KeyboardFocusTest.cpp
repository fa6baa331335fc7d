/*
 * Drives the UI's keyboard focus through a running engine: keys go into InputService, a frame is
 * ticked, and the focused object, the click counters, the input field or the drawn pixels are read
 * back. Focus loads a canvas whose buttons call counters named after them, so a press can be told
 * from a mere move by the count. FocusInAView reuses the same helpers on a layout with a scroll
 * view. While no focus is shown, the next menu key only brings it up, so the tests spend one key
 * before they move or press.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/DirectionalFinger.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// A button of 150 x 80 at an offset from the screen's centre, calling the counter named after it.
std::string ButtonAt(const std::string& name, int x, int y, const std::string& more = "") {
    // `more` is spliced in just before "onClick", so it has to consist of whole fields and end in
    // a comma, as `"interactable": false, ` does.
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) +
           R"(], "sizeDelta": [150, 80]}, {"type": "Image", "color": "#3366ff"},
        {"type": "Button", )" +
           more + R"("onClick": [{"target": "Count)" + name + R"(", "type": "Counter", "method": "addhp"}]}]})";
}

// The "Count" prefix plus the button's name is the same string ButtonAt writes as its click
// target, and clicks() looks it up again; the three have to change together.
std::string CounterFor(const std::string& name) {
    return R"({"name": "Count)" + name + R"(", "components": [{"type": "Counter"}]})";
}

// Two rows of two, a wide button below, a field at the bottom; one button that cannot be pressed
// and one off the screen. Reading order: TL, TR, BL, BR, Wide, Code.
struct Focus : UiFixture {
    // The counters for both layouts are loaded whichever one is used, as root objects beside the
    // canvas. A scene whose onClick names a missing target fails to load, so a new button needs
    // its name in this list. The tick at the end runs one frame before the first key.
    explicit Focus(const std::string& layout) {
        std::string counters;
        for (const char* n : {"TL", "TR", "BL", "BR", "Off", "Far", "Wide", "OK", "A", "B", "C", "D", "Above", "Below"})
            counters += (counters.empty() ? "" : ", ") + CounterFor(n);
        LoadCanvas(layout, counters);
        engine->Tick(0.02f);
    }
    Focus() : Focus(Layout()) {}
    static std::string Layout() {
        // Positions count from the canvas centre with y upwards. Off lies above the top row but
        // cannot be pressed; Far has its centre at 480 + 600 = 1080, past the screen's height of
        // 960.
        std::string buttons = ButtonAt("TL", -100, 200) + ", " + ButtonAt("TR", 100, 200) + ", " +
                              ButtonAt("BL", -100, 50) + ", " + ButtonAt("BR", 100, 50) + ", " +
                              ButtonAt("Off", 0, 350, R"("interactable": false, )") + ", " + ButtonAt("Far", 0, 600);
        // Popup starts inactive and its anchors stretch it over the whole canvas, so once shown it
        // covers the other elements, leaving its own OK on top.
        buttons += R"(, {"name": "Wide", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, -150], "sizeDelta": [400, 80]}, {"type": "Image"},
            {"type": "Button", "onClick": [{"target": "CountWide", "type": "Counter", "method": "addhp"}]}]},
          {"name": "Code", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [300, 60]}, {"type": "Image"},
            {"type": "InputField", "textComponent": "Canvas/Code/Shown"}],
           "children": [{"name": "Shown", "components": [{"type": "Text", "raycastTarget": false}]}]},
          {"name": "Popup", "active": false, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": "#000000c0"}],
           "children": [)" +
                   ButtonAt("OK", 0, 0) + "]}";
        return buttons;
    }
    // The press and the release get a frame each, so a second call with the same key is a new
    // press and not one still held.
    void Key(KeyCode key) {
        InputService::Get().PushKey(key, true);
        engine->Tick(0.02f);
        InputService::Get().PushKey(key, false);
        engine->Tick(0.02f);
    }
    // No focus reads as an empty string, which the tests compare with "".
    std::string focused() {
        GameObject* f = UiSystem::Get().keyboardFocus();
        return f ? f->name : "";
    }
    int clicks(const std::string& name) { return engine->Find("Count" + name)->GetComponent<Counter>()->clicks; }
    InputField& code() { return *engine->Find("Canvas/Code")->GetComponent<InputField>(); }
};

TEST_F(Focus, TheFirstKeyShowsTheFocusInReadingOrderAndReturnPressesIt) {
    EXPECT_EQ(focused(), "");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(focused(), "TL") << "the first key only shows the focus";
    EXPECT_EQ(clicks("TL"), 0);
    Key(KeyCode::Return);
    EXPECT_EQ(clicks("TL"), 1);
    EXPECT_EQ(focused(), "TL");
}

TEST_F(Focus, ArrowsGoToTheNearestElementThatWayAndStopAtTheLast) {
    Key(KeyCode::Return);  // shows the focus on TL, presses nothing
    EXPECT_EQ(clicks("TL"), 0);
    struct Move {
        KeyCode key;
        const char* to;
    };
    // Each move starts where the one before it ended, so the order matters. Going up from Wide at
    // (0, -150), BL and BR are equally far, 100 to the side and 200 up, and BL, the earlier in
    // reading order, is expected. Left from Wide also reaches BL, though it lies diagonally. On
    // Code the W still steers, since the field has the focus but has not been opened for typing.
    const Move moves[] = {
        {KeyCode::UpArrow, "TL"},  // the button that cannot be pressed and the one off the screen are skipped
        {KeyCode::LeftArrow, "TL"},   {KeyCode::RightArrow, "TR"},  {KeyCode::DownArrow, "BR"},
        {KeyCode::DownArrow, "Wide"}, {KeyCode::UpArrow, "BL"},     {KeyCode::RightArrow, "BR"},
        {KeyCode::DownArrow, "Wide"}, {KeyCode::DownArrow, "Code"}, {KeyCode::DownArrow, "Code"},
        {KeyCode::W, "Wide"},         {KeyCode::A, "BL"},           {KeyCode::W, "TL"},
        {KeyCode::D, "TR"},           {KeyCode::S, "BR"},
    };
    for (const Move& m : moves) {
        Key(m.key);
        EXPECT_EQ(focused(), m.to) << NameOf(m.key);
    }
    // Moving the focus must not press what it passes over.
    for (const char* n : {"TL", "TR", "BL", "BR", "Wide"}) EXPECT_EQ(clicks(n), 0) << n;
}

TEST_F(Focus, ReturnOpensAFieldWhoseTypingKeepsTheLettersAndAnArrowLeavesIt) {
    // The first key shows the focus on TL, the next three go to BL, Wide and Code.
    for (int i = 0; i < 4; ++i) Key(KeyCode::DownArrow);
    ASSERT_EQ(focused(), "Code");
    Key(KeyCode::Return);
    ASSERT_TRUE(code().isFocused());
    // As the window passes typing on: the letter's key and its text.
    auto& input = InputService::Get();
    // W is also the key for up, so while the field is open it must only type; had it steered as
    // well, the focus would have left Code for Wide.
    input.PushKey(KeyCode::W, true);
    input.PushText("w");
    engine->Tick(0.02f);
    input.PushKey(KeyCode::W, false);
    // Return arrives as a key and as a newline in the same frame. The newline ends the typing, and
    // the key must not then count as a press on the focused field, which would open it again.
    input.PushKey(KeyCode::Return, true);
    input.PushText("\n");
    engine->Tick(0.02f);
    input.PushKey(KeyCode::Return, false);
    engine->Tick(0.02f);
    EXPECT_EQ(code().text, "w");
    EXPECT_FALSE(code().isFocused()) << "Return ends the typing and opens nothing again";
    EXPECT_EQ(focused(), "Code");
    Key(KeyCode::Return);
    ASSERT_TRUE(code().isFocused());
    Key(KeyCode::UpArrow);
    EXPECT_EQ(focused(), "Wide");
    EXPECT_FALSE(code().isFocused());
}

TEST_F(Focus, APressOfThePointerHidesTheFocus) {
    Key(KeyCode::DownArrow);
    Key(KeyCode::RightArrow);
    ASSERT_EQ(focused(), "TR");
    // This point, near the bottom-left corner, lies on none of the elements, so the press itself
    // is what hides the focus.
    Tap({20, 20});
    EXPECT_EQ(focused(), "");
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(focused(), "TL") << "shown again where it starts";
}

TEST_F(Focus, APopupTakesTheFocusAndGivesItBack) {
    Key(KeyCode::DownArrow);
    Key(KeyCode::RightArrow);
    Key(KeyCode::DownArrow);
    ASSERT_EQ(focused(), "BR");
    GameObject& popup = engine->Find("Canvas")->transform().Find("Popup")->gameObject();
    popup.SetActive(true);
    // No key is pushed here: the popup appearing is enough to move the focus to its button, and
    // below its going away is enough to bring the focus back to BR.
    engine->Tick(0.02f);
    EXPECT_EQ(focused(), "OK");
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(focused(), "OK") << "what the popup covers is out of reach";
    Key(KeyCode::Return);
    EXPECT_EQ(clicks("OK"), 1);
    EXPECT_EQ(clicks("BR"), 0);
    popup.SetActive(false);
    engine->Tick(0.02f);
    EXPECT_EQ(focused(), "BR");
}

TEST_F(Focus, DirectionsThatSteerAFingerAreNotTheMenusButReturnIs) {
    Key(KeyCode::DownArrow);
    engine->CreateGameObject("ship").AddComponent<DirectionalFinger>();
    // With the finger in the scene the arrow moves no focus. It becomes a pointer press instead,
    // and that hides the focus shown on TL.
    Key(KeyCode::RightArrow);
    EXPECT_EQ(focused(), "");
    InputService::Get().PushKey(KeyCode::RightArrow, true);
    engine->Tick(0.02f);
    EXPECT_EQ(focused(), "") << "the steering finger's press is a press of the pointer";
    InputService::Get().PushKey(KeyCode::RightArrow, false);
    engine->Run(2, 0.02f);
    // The focus is hidden by now, so this Return shows it on TL and the next one presses it.
    Key(KeyCode::Return);
    EXPECT_EQ(focused(), "TL");
    Key(KeyCode::Return);
    EXPECT_EQ(clicks("TL"), 1);
}

TEST_F(Focus, AltAndReturnIsTheWindowsNotTheButtons) {
    Key(KeyCode::DownArrow);
    auto& input = InputService::Get();
    // TL has the focus, so Return alone would click it. Alt goes down first and comes up last, so
    // it is held for as long as Return is.
    input.PushKey(KeyCode::Alt, true);
    input.PushKey(KeyCode::Return, true);
    engine->Tick(0.02f);
    input.PushKey(KeyCode::Return, false);
    input.PushKey(KeyCode::Alt, false);
    engine->Tick(0.02f);
    EXPECT_EQ(clicks("TL"), 0);
}

// TL spans x 95 to 245 and y 240 to 320 (pixels from the top); the ring runs 2 to 5 pixels outside.
TEST_F(Focus, TheFocusIsARingAroundTheElement) {
    EXPECT_EQ(Pixel(92, 280), 0xFF000000u);
    Key(KeyCode::DownArrow);
    // One point on each side and one at the top-left corner. On the left the ring takes pixels 90
    // to 92, three columns starting 5 outside the edge at 95, and leaves 93 and 94 as the gap.
    for (auto [x, y] : {std::pair{92, 280}, {248, 280}, {170, 237}, {170, 323}, {91, 236}}) {
        const std::uint32_t p = Pixel(x, y);
        EXPECT_EQ(rendertest::Red(p), 255) << x << "," << y;
        EXPECT_EQ(rendertest::Green(p), 209) << x << "," << y;
        EXPECT_EQ(rendertest::Blue(p), 64) << x << "," << y;
    }
    EXPECT_EQ(Pixel(94, 280), 0xFF000000u) << "a gap between the ring and the element";
    EXPECT_EQ(Pixel(170, 280), 0xFF3366FFu);
    Tap({20, 20});
    EXPECT_EQ(Pixel(92, 280), 0xFF000000u);
}

// A 300 x 200 view in the middle of the screen (pixels 380 to 580 down) over a content 600 tall
// holding a column of four 80-pixel buttons, their tops 10, 160, 310 and 460 down the content; a
// button above the view and one below it.
struct FocusInAView : Focus {
    FocusInAView() : Focus(Layout()) {}
    static std::string Layout() {
        std::string rows;
        const char* names[] = {"A", "B", "C", "D"};
        // Anchor and pivot are both at the top, so the offset is minus the distance down the
        // content: -10, -160, -310 and -460.
        for (int i = 0; i < 4; ++i)
            rows += std::string(i ? ", " : "") + R"({"name": ")" + names[i] + R"(", "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                 "anchoredPosition": [0, )" +
                    std::to_string(-10 - 150 * i) + R"(], "sizeDelta": [280, 80]},
                {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Count)" +
                    names[i] + R"(", "type": "Counter", "method": "addhp"}]}]})";
        return ButtonAt("Above", 0, 300) + ", " + ButtonAt("Below", 0, -300) + R"(, {"name": "View", "components": [
            {"type": "RectTransform", "sizeDelta": [300, 200]}, {"type": "Image", "color": [0, 0, 0, 0]},
            {"type": "ScrollRect", "content": "Canvas/View/Content"}],
          "children": [{"name": "Content", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [300, 600]}],
            "children": [)" +
               rows + "]}]}";
    }
    float scrolled() { return engine->Find("Canvas/View")->GetComponent<ScrollRect>()->position(); }
};

TEST_F(FocusInAView, TheArrowsGoThroughTheViewScrollingEachElementIntoSightBeforeLeavingIt) {
    Key(KeyCode::DownArrow);
    ASSERT_EQ(focused(), "Above");
    struct Move {
        KeyCode key;
        const char* to;
        float scrolled;
    };
    // Scrolling goes just far enough to show the whole button in the 200-pixel view. Downwards its
    // foot meets the view's foot: B ends at 160 + 80 = 240, giving 240 - 200 = 40. Upwards its top
    // meets the view's top, so C gives 310. D, from 460 to 540, is already in sight at 340, so
    // coming back from Below scrolls nothing.
    const Move moves[] = {
        {KeyCode::DownArrow, "A", 0},  // B's centre lies on the view's foot, out of a tap's reach
        {KeyCode::DownArrow, "B", 40},      {KeyCode::DownArrow, "C", 190}, {KeyCode::DownArrow, "D", 340},
        {KeyCode::DownArrow, "Below", 340}, {KeyCode::UpArrow, "D", 340},   {KeyCode::UpArrow, "C", 310},
        {KeyCode::UpArrow, "B", 160},       {KeyCode::UpArrow, "A", 10},    {KeyCode::UpArrow, "Above", 10},
    };
    for (const Move& m : moves) {
        Key(m.key);
        EXPECT_EQ(focused(), m.to) << NameOf(m.key) << " to " << m.to;
        EXPECT_EQ(scrolled(), m.scrolled) << m.to;
    }
    // From Above these keys pass A and B and stop on C, which had to be scrolled into sight;
    // Return must press it there.
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    ASSERT_EQ(focused(), "C");
    Key(KeyCode::Return);
    EXPECT_EQ(clicks("C"), 1);
}

}  // namespace
