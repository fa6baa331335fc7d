// Escape on every scene's navigator: back, closing the popup on top first, or the question
// whether to leave the game.
#include <gtest/gtest.h>

#include <string>

#include "MenusWorld.h"
#include "engine/input/InputService.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/menus/BackKey.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/tanchuang.h"

namespace game::menus {
namespace {

using testing::MenusWorld;

// The navigator with its Escape key, the tagged message popup, and a panel (an untagged popup
// drawn below the message, as the home screen's are).
class BackKeyTest : public MenusWorld {
protected:
    BackKeyTest() {
        key = Make("ScaneLoadSc").GetComponent<BackKey>();
        message = Make("tanchuang").GetComponent<tanchuang>();
        engine::GameObject& panelObject = Make("tanchuang");
        panelObject.tag.clear();
        panelObject.GetComponent<engine::Canvas>()->sortingOrder = 40;
        panel = panelObject.GetComponent<tanchuang>();
        e.Tick(0.02f);
    }
    // Escape pressed and let go, then time for the popups to open or close.
    void Escape() {
        engine::InputService::Get().PushKey(engine::KeyCode::Escape, true);
        e.Tick(0.02f);
        engine::InputService::Get().PushKey(engine::KeyCode::Escape, false);
        Run(0.3f);
    }

    BackKey* key = nullptr;
    tanchuang* message = nullptr;
    tanchuang* panel = nullptr;
};

TEST_F(BackKeyTest, EscapeGoesBackToItsSceneThroughTheNavigator) {
    EXPECT_EQ(key->backScene, HomeScene) << "the template's way back";
    Escape();
    Run(0.5f);
    EXPECT_EQ(e.activeSceneName(), HomeScene);
    EXPECT_FALSE(quitRequested());
}

TEST_F(BackKeyTest, WithoutAWayBackEscapeAsksAndASecondEscapeLeaves) {
    key->backScene.clear();
    Escape();
    EXPECT_TRUE(message->IsOpen());
    EXPECT_EQ(message->msg->text, LeaveQuestionText);
    EXPECT_FALSE(quitRequested());
    // OK closes the question: the next Escape asks again instead of leaving.
    message->Close();
    Run(0.3f);
    Escape();
    EXPECT_TRUE(message->IsOpen());
    EXPECT_FALSE(quitRequested());
    Escape();
    EXPECT_TRUE(quitRequested());
}

TEST_F(BackKeyTest, AnOpenPopupClosesFirstTheTopmostOne) {
    panel->Open();
    message->msg->text = "No connection.";
    message->Open();
    Run(0.3f);
    Escape();
    EXPECT_FALSE(message->IsOpen());
    EXPECT_TRUE(panel->IsOpen());
    Escape();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(e.activeSceneName(), "") << "closing is the way back; no navigation yet";
    Escape();
    Run(0.5f);
    EXPECT_EQ(e.activeSceneName(), HomeScene);
}

// The game stands still when the finger lifts: the question must open all the same.
TEST_F(BackKeyTest, TheQuestionOpensOverAPausedGame) {
    key->backScene.clear();
    engine::Time::SetTimeScale(0);
    Escape();
    EXPECT_TRUE(message->IsOpen());
    EXPECT_EQ(message->transform().Find("Panel")->localScale().x, 1);
    Escape();
    EXPECT_TRUE(quitRequested());
}

}  // namespace
}  // namespace game::menus
