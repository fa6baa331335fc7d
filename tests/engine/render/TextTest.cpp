/*
 * Checks text at two levels: bitmaps straight from RenderText, for font fallback, colour and
 * wrapping, and whole frames drawn by an engine with a TextMesh in its scene. Measures are bounds
 * on size and pixel counts rather than exact pictures, which leaves room for differences in glyph
 * shapes.
 */
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

using Texts = RenderFixture;

// Counts pixels more than half opaque, so faint glyph edges are left out.
int Inked(const Bitmap& b) {
    int n = 0;
    for (auto p : b.pixels) n += (p >> 24) > 128;
    return n;
}

}  // namespace

TEST_F(Texts, ChineseCharactersComeFromTheFallbackFontAndHaveInk) {
    FontLibrary& fonts = Graphics::Get().fonts();
    ASSERT_EQ(fonts.faceCount(), 2);
    EXPECT_EQ(fonts.FaceFor(U'A'), 0);
    EXPECT_EQ(fonts.FaceFor(U'战'), 1);
    auto image = RenderText(fonts, {"战斗开始", {{1, 1, 1, 1}, false, 32}, TextAnchor::UpperLeft, 0});
    ASSERT_TRUE(image);
    // Four characters at size 32 must take more than 96 pixels, an average of over 24 each.
    EXPECT_GT(image->width, 4 * 24);
    EXPECT_GT(Inked(*image), 200);
}

TEST_F(Texts, RichTextColoursRunsAndLinesWrapAtTheWidth) {
    FontLibrary& fonts = Graphics::Get().fonts();
    auto red = RenderText(fonts, {"<color=#ff0000>HP</color>", {{1, 1, 1, 1}, false, 32}, TextAnchor::UpperLeft, 0});
    ASSERT_TRUE(red);
    bool sawRed = false, sawOther = false;
    // Judges fully opaque pixels alone: 0xFFFF0000 counts as red, any other opaque value as a
    // stray colour.
    for (auto p : red->pixels)
        if ((p >> 24) == 255) ((p & 0xFFFFFF) == 0xFF0000 ? sawRed : sawOther) = true;
    EXPECT_TRUE(sawRed);
    EXPECT_FALSE(sawOther);

    TextRequest one{"alpha beta gamma delta", {{1, 1, 1, 1}, false, 24}, TextAnchor::UpperLeft, 0};
    TextRequest wrapped = one;
    wrapped.maxWidth = 120;
    auto a = RenderText(fonts, one), b = RenderText(fonts, wrapped);
    ASSERT_TRUE(a && b);
    EXPECT_LE(b->width, 120);
    // Twice the height of the unwrapped line shows that the text really broke, not just that it
    // was cut to the width.
    EXPECT_GE(b->height, 2 * a->height);
    auto cjk = RenderText(fonts, {"一二三四五六七八九十", {{1, 1, 1, 1}, false, 24}, TextAnchor::UpperLeft, 100});
    ASSERT_TRUE(cjk);
    EXPECT_LE(cjk->width, 100);

    // Empty text gives a null picture, so callers must check before using the result.
    EXPECT_EQ(RenderText(fonts, {"", {}, TextAnchor::UpperLeft, 0}), nullptr);
    // Bad bytes and absurd sizes are drawn within limits, not trusted.
    EXPECT_TRUE(RenderText(fonts, {"\xff\xfe<size=100000>x</size>", {}, TextAnchor::UpperLeft, 0}));
}

TEST_F(Texts, TextMeshDrawsItsTextInTheWorldAndRedrawsWhenItChanges) {
    LoadScene(R"({"name": "Label", "components": [{"type": "TextMesh", "text": "", "fontSize": 48,
                 "color": "#ffff00"}]})");
    auto& mesh = *engine->Find("Label")->GetComponent<TextMesh>();
    auto yellowPixels = [&] {
        const Bitmap& frame = capture->frame();
        int n = 0;
        for (auto p : frame.pixels) n += Red(p) > 200 && Green(p) > 200 && Blue(p) < 60;
        return n;
    };
    engine->Tick(0.02f);
    // The empty label sets the baseline: with no yellow in the frame, yellow counted later comes
    // from the text.
    EXPECT_EQ(yellowPixels(), 0);
    // Assigning the field is enough; the next tick must show the new text.
    mesh.text = "起飞 GO";
    engine->Tick(0.02f);
    int some = yellowPixels();
    EXPECT_GT(some, 100);
    mesh.text = "起飞 GO GO GO";
    engine->Tick(0.02f);
    EXPECT_GT(yellowPixels(), some);
}
