#include <gtest/gtest.h>

#include "engine/render/Application.h"
#include "engine/render/Texts.h"
#include "engine/time/Engine.h"

using namespace engine;

TEST(Application, OpenUrlRecordsWebAddressesAndRefusesTheRest) {
    Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    Application::OpenURL("https://example.test/privacy.html?a=1&b=2");
    Application::OpenURL("HTTP://example.test/x");
    const char* refused[] = {"file:///etc/passwd", "-help", "javascript:alert(1)", "https://", "",
                             "https://example.test/a b", "https://example.test/\n--x", "ftp://example.test"};
    for (const char* url : refused) Application::OpenURL(url);
    EXPECT_EQ(Application::Get().openedUrls,
              (std::vector<std::string>{"https://example.test/privacy.html?a=1&b=2", "HTTP://example.test/x"}));
    int lines = 0;
    for (const auto& l : e.log().lines()) lines += l.find(texts::kUrlRefused) != std::string::npos;
    EXPECT_EQ(lines, int(std::size(refused)));
}

TEST(Application, QuitAndTheFrameRateCapBelongToTheCurrentEngine) {
    Engine a{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    Application::Quit();
    Application::SetTargetFrameRate(300);
    EXPECT_TRUE(Application::Get().quitRequested);
    EXPECT_EQ(Time::targetFrameRate(), 300);
    Engine b{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    b.MakeCurrent();
    EXPECT_FALSE(Application::Get().quitRequested);
    EXPECT_EQ(Application::targetFrameRate(), -1);
}
