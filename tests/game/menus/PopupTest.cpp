/*
 * Drives the "tanchuang" and "ERROR" popup templates through simulated frames and checks their
 * text, animator state, time scale and quit requests. Each fixture constructor makes its object
 * and ticks once, so a test body starts from a popup that has already lived one frame. Opening and
 * closing go through animator triggers, so a state is read only after further time has run, while
 * texts and scales are read straight after the call. The forced exit also depends on the global
 * time scale, which the popup itself sets to 0 and the tests set back to 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenusWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/menus/ERROR.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/tanchuang.h"

namespace game::menus {
namespace {

using testing::MenusWorld;

class PopupTest : public MenusWorld {
protected:
    PopupTest() {
        object = &Make("tanchuang");
        popup = object->GetComponent<tanchuang>();
        animator = object->GetComponent<engine::Animator>();
        e.Tick(0.02f);
    }

    engine::Transform& child(int i) { return object->transform().GetChild(i); }
    std::string state() { return animator->GetCurrentAnimatorStateInfo().name; }
    engine::Button& quitButton() {
        engine::Button* button = child(1).GetComponentInChildren<engine::Button>();
        EXPECT_NE(button, nullptr);
        return *button;
    }

    engine::GameObject* object = nullptr;
    tanchuang* popup = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(PopupTest, TemplateHidesTheForcedExitPanelAndOpensAndClosesByTrigger) {
    EXPECT_EQ(object->tag, PopupTag);
    ASSERT_GE(object->transform().childCount(), 2);
    EXPECT_EQ(child(1).localScale().x, 0) << "child 1 stays hidden until FH";
    EXPECT_EQ(state(), "Hidden");

    popup->Open();
    Run(0.2f);
    EXPECT_EQ(state(), "Shown");
    popup->Close();
    Run(0.2f);
    EXPECT_EQ(state(), "Hidden");

    // There is no Open call here: jjqd sets the notice and opens the popup itself.
    popup->jjqd();
    EXPECT_EQ(popup->msg->text, JjqdNotice);
    Run(0.2f);
    EXPECT_EQ(state(), "Shown");
    EXPECT_FALSE(LoggedError());
}

TEST_F(PopupTest, ForcedExitNoticePausesAfterOneSecondAndKeepsPausing) {
    popup->FH();
    EXPECT_EQ(popup->msg->text, ForcedExitText);
    // FH swaps the panels by two different means: child 0 is deactivated, while child 1 was active
    // all along and is only scaled up from 0.
    EXPECT_FALSE(child(0).gameObject().activeSelf());
    EXPECT_EQ(child(1).localScale(), (engine::Vector3{1, 1, 1}));
    // Read before any tick, while the trigger is still pending; the state check has to wait for
    // the Run below.
    EXPECT_TRUE(animator->GetTrigger(OpenTrigger));
    EXPECT_TRUE(child(1).gameObject().activeInHierarchy());

    // 49 steps of 0.02 s give 0.98 s, so the single step after them is the one that reaches 1 s.
    Run(0.98f);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "no pause before 1 s";
    EXPECT_EQ(state(), "Shown");
    Run(0.02f);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "paused at 1 s";

    // Something resumes the game: the pause comes again every 0.2 s.
    for (int repeat = 0; repeat < 3; ++repeat) {
        engine::Time::SetTimeScale(1);
        Run(0.18f);
        EXPECT_EQ(engine::Time::timeScale(), 1) << "repeat " << repeat;
        Run(0.02f);
        EXPECT_EQ(engine::Time::timeScale(), 0) << "repeat " << repeat;
    }
    EXPECT_FALSE(quitRequested());
    // Game time now stands at 1.6 s; the quit falls due at 3 s.
    engine::Time::SetTimeScale(1);
    // The repeating pause would freeze the game clock and this loop would never end, so the scale
    // is put back to 1 after each tick.
    while (e.clock().time < 2.97) {
        e.Tick(0.02f);
        engine::Time::SetTimeScale(1);
    }
    EXPECT_FALSE(quitRequested());
    e.Tick(0.02f);
    e.Tick(0.02f);
    EXPECT_TRUE(quitRequested());
}

// The scheduled quit counts scaled time, so ten seconds of frames at scale 0 bring it no closer.
// The button works without game time: the quit is requested within Click, with no tick after it.
TEST_F(PopupTest, ForcedExitWhilePausedShowsTheQuitButtonThatLeaves) {
    engine::Time::SetTimeScale(0);
    popup->FH();
    Run(10);
    EXPECT_FALSE(quitRequested()) << "the scheduled quit never falls due while paused";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(popup->msg->text, ForcedExitText);
    EXPECT_EQ(child(1).localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(child(1).gameObject().activeInHierarchy());

    quitButton().Click();
    EXPECT_TRUE(quitRequested());
    EXPECT_FALSE(LoggedError());
}

// Nothing resumes the game here, so the pause at 1 s stops the clock short of the quit due at 3 s,
// and even five seconds of frames do not request it.
TEST_F(PopupTest, ForcedExitAtFullSpeedLeavesThePlayerTheQuitButtonOnceFrozen) {
    popup->FH();
    Run(5);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(quitRequested());
    quitButton().Click();
    EXPECT_TRUE(quitRequested());
}

// The fixture creates no navigator, so each test decides whether the button's click finds one.
class ErrorPopupTest : public MenusWorld {
protected:
    ErrorPopupTest() {
        object = &Make("ERROR");
        error = object->GetComponent<ERROR>();
        e.Tick(0.02f);
    }
    engine::GameObject* object = nullptr;
    ERROR* error = nullptr;
};

TEST_F(ErrorPopupTest, ShowErrorSetsTheTextAndOpens) {
    EXPECT_EQ(object->name, ErrorPopupName);
    EXPECT_EQ(e.Find(ErrorPopupName), object) << "callers find it by name";
    error->ShowError();
    EXPECT_EQ(error->msg->text, ErrorText);
    Run(0.2f);
    // msg and MSG differ only in case: the first holds the text, the second is the animator.
    EXPECT_EQ(error->MSG->GetCurrentAnimatorStateInfo().name, "Shown");
    EXPECT_FALSE(LoggedError());
}

TEST_F(ErrorPopupTest, ItsButtonLeadsToTheOutScene) {
    engine::GameObject& nav = Make("ScaneLoadSc");
    e.Tick(0.02f);
    engine::Button* button = object->GetComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Click();
    ScaneLoadSc* navigator = nav.GetComponent<ScaneLoadSc>();
    // The click creates the load handle at once, but the scene becomes active only in the next
    // tick, so the handle is checked in between.
    ASSERT_TRUE(navigator->loadHandle());
    EXPECT_EQ(navigator->loadHandle()->scene, OutScene);
    e.Tick(0.02f);
    EXPECT_EQ(e.activeSceneName(), OutScene);
}

TEST_F(ErrorPopupTest, LogOutWithoutANavigatorIsOneLoggedError) {
    engine::Button* button = object->GetComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_TRUE(LoggedError());
    // The name is still empty because the failed click started no scene load.
    EXPECT_EQ(e.activeSceneName(), "");
}

}  // namespace
}  // namespace game::menus
