// The platform bridge as the game meets it: restart, the native login button and host messages.
#include <gtest/gtest.h>

#include "engine/render/PlatformBridge.h"
#include "engine/ui/Button.h"
#include "game/account/NativeLoginTest.h"
#include "tests/game/account/StartFixture.h"

namespace game::account {
namespace {

using testing::StartScreen;

// The bridge gets its start scene first and the test then moves to the home scene, so an active
// OutScene at the end can only come from the restart.
TEST_F(StartScreen, ARestartReloadsTheStartScene) {
    RealBackend();
    engine::PlatformBridge::Get().startScene = std::string(OutScene);
    e().LoadSceneNow(std::string(HomeScene));
    Step();
    engine::PlatformBridge::Restart();
    Step();
    EXPECT_EQ(e().activeSceneName(), OutScene);
    EXPECT_EQ(engine::PlatformBridge::Get().restarts, 1);
}

// Puts a NativeLoginTest on an object named "NativeLogin", the name the tests below use to address
// host messages. The button and label are set before the first Step, so no frame runs the
// component without them. The scene owns all three components; the fixture only points at them.
struct NativeButton : StartScreen {
    NativeLoginTest* test = nullptr;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    NativeButton() {
        RealBackend();
        Open(false);
        engine::GameObject& go = e().CreateGameObject("NativeLogin");
        button = &go.AddComponent<engine::Button>();
        label = &go.AddComponent<engine::Text>();
        test = &go.AddComponent<NativeLoginTest>();
        test->LoginBtn = button;
        test->callbackText = label;
        Step();
    }
};

TEST_F(NativeButton, EachPressCallsTheHostOnce) {
    const std::string call =
        std::string(HostActivityClass) + "." + std::string(HostActivityField) + "." + std::string(NativeLoginMethod);
    // The list of calls must grow by exactly one per press. A listener added twice would already
    // give two calls after the first press.
    for (int press = 1; press <= 3; ++press) {
        button->Click();
        ASSERT_EQ(engine::PlatformBridge::Get().hostCalls.size(), std::size_t(press));
        EXPECT_EQ(engine::PlatformBridge::Get().hostCalls.back(), call);
    }
    EXPECT_EQ(LogLinesWith(call), 3);
}

TEST_F(NativeButton, EveryCallbackReplacesTheLabelPressOrNot) {
    auto& bridge = engine::PlatformBridge::Get();
    bridge.Send("NativeLogin", std::string(ShowCallbackMethod), "first");
    EXPECT_EQ(label->text, "") << "delivered in the frame";
    Step();
    EXPECT_EQ(label->text, "first");
    bridge.Send("NativeLogin", std::string(ShowCallbackMethod), "second");
    // These two name a wrong method and a wrong object. They go out after "second", so if either
    // reached the label it would overwrite it.
    bridge.Send("NativeLogin", "OtherMethod", "ignored");
    bridge.Send("Nobody", std::string(ShowCallbackMethod), "lost");
    Step();
    EXPECT_EQ(label->text, "second");
    // Only the component goes; its object and the label stay, so "after" still names an existing
    // object but finds no listener there.
    engine::Destroy(*test);
    Step();
    bridge.Send("NativeLogin", std::string(ShowCallbackMethod), "after");
    Step();
    EXPECT_EQ(label->text, "second") << "the listener went with its component";
}

}  // namespace
}  // namespace game::account
