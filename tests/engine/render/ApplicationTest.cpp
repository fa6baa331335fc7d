/*
 * Checks which addresses Application::OpenURL accepts, how an accepted one reaches the browser,
 * and that quit requests and the frame rate cap belong to one engine. Application is reached
 * through static calls that act on the current engine, so each test makes its own Engine first.
 * Refusals and failed starts are read back from that engine's log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/render/Application.h"
#include "engine/render/Texts.h"
#include "engine/time/Engine.h"
#include "tests/TempDir.h"

using namespace engine;

TEST(Application, OpenUrlRecordsWebAddressesAndRefusesTheRest) {
    Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    Application::OpenURL("https://example.test/privacy.html?a=1&b=2");
    // The scheme is matched in either case, and the address is recorded as it was written.
    Application::OpenURL("HTTP://example.test/x");
    const char* refused[] = {"file:///etc/passwd",
                             "-help",
                             "javascript:alert(1)",
                             "https://",
                             "",
                             "https://example.test/a b",
                             "https://example.test/\n--x",
                             "ftp://example.test"};
    for (const char* url : refused) Application::OpenURL(url);
    EXPECT_EQ(Application::Get().openedUrls,
              (std::vector<std::string>{"https://example.test/privacy.html?a=1&b=2", "HTTP://example.test/x"}));
    int lines = 0;
    // Adds one for each line with the refusal text, so every refused address must log exactly
    // once.
    for (const auto& l : e.log().lines()) lines += l.find(texts::kUrlRefused) != std::string::npos;
    EXPECT_EQ(lines, int(std::size(refused)));
}

TEST(Application, QuitAndTheFrameRateCapBelongToTheCurrentEngine) {
    Engine a{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    Application::Quit();
    Application::SetTargetFrameRate(300);
    EXPECT_TRUE(Application::Get().quitRequested);
    // Set through Application and read through Time: both show the same cap.
    EXPECT_EQ(Time::targetFrameRate(), 300);
    Engine b{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    b.MakeCurrent();
    EXPECT_FALSE(Application::Get().quitRequested);
    // The second engine starts with its own values, no quit request and -1 for the cap, untouched
    // by what was set on the first.
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

// The browser is xdg-open, found on PATH and given the address as its one argument (no shell);
// when there is no xdg-open to start, the player's click is not lost in silence.
TEST(Application, TheBrowserGetsTheAddressAsOneArgumentAndAMissingOneIsWarnedOf) {
    tests::TempDir dir{"browser"};
    const std::filesystem::path bin = dir / "bin", seen = dir / "seen.txt";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << "'\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // Kept because setenv changes the whole process; it is put back before the last check.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    Application::Get().opensBrowser = true;
    // A shell would act on &, $( ), ;, the backticks and |, so the text arrives unchanged only if
    // no shell reads it.
    const std::string url = "https://example.test/p?a=1&b=$(id);c`id`|d";
    setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    Application::OpenURL(url);
    const auto seenText = [&] {
        std::ifstream in(seen);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The script runs as its own process and may finish after OpenURL returns, so this waits for
    // up to 500 * 10 ms = 5 s.
    for (int i = 0; i < 500 && seenText().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(seenText(), "1|" + url);
    EXPECT_FALSE(e.log().Contains(texts::kUrlFailed));
    // This folder is never created, so the search for xdg-open finds nothing.
    setenv("PATH", (dir / "empty").c_str(), 1);
    Application::OpenURL(url);
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(e.log().Contains(texts::kUrlFailed));
}
