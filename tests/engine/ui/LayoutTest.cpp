/*
 * Checks where the canvas layout puts rectangles and what the images in them show. Scenes are
 * loaded from JSON through UiFixture, a frame is ticked, and the results are read from transforms,
 * from RectTransform or from pixels of the 540 x 960 output. Local positions count from the canvas
 * centre with y upwards, so the canvas edges lie at x -270 and 270 and y -480 and 480. Changes to
 * fields take effect at the next tick, so each is followed by one before it is checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

using Layout = UiFixture;

// `rect` is pasted in after the "type" field, so it has to start with a field and carry no comma
// at either end. Fields it leaves out keep their defaults, as the last case shows by getting a
// size of 100 x 100.
struct RectCase {
    const char* rect;  // the RectTransform's fields in JSON
    Vector2 position;  // local position it gets in a 540 x 960 canvas
    Vector2 size;
};

}  // namespace

TEST_F(Layout, AnchorsPivotAndSizePlaceTheRectangle) {
    // The position is that of the pivot. In the third case the anchor is the top-left corner
    // (-270, 480), and adding (10, -10) gives (-260, 470). Where the anchors are apart, sizeDelta
    // is added to the distance between them: 540 - 40 = 500 and 960 - 40 = 920.
    const RectCase cases[] = {
        {R"("sizeDelta": [100, 50])", {0, 0}, {100, 50}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40])", {0, 0}, {500, 920}},
        {R"("anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [10, -10],
            "sizeDelta": [100, 50])",
         {-260, 470},
         {100, 50}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 80])", {0, -480}, {540, 80}},
        {R"("anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-50, 0])", {220, 0}, {100, 100}},
    };
    for (const auto& c : cases) {
        LoadCanvas(std::string(R"({"name": "R", "components": [{"type": "RectTransform", )") + c.rect + "}]}");
        engine->Tick(0.02f);
        GameObject& r = *engine->Find("Canvas/R");
        Vector3 p = r.transform().localPosition();
        RectTransform::Rect rect = r.GetComponent<RectTransform>()->rect();
        EXPECT_NEAR(p.x, c.position.x, 1e-3f) << c.rect;
        EXPECT_NEAR(p.y, c.position.y, 1e-3f) << c.rect;
        EXPECT_NEAR(rect.width, c.size.x, 1e-3f) << c.rect;
        EXPECT_NEAR(rect.height, c.size.y, 1e-3f) << c.rect;
    }
}

TEST_F(Layout, ChildrenFollowTheirParentAndDirectMovesAreKept) {
    LoadCanvas(R"({"name": "Panel", "components": [{"type": "RectTransform", "anchoredPosition": [100, 0],
                  "sizeDelta": [200, 100]}],
                  "children": [{"name": "Corner", "components": [{"type": "RectTransform",
                      "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [20, 20]}]}]})");
    engine->Tick(0.02f);
    GameObject& corner = *engine->Find("Canvas/Panel/Corner");
    // The panel's centre is at x 100 and it is 200 wide, so its right edge, where the corner's
    // pivot sits, is at 100 + 100 = 200. Its top is at 100 / 2 = 50.
    EXPECT_NEAR(corner.transform().position().x, 200, 1e-3f);
    EXPECT_NEAR(corner.transform().position().y, 50, 1e-3f);

    // A parent growing moves an anchored child with it.
    engine->Find("Canvas/Panel")->GetComponent<RectTransform>()->sizeDelta = {400, 100};
    engine->Tick(0.02f);
    EXPECT_NEAR(corner.transform().position().x, 300, 1e-3f);

    // Code that moves the transform itself (a motion helper, a tween) is not undone.
    corner.transform().SetLocalPosition({-10, -10, 0});
    engine->Tick(0.02f);
    EXPECT_NEAR(corner.transform().localPosition().x, -10, 1e-3f);
    // The move is taken over into the anchored position: the anchor is the panel's right edge, 200
    // from its centre, so a local x of -10 becomes -10 - 200 = -210.
    EXPECT_NEAR(corner.GetComponent<RectTransform>()->anchoredPosition.x, -210, 1e-3f);
}

TEST_F(Layout, FilledImagesShowTheirLeftFillAmount) {
    // A red bar 200 wide centred on the canvas: x from 170 to 370 in output pixels.
    LoadCanvas(R"({"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [200, 20]},
                  {"type": "Image", "color": "#ff0000", "imageType": "Filled", "fillAmount": 0.25}]})");
    Image& bar = *engine->Find("Canvas/Bar")->GetComponent<Image>();
    struct FillCase {
        Image::Type type;
        float fill;
        int lastRedX;  // -1: none
    };
    // A quarter of 200 is 50 pixels, 170 to 219. A fill of 1.5 stops at the full width, and a
    // Simple image ignores fillAmount.
    const FillCase cases[] = {
        {Image::Type::Filled, 0.25f, 219}, {Image::Type::Filled, 0.5f, 269},  {Image::Type::Filled, 0, -1},
        {Image::Type::Filled, 1.5f, 369},  {Image::Type::Simple, 0.25f, 369},
    };
    for (const auto& c : cases) {
        bar.imageType = c.type;
        bar.fillAmount = c.fill;
        engine->Tick(0.02f);
        int last = -1;
        for (int x = 0; x < 540; ++x)
            if (Pixel(x, 480) == 0xFFFF0000u) last = x;
        EXPECT_EQ(last, c.lastRedX) << c.fill;
        // The fill has to start at the bar's left edge; an empty bar has no such pixel to check.
        if (c.lastRedX >= 0) {
            EXPECT_EQ(Pixel(170, 480), 0xFFFF0000u);
        }
    }
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
}

TEST_F(Layout, ZeroScaleHidesAndChildrenDrawOverParents) {
    LoadCanvas(R"({"name": "Back", "components": [{"type": "Image", "color": "#0000ff"}],
                  "children": [{"name": "Front", "components": [{"type": "Image", "color": "#00ff00"}]}]})");
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(270, 480), 0xFF00FF00u);
    // One axis at zero is enough to hide the image, and it must stop taking hits as well, or the
    // raycast below would still find Front.
    engine->Find("Canvas/Back/Front")->transform().SetLocalScale({0, 1, 1});
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(270, 480), 0xFF0000FFu);
    EXPECT_EQ(UiSystem::Raycast({270, 480})->gameObject().name, "Back");
}

TEST_F(Layout, RectanglesArePlacedWithoutAnyOutputToo) {
    // With the capture removed there are no pixels to read, so only transforms are checked: -270 +
    // 20 = -250 at load, then -270 + 40 = -230.
    Graphics::Get().RemoveOutput(*capture);
    LoadCanvas(R"({"name": "R", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                  "anchoredPosition": [20, 30]}]})");
    GameObject& r = *engine->Find("Canvas/R");
    EXPECT_NEAR(r.transform().localPosition().x, -250, 1e-3f);  // already at load
    r.GetComponent<RectTransform>()->anchoredPosition = {40, 30};
    engine->Tick(0.02f);
    EXPECT_NEAR(r.transform().localPosition().x, -230, 1e-3f);
}
