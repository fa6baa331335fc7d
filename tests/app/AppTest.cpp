#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

namespace fs = std::filesystem;

using apptest::RunGame;

struct App : ::testing::Test {
    tests::TempDir dir{"app"};
};

}  // namespace

TEST_F(App, HeadlessCaptureOfTheDemoWritesFramesThatShowIt) {
    fs::path frames = dir / "frames", report = dir / "report.json";
    ASSERT_EQ(RunGame({"--headless", "--scene", "demo", "--capture", frames.string(), "--every", "30", "--seconds",
                       "2", "--report", report.string()}),
              0);
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(frames)) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame_000030.png", "frame_000060.png", "frame_000090.png",
                                               "frame_000120.png"}));
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["frames"], 120);
    EXPECT_EQ(r["scene"], "demo");
    // The player's ship at (0, -3): blue, bluer than the night behind it.
    std::uint32_t ship = rendertest::PngPixel(frames / "frame_000120.png", 260, 760);
    EXPECT_GT(rendertest::Blue(ship), 150);
    EXPECT_LT(rendertest::Red(ship), 100);
}

TEST_F(App, BadFlagsAMissingSceneAndAnUnusableFolderExitWithTwo) {
    fs::path file = dir / "file";
    std::ofstream(file) << "x";
    EXPECT_EQ(RunGame({"--bogus"}), 2);
    EXPECT_EQ(RunGame({"--headless", "--every", "0"}), 2);
    EXPECT_EQ(RunGame({"--headless", "--window"}), 2);
    EXPECT_EQ(RunGame({"--headless", "--scene", "no-such-scene"}), 2);
    EXPECT_EQ(RunGame({"--headless", "--seconds", "0.1", "--capture", file.string()}), 2);
}

TEST(AppOptions, CaptureWindowAndEveryAreRead) {
    std::string error;
    auto o = app::ParseOptions({"--window", "--capture", "out", "--every", "5"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->window);
    EXPECT_EQ(o->capture, "out");
    EXPECT_EQ(o->every, 5);
    EXPECT_FALSE(app::ParseOptions({"--every", "x"}, error));
    EXPECT_FALSE(app::ParseOptions({"--capture"}, error));
}
