/*
 * Draws small scenes through the engine and compares single pixels of the result with colours
 * worked out by hand. The tests load a scene, tick so that a frame is painted, then read pixels at
 * places given by PxX and PxY; a change to a renderer shows only after another tick. The last test
 * drives SoftPainter directly, without an engine. Colours are 0xAARRGGBB, and the empty background
 * is opaque black.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SoftPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texts.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

using Captures = RenderFixture;

// A sprite's centre at world (x, y) lands here: 96 output pixels per world unit, y down.
constexpr int PxX(float x) { return int(270 + x * 96); }
// Holds for a camera at x = y = 0 that shows 10 units over 960 pixels: world (1, 2) is pixel (366,
// 288). If the camera moves, pass the position relative to it.
constexpr int PxY(float y) { return int(480 - y * 96); }

}  // namespace

TEST_F(Captures, PngFramesShowTheSpriteInItsColourWhereItStands) {
    fs::path out = root / "frames";
    fs::create_directories(out);
    // The fixture's own output is taken away, so the PNG writer is the one that gets the frames.
    Graphics::Get().RemoveOutput(*capture);
    // An interval of 2 writes every second frame: of the four run below, numbers 2 and 4.
    auto& files = Graphics::Get().AddOutput(std::make_unique<CaptureOutput>(out, 2, engine->log()));
    LoadScene(
        R"({"name": "Ship", "position": [1, 2, 0], "components": [{"type": "SpriteRenderer", "sprite": "red"}]})");
    engine->Run(4);

    EXPECT_EQ(files.framesWritten(), 2);
    EXPECT_FALSE(fs::exists(out / "frame_000001.png"));
    ASSERT_TRUE(fs::exists(out / "frame_000004.png"));
    fs::path png = out / "frame_000004.png";
    EXPECT_EQ(PngPixel(png, PxX(1), PxY(2)), 0xFFFF0000u);
    // The sprite reaches 48 pixels from its centre, so 40 is inside and 52 is outside.
    EXPECT_EQ(PngPixel(png, PxX(1) + 40, PxY(2) - 40), 0xFFFF0000u);  // inside the 96-pixel square
    EXPECT_EQ(PngPixel(png, PxX(1) + 52, PxY(2)), 0xFF000000u);       // just outside it
    EXPECT_EQ(PngPixel(png, 5, 5), 0xFF000000u);
}

TEST_F(Captures, SpritesFollowTheTransformAndTheCamera) {
    LoadScene(R"({"name": "Ship", "position": [0, 0, 0], "scale": [0.5, 2, 1], "components": [
                 {"type": "SpriteRenderer", "sprite": "red"}]})");
    engine->Tick(0.02f);
    // With a scale of (0.5, 2) the sprite reaches 1 unit up and 0.25 sideways, so 0.9 is covered
    // and 0.4 is not.
    EXPECT_EQ(Pixel(PxX(0), PxY(0.9f)), 0xFFFF0000u);  // two units tall
    EXPECT_EQ(Pixel(PxX(0.4f), PxY(0)), 0xFF000000u);  // half a unit wide

    engine->Find("Main Camera")->transform().SetPosition({1, 0, -10});
    engine->Tick(0.02f);
    // The camera now stands at x = 1, so the sprite at world 0 appears one unit left of the
    // middle.
    EXPECT_EQ(Pixel(PxX(-1), PxY(0)), 0xFFFF0000u);
    EXPECT_EQ(Pixel(PxX(0), PxY(0)), 0xFF000000u);
}

TEST_F(Captures, SortOrderDecidesWhichSpriteIsOnTop) {
    struct SortCase {
        int redLayer, redOrder;
        float redZ;
        int blueLayer, blueOrder;
        float blueZ;
        std::uint32_t top;
    };
    // Red comes first in the scene, so a tie goes to blue; in every later row red can be on top
    // only because of its own or blue's sort values. The keys are compared as layer, then order,
    // then z: in the last row red's order 2 beats 1 although red lies farther away.
    const SortCase cases[] = {
        {0, 0, 0, 0, 0, 0, 0xFF0000FFu},                                     // equal: the later one (blue) on top
        {0, 1, 0, 0, 0, 0, 0xFFFF0000u},                                     // higher order on top
        {1, 0, 0, 0, 5, 0, 0xFFFF0000u},                                     // layer before order
        {0, 0, -1, 0, 0, 0, 0xFFFF0000u},                                    // smaller z is nearer, on top
        {0, 0, 0, 0, 0, 2, 0xFFFF0000u},  {0, 2, 5, 0, 1, -5, 0xFFFF0000u},  // order before z
    };
    for (const auto& c : cases) {
        auto object = [](const char* name, const char* sprite, int layer, int order, float z) {
            return std::string(R"({"name": ")") + name + R"(", "position": [0, 0, )" + std::to_string(z) +
                   R"(], "components": [{"type": "SpriteRenderer", "sprite": ")" + sprite + R"(", "sortingLayer": )" +
                   std::to_string(layer) + R"(, "sortingOrder": )" + std::to_string(order) + "}]}";
        };
        LoadScene(object("Red", "red", c.redLayer, c.redOrder, c.redZ) + ", " +
                  object("Blue", "blue", c.blueLayer, c.blueOrder, c.blueZ));
        engine->Tick(0.02f);
        EXPECT_EQ(Pixel(PxX(0), PxY(0)), c.top) << "red " << c.redLayer << "/" << c.redOrder << "/" << c.redZ;
    }
}

TEST_F(Captures, FlipTintAndTextureOffsetChangeThePicture) {
    LoadScene(R"({"name": "Bg", "components": [{"type": "SpriteRenderer", "sprite": "halves"}]})");
    // Stays valid throughout the test, as the scene is loaded only once; each change below is made
    // on this one renderer.
    auto& sr = *engine->Find("Bg")->GetComponent<SpriteRenderer>();
    int left = PxX(-0.25f), right = PxX(0.25f), mid = PxY(0);
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(left, mid), 0xFFFF0000u);
    EXPECT_EQ(Pixel(right, mid), 0xFF0000FFu);

    sr.flipX = true;
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(left, mid), 0xFF0000FFu);
    EXPECT_EQ(Pixel(right, mid), 0xFFFF0000u);
    // Undone so that the offsets below are seen on the unflipped picture.
    sr.flipX = false;

    // Half a turn of offset swaps the halves; whole turns change nothing, the texture repeats.
    sr.material.SetTextureOffset(texts::kMainTextureProperty, {0.5f, 0});
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(left, mid), 0xFF0000FFu);
    EXPECT_EQ(Pixel(right, mid), 0xFFFF0000u);
    // Only the fraction counts, so this equals (0.25, 0). World x = -0.45 is 0.05 into the sprite
    // and samples 0.30, -0.05 samples 0.70, and 0.45 samples 1.20, which wraps to 0.20.
    sr.material.SetTextureOffset(texts::kMainTextureProperty, {3.25f, 7});
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(PxX(-0.45f), mid), 0xFFFF0000u);  // shows [0.25, 0.5) of the picture: red
    EXPECT_EQ(Pixel(PxX(-0.05f), mid), 0xFF0000FFu);  // then [0.5, 0.75): blue
    EXPECT_EQ(Pixel(PxX(0.45f), mid), 0xFFFF0000u);   // then wraps to [0, 0.25): red
    // The main texture is the one whose offset can be set here; this other name throws instead of
    // being ignored.
    EXPECT_THROW(sr.material.SetTextureOffset("_BumpMap", {0, 1}), std::invalid_argument);

    // Puts the red half back on the left, so that the tint can be measured on a plain colour.
    sr.material.mainTextureOffset = {};
    sr.color = {1, 1, 1, 0.5f};
    engine->Tick(0.02f);
    // Half of 255 over black is 127.5; the margin leaves room for rounding.
    EXPECT_NEAR(Red(Pixel(left, mid)), 128, 2);
    // The two triangles of a quad meet without a seam: no pixel is blended twice or left out.
    int odd = 0;
    // Scans inside the left half, which the quad's diagonal crosses. A pixel blended twice would
    // be about 191 red instead of 128, and one left out would be black.
    for (int y = PxY(0.48f); y < PxY(-0.48f); ++y)
        for (int x = PxX(-0.48f); x < PxX(-0.02f); ++x) odd += Pixel(x, y) != Pixel(left, mid);
    EXPECT_EQ(odd, 0);
}

TEST_F(Captures, AMissingSpriteDrawsNothingAndLogsOnce) {
    LoadScene(R"({"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "nope"}]},
                 {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "../scenes/test"}]})");
    // Three frames but two log lines: one for each sprite name that fails, not one for each frame.
    // The second name tries to climb out of the sprite folder and fails like a missing one.
    engine->Run(3);
    EXPECT_EQ(Pixel(PxX(0), PxY(0)), 0xFF000000u);
    int lines = 0;
    for (const auto& l : engine->log().lines()) lines += l.find(texts::kSpriteFailed) != std::string::npos;
    EXPECT_EQ(lines, 2);
}

TEST_F(Captures, InactiveAndDisabledRenderersAreNotDrawn) {
    LoadScene(R"({"name": "Ship", "components": [{"type": "SpriteRenderer", "sprite": "red"}]})");
    GameObject& ship = *engine->Find("Ship");
    ship.SetActive(false);
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(PxX(0), PxY(0)), 0xFF000000u);
    ship.SetActive(true);
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(PxX(0), PxY(0)), 0xFFFF0000u);
    ship.GetComponent<SpriteRenderer>()->SetEnabled(false);
    engine->Tick(0.02f);
    EXPECT_EQ(Pixel(PxX(0), PxY(0)), 0xFF000000u);
    Destroy(ship);
    engine->Tick(0.02f);
    // Destroying the object also takes its renderer off the list, even though it was disabled at
    // the time.
    EXPECT_EQ(Graphics::Get().rendererCount(), 0u);
}

TEST_F(Captures, LinesAreDrawnBetweenTheirPoints) {
    LoadScene(R"({"name": "Beam", "components": [{"type": "LineRenderer", "width": 0.2, "color": "#00ff00",
                 "positions": [[-2, 0, 0], [2, 0, 0]]}]})");
    engine->Tick(0.02f);
    // A width of 0.2 reaches 0.1 to each side, so y = 0 is on the line and 0.3 is off it. The line
    // ends at x = 2, which leaves 2.3 empty.
    EXPECT_EQ(Pixel(PxX(1), PxY(0)), 0xFF00FF00u);
    EXPECT_EQ(Pixel(PxX(1), PxY(0.3f)), 0xFF000000u);
    EXPECT_EQ(Pixel(PxX(2.3f), PxY(0)), 0xFF000000u);
}

TEST_F(Captures, ParticleSystemsEmitForTheirDurationAndStandStillWhilePaused) {
    LoadScene(R"({"name": "Fx", "components": [{"type": "ParticleSystem",
                 "main": {"duration": 0.5, "looping": false, "startLifetime": 0.3, "startSpeed": 1,
                          "startColor": "#ffffff"},
                 "emission": {"rateOverTime": 100}}]})");
    auto& ps = *engine->Find("Fx")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FLOAT_EQ(ps.main.duration, 0.5f);
    // At 100 a second about 20 particles are emitted, and none has yet reached its lifetime of 0.3
    // s; the bound of 10 leaves slack.
    engine->Run(10);  // 0.2 s
    int live = ps.particleCount();
    EXPECT_GT(live, 10);
    EXPECT_NE(Pixel(PxX(0), PxY(0)) & 0xFFFFFF, 0u);

    // With time standing still, particles are neither emitted nor aged, so the count must stay
    // exactly the same over 30 frames.
    Time::SetTimeScale(0);
    engine->Run(30);
    EXPECT_EQ(ps.particleCount(), live);
    Time::SetTimeScale(1);

    // 40 frames are 0.8 s, which makes 1.0 s of play in all. The last particle is born by 0.5 s
    // and dies by 0.8 s, so nothing is left and the system has ended by itself.
    engine->Run(40);  // past duration and lifetime
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    // A system that has run out can be started again and emits anew.
    ps.Play();
    engine->Run(5);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
}

// A picture drawn at its own size between pixels (text is laid out that way) shows each texel
// once, at one whole-pixel offset, whatever its size and place: the quad's two triangles and
// every pixel along a row agree on the texel they sample. Imprecise texel steps once drew a
// row of dots through wide labels, half from one texel row and half from the next.
TEST(SoftPainter, APictureAtItsOwnSizeBetweenPixelsShowsEveryTexelOnce) {
    // The widest and tallest still fit the 540 by 960 frame from about (53, 462), as 54 + 480 =
    // 534 and 463 + 300 = 763, so no texel is lost at an edge. Two of them pass 256, which the
    // colours below must allow for.
    const struct Size { int w, h; } sizes[] = {{434, 35}, {480, 16}, {120, 90}, {17, 300}};
    for (const Size& size : sizes) {
        auto picture = std::make_shared<Bitmap>(size.w, size.h);
        // Gives each texel a colour of its own, so that a shifted or repeated one cannot go
        // unnoticed. Red and green hold x and y modulo 256, and blue tells the wrapped parts
        // apart: (300, 10) gets red 44, green 10, blue 1, while (44, 10) gets blue 0.
        for (int y = 0; y < size.h; ++y)
            for (int x = 0; x < size.w; ++x)
                picture->pixels[std::size_t(y * size.w + x)] = 0xFF000000u | std::uint32_t(x % 256) << 16 |
                                                               std::uint32_t(y % 256) << 8 |
                                                               std::uint32_t(x / 256 + 2 * (y / 256));
        for (float fx : {0.0f, 0.25f, 0.5f, 0.75f}) {
            for (float fy : {0.0f, 0.25f, 0.5f, 0.75f}) {
                SCOPED_TRACE(testing::Message() << size.w << " x " << size.h << " at +" << fx << ", +" << fy);
                SoftPainter painter(540, 960);
                painter.Begin({0, 0, 0, 1});
                // The size stays whole while the corner gets the fraction, so the picture is drawn
                // at scale 1 but off the pixel grid.
                const float l = 53 + fx, t = 462 + fy, r = l + float(size.w), b = t + float(size.h);
                painter.DrawImage(picture, {{{l, b}, {r, b}, {r, t}, {l, t}}}, kWholeImage, {1, 1, 1, 1});
                // True only if the whole picture sits at this pixel offset, texel for texel; the
                // white tint above leaves the colours as they are.
                auto matchesAt = [&](int ox, int oy) {
                    for (int y = 0; y < size.h; ++y)
                        for (int x = 0; x < size.w; ++x)
                            if (painter.frame().At(ox + x, oy + y) != picture->At(x, y)) return false;
                    return true;
                };
                // A corner at 53.25 may settle on 53 or 54, and the test does not say which. Since
                // the texels all differ, exactly one of the four offsets can match; none matches
                // if part of the picture slips by a row or column.
                int found = 0;
                for (int oy = 462; oy <= 463; ++oy)
                    for (int ox = 53; ox <= 54; ++ox) found += matchesAt(ox, oy);
                EXPECT_EQ(found, 1);
            }
        }
    }
}
