#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// A window's painter on SDL's software renderer over a picture of its own, the logical 540 x 960
// screen letterboxed into it as in a window of that size.
struct LargerWindow {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;

    LargerWindow(int width, int height, Log& log)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface) {
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        SDL_RenderSetLogicalSize(renderer, 540, 960);
        painter = std::make_unique<SdlPainter>(renderer, 540, 960, log);
    }
    ~LargerWindow() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
    }
    std::uint32_t Pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    // The box of the pixels brighter than the black background, in this output's pixels.
    SDL_Rect Inked() const {
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if ((Pixel(x, y) & 0xFF) > 128)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
};

// A hairline half a texel wide down the middle of a 100 x 100 sprite, one texel to a logical
// pixel: at its own size the line is a texel half covered; twice as fine, one fully covered.
struct Detail : RenderFixture {
    Detail() {
        Write("sprites/hairline.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                      R"(<rect x="50" width="0.5" height="100" fill="#ff0000"/></svg>)");
        Write("sprites/hairline.json", R"({"pixelsPerUnit": 96})");
        LoadScene(R"({"name": "Line", "components": [{"type": "SpriteRenderer", "sprite": "hairline"}]})");
        engine->Tick(0.02f);
    }
    static int Reddest(const LargerWindow& w, int y) {
        int most = 0;
        for (int x = 0; x < w.surface->w; ++x) most = std::max(most, Red(w.Pixel(x, y)));
        return most;
    }
};

}  // namespace

TEST_F(Detail, AWindowTwiceTheLogicalSizeDrawsSpritesFromPicturesTwiceAsFine) {
    LargerWindow big(1080, 1920, engine->log()), same(540, 960, engine->log());
    Graphics::Get().Draw(*big.painter);
    Graphics::Get().Draw(*same.painter);
    EXPECT_EQ(big.painter->detail(), 2);
    EXPECT_EQ(same.painter->detail(), 1);
    EXPECT_EQ(Reddest(big, 960), 255) << "the line has a texel of its own";
    EXPECT_LT(Reddest(same, 480), 150) << "at its own size the line is half a texel";
    EXPECT_GT(Reddest(same, 480), 100);
}

TEST(DetailSteps, ThePictureIsAtLeastAsFineAsTheWindowInFewSteps) {
    struct Case {
        int width, height;
        float detail;
    };
    // Letterboxed: the smaller of the two ratios is the scale.
    const Case cases[] = {{540, 960, 1},   {600, 960, 1},   {600, 1067, 1.5f}, {1080, 1080, 1.5f}, {1920, 1080, 1.5f},
                          {1080, 1920, 2}, {1300, 2000, 3}, {2160, 3840, 4},   {5000, 9000, 4}};
    Log log;
    for (const Case& c : cases) {
        LargerWindow o(c.width, c.height, log);
        o.painter->Begin({0, 0, 0, 1});
        o.painter->End();
        EXPECT_EQ(o.painter->detail(), c.detail) << c.width << "x" << c.height;
    }
}

TEST_F(Detail, TextDrawnFinerCoversTheSamePlace) {
    Write("scenes/text.json", R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "backgroundColor": "#000000"}]},
        {"name": "Label", "components": [{"type": "TextMesh", "text": "Lanewing 战斗", "fontSize": 40,
         "color": "#ffffff"}]}]})");
    engine->LoadSceneNow("text");
    engine->Tick(0.02f);
    LargerWindow same(540, 960, engine->log()), big(1080, 1920, engine->log());
    Graphics::Get().Draw(*same.painter);
    Graphics::Get().Draw(*big.painter);
    const SDL_Rect a = same.Inked(), b = big.Inked();
    ASSERT_GT(a.w, 100);
    EXPECT_NEAR(b.x, 2 * a.x, 3);
    EXPECT_NEAR(b.y, 2 * a.y, 3);
    EXPECT_NEAR(b.w, 2 * a.w, 4);
    EXPECT_NEAR(b.h, 2 * a.h, 4);
    // Its glyphs come from a picture twice the size, not from the same one scaled up.
    FontLibrary& fonts = Graphics::Get().fonts();
    TextRequest once{"Lanewing", {{1, 1, 1, 1}, false, 40}, TextAnchor::UpperLeft, 200};
    TextRequest twice = once;
    twice.scale = 2;
    const auto small = RenderText(fonts, once), large = RenderText(fonts, twice);
    ASSERT_TRUE(small && large);
    EXPECT_NEAR(large->width, 2 * small->width, 3);
    EXPECT_NEAR(large->height, 2 * small->height, 3);
}
