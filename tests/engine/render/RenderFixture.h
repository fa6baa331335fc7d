/*
 * Gives render tests a scratch assets folder, an engine running on it and an output whose pixels
 * can be read back. The fixture fills the folder first, then makes the engine on it, registers the
 * render types and adds the capture output. A test writes any further files, loads a scene, ticks
 * the engine and then looks at pixels by logical colour channel.
 */
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/CaptureOutput.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTypes.h"
#include "engine/time/Engine.h"
#include "tests/TempDir.h"

namespace rendertest {

namespace fs = std::filesystem;

// 0xAARRGGBB of one pixel of a PNG file, y down.
inline std::uint32_t PngPixel(const fs::path& file, int x, int y) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // A picture that cannot be opened or decoded gives 0, which is also the value of a fully
    // transparent black pixel.
    if (!png_image_begin_read_from_file(&image, file.c_str())) return 0;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> data(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, data.data(), 0, nullptr)) return 0;
    // Rows are packed at four bytes a pixel, so (2, 1) in a picture 10 wide starts at byte (1 * 10
    // + 2) * 4 = 48. x and y must lie inside the picture.
    const png_byte* p = &data[(std::size_t(y) * image.width + std::size_t(x)) * 4];
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

inline int Red(std::uint32_t p) { return int((p >> 16) & 255); }
inline int Green(std::uint32_t p) { return int((p >> 8) & 255); }
inline int Blue(std::uint32_t p) { return int(p & 255); }

// A throwaway assets folder with solid test sprites, the shipped fonts and scenes a test writes;
// an engine on it with a capture output that keeps frames in memory.
struct RenderFixture : ::testing::Test {
    // Declared before the engine, so it is destroyed after it; root is initialised from it and
    // must follow it.
    tests::TempDir scratch{"render"};
    fs::path root = scratch.path();
    std::unique_ptr<engine::Engine> engine;
    // Borrowed: Graphics is handed the owning pointer.
    engine::CaptureOutput* capture = nullptr;

    RenderFixture() {
        fs::create_directories(root / "sprites");
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "templates");
        fs::copy_file(fs::path(LANEWING_ASSETS_DIR) / "fonts.json", root / "fonts.json");
        Write("sprites/red.svg", Square("#ff0000"));
        Write("sprites/blue.svg", Square("#0000ff"));
        // Left half red, right half blue.
        Write(
            "sprites/halves.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
            R"(<rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.assets = root, .seed = 1, .echoLog = false});
        engine::RegisterRenderTypes(engine->registry());
        capture =
            &engine::Graphics::Get().AddOutput(std::make_unique<engine::CaptureOutput>(fs::path(), 1, engine->log()));
    }
    ~RenderFixture() override { engine.reset(); }

    static std::string Square(const std::string& colour) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill=")" +
               colour + R"("/></svg>)";
    }
    // The temporary stream closes at the end of the statement, so the text can be read back at
    // once. The parent folder must already exist.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    // A scene with a camera at (0, 0, -10) on a black background and the given objects.
    void LoadScene(const std::string& objects) {
        // The objects are spliced in as JSON text, several of them separated by commas. Each call
        // overwrites the same scene file.
        Write("scenes/test.json",
              R"({"objects": [ {"name": "Main Camera", "position": [0, 0, -10], "components": [
                 {"type": "Camera", "backgroundColor": "#000000"}]})" +
                  (objects.empty() ? std::string() : ", " + objects) + "]}");
        engine->LoadSceneNow("test");
    }
    std::uint32_t Pixel(int x, int y) const { return capture->Pixel(x, y); }
};

}  // namespace rendertest
