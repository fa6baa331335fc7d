/*
 * Checks the scene navigator: what a tap starts, how long further taps are refused, and what
 * happens when a load can't go ahead. A tap closes the clickReady lock, sets triggers on the
 * transition animator and starts a load, which replaces the scene on the next tick unless it is
 * held. Tests therefore look at triggers and the load handle before ticking. Once a scene has
 * loaded, the fixture's objects are gone and Build() must run again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "MenusWorld.h"
#include "game/menus/ERROR.h"
#include "game/menus/FailureNotice.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/tanchuang.h"

namespace game::menus {
namespace {

using testing::MenusWorld;

// A scene with the navigator (its transition object rides along), a stamina label and the
// message popup that the endless-mode entry opens.
class NavigatorTest : public MenusWorld {
protected:
    NavigatorTest() { Build(); }

    // Runs once per test and again after each scene load, renewing all four pointers. The
    // navigator comes first because its transition object is looked up by tag further down. The
    // stamina of 5 lets endless mode start unless a test changes it.
    void Build() {
        engine::GameObject& nav = Make("ScaneLoadSc");
        navigator = nav.GetComponent<ScaneLoadSc>();
        popup = &Make("tanchuang");
        engine::GameObject& staminaObject = e.CreateGameObject("Stamina");
        staminaObject.tag = std::string(StaminaTag);
        stamina = &staminaObject.AddComponent<engine::Text>();
        stamina->text = "5";
        navigator->msg = popup->GetComponent<tanchuang>()->msg;
        navigator->MSG = popup;
        transition = engine::GameObject::FindWithTag(TransitionTag)->GetComponent<engine::Animator>();
        e.Tick(0.02f);
    }

    // Holds the load so that the navigator stays in place to be tapped again.
    std::shared_ptr<engine::AsyncOperation> Hold() {
        auto load = navigator->loadHandle();
        // Without this a single tick would activate the scene and destroy the navigator. When no
        // load was started the handle comes back null, so callers assert it.
        if (load) load->allowSceneActivation = false;
        return load;
    }
    // Reads the trigger, not the panel's state, so a test that taps repeatedly must reset it
    // before each tap or an earlier message would count again.
    bool popupOpening() { return popup->GetComponent<engine::Animator>()->GetTrigger(OpenTrigger); }

    ScaneLoadSc* navigator = nullptr;
    engine::GameObject* popup = nullptr;
    engine::Text* stamina = nullptr;
    engine::Animator* transition = nullptr;
};

TEST_F(NavigatorTest, EachNavigationPlaysBothTriggersAndLoadsItsScene) {
    struct Case {
        std::string_view method, scene;
    } cases[] = {
        {"goHome", HomeScene},
        {"goCangku", WarehouseScene},
        {"goJiesuan", SettlementScene},
        {"goOut", OutScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method));
        // Calling through the type's method table by name also checks that the method is
        // registered under that name.
        navigator->type()->FindMethod(c.method)->call(*navigator);
        EXPECT_FALSE(navigator->clickReady);
        EXPECT_TRUE(navigator->IsInvoking("CanCD"));
        EXPECT_TRUE(transition->GetTrigger(MaxLevelEndTrigger));
        EXPECT_TRUE(transition->GetTrigger(TransitionTrigger));
        ASSERT_TRUE(navigator->loadHandle());
        EXPECT_EQ(navigator->loadHandle()->scene, c.scene);
        // One tick is enough to swap the scene, so whatever concerns the old navigator is checked
        // above this line.
        e.Tick(0.02f);
        EXPECT_EQ(e.activeSceneName(), c.scene);
        EXPECT_NE(e.Find(c.scene), nullptr);
        EXPECT_EQ(e.FindWithTag(NavigatorTag), nullptr) << "the old scene went with its navigator";
        Build();
    }
    EXPECT_FALSE(LoggedError());
}

// A scene that cannot be loaded leaves the player where they were, able to go on: the cover
// opens again and the error popup says so; once the file is mended the same button works.
TEST_F(NavigatorTest, ASceneThatFailsToLoadKeepsTheScreenAndShowsTheErrorPopup) {
    FailureNotice::AddTo(e);
    engine::GameObject& errorPopup = Make("ERROR");
    engine::Transform& cover = *transition->transform().Find("Cover");
    const std::string home = (folder.assets() / "scenes" / (std::string(HomeScene) + ".json")).string();
    struct Case {
        const char* name;
        const char* scene;
    };
    // The first file is cut off in the middle and can't be parsed. The second is valid JSON but
    // names an animator that doesn't exist, so it fails at a later stage.
    const Case cases[] = {
        {"syntax", R"({"objects": [ {"name": "x"}, )"},
        {"missing animator", R"({"objects": [ {"components": [ {"type": "Animator", "controller": "nope"} ]} ]})"},
    };
    // The engine's error count for this scene adds up over the cases, so 1 is expected after the
    // first and 2 after the second.
    int failures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(home) << c.scene;
        auto& popupAnimator = *errorPopup.GetComponent<engine::Animator>();
        // Switching the animator off and on returns the popup to its closed state. The assertion
        // on the panel's scale then makes sure that an open popup later stems from this case's
        // failure, not from the one before.
        popupAnimator.SetEnabled(false);  // closed again
        popupAnimator.SetEnabled(true);
        Run(0.1f);
        engine::Transform& panel = *errorPopup.transform().Find("Panel");
        ASSERT_EQ(panel.localScale().x, 0);
        navigator->goHome();
        Run(0.5f);
        EXPECT_EQ(e.FindWithTag(NavigatorTag), &navigator->gameObject()) << "the scene stays";
        EXPECT_EQ(cover.localScale().y, 0) << "the cover stands open";
        EXPECT_EQ(panel.localScale().x, 1) << "the error popup is open";
        EXPECT_EQ(errorPopup.GetComponent<ERROR>()->msg->text, ErrorText);
        EXPECT_EQ(e.errorCounts().Count("LoadScene(" + std::string(HomeScene) + ")"), ++failures);
        // Together with the 0.5 s above this makes 1.1 s, past the one-second lock, so the next
        // case can tap again.
        Run(0.6f);
        EXPECT_TRUE(navigator->clickReady);
    }
    std::ofstream(home) << R"({"objects": [ {"name": "Mended"} ]})";
    navigator->goHome();
    e.Tick(0.02f);
    EXPECT_NE(e.Find("Mended"), nullptr);
}

// The load is held so that the navigator survives the 50 frames of the lock. The refused tap at
// 0.96 s must not prolong it: 0.04 s later, 1 s after the first tap, the lock is open.
TEST_F(NavigatorTest, ASecondTapWithinOneSecondDoesNothingAndCanCDReopensTheLock) {
    navigator->goJiesuan();
    auto first = Hold();
    ASSERT_TRUE(first);
    // Cleared by hand, so that a trigger found set afterwards could only come from one of the
    // refused taps.
    transition->ResetTrigger(MaxLevelEndTrigger);
    transition->ResetTrigger(TransitionTrigger);

    navigator->goJiesuan();
    navigator->goHome();
    EXPECT_EQ(navigator->loadHandle(), first) << "no second load while locked";
    EXPECT_FALSE(transition->GetTrigger(TransitionTrigger));
    EXPECT_FALSE(transition->GetTrigger(MaxLevelEndTrigger));

    Run(0.96f);
    EXPECT_FALSE(navigator->clickReady) << "still locked just before 1 s";
    navigator->goJiesuan();
    EXPECT_EQ(navigator->loadHandle(), first);

    Run(0.04f);
    EXPECT_TRUE(navigator->clickReady) << "CanCD re-armed at 1 s";
    navigator->goJiesuan();
    ASSERT_NE(navigator->loadHandle(), first);
    EXPECT_EQ(navigator->loadHandle()->scene, SettlementScene);
    EXPECT_FALSE(navigator->clickReady);
}

TEST_F(NavigatorTest, RepeatedGameOverCallsStartOneLoad) {
    // The battle calls goJiesuan every 0.02 s until the settlement scene replaces it; while the
    // load is still on its way the later calls must not start another one.
    int unloads = 0;
    // The engine takes ownership of the service, so the count lives in the test and is reached
    // through a pointer.
    struct CountUnloads : engine::Service {
        int* count;
        explicit CountUnloads(int* c) : count(c) {}
        void OnSceneUnload() override { ++*count; }
    };
    e.AddService(std::make_unique<CountUnloads>(&unloads));
    navigator->goJiesuan();
    auto load = Hold();
    for (int frame = 0; frame < 10; ++frame) {
        // Looks the navigator up anew in each frame. The ten frames cover 0.2 s, well inside the
        // one-second lock.
        if (engine::GameObject* nav = e.FindWithTag(NavigatorTag)) nav->GetComponent<ScaneLoadSc>()->goJiesuan();
        e.Tick(0.02f);
    }
    ASSERT_EQ(unloads, 0);
    EXPECT_EQ(navigator->loadHandle(), load);
    load->allowSceneActivation = true;
    e.Tick(0.02f);
    EXPECT_EQ(e.activeSceneName(), SettlementScene);
    EXPECT_EQ(unloads, 1);
    // The test's shared pointer keeps the operation readable after its navigator has gone with the
    // old scene.
    EXPECT_TRUE(load->isDone);
}

// With the flag off a tap still closes the lock for its second, but sets no trigger, starts no
// load and leaves the scene alone.
TEST_F(NavigatorTest, TransitionFlagOffOnlyClosesTheLock) {
    navigator->transition = false;
    navigator->goJiesuan();
    EXPECT_FALSE(navigator->clickReady);
    EXPECT_FALSE(navigator->loadHandle());
    EXPECT_FALSE(transition->GetTrigger(MaxLevelEndTrigger));
    EXPECT_FALSE(transition->GetTrigger(TransitionTrigger));
    Run(1);
    EXPECT_TRUE(navigator->clickReady);
    EXPECT_EQ(e.activeSceneName(), "");
}

// The frame after Destroy lets the tap meet a scene without the transition object. The lock closes
// before that absence stops the load, so it has to reopen by itself, and the log names the reason.
TEST_F(NavigatorTest, WithoutATransitionObjectNoSceneLoadsButTheLockReopens) {
    engine::Destroy(transition->gameObject());
    e.Tick(0.02f);
    navigator->goJiesuan();
    EXPECT_FALSE(navigator->clickReady);
    EXPECT_FALSE(navigator->loadHandle());
    EXPECT_TRUE(e.log().Contains(NoTransitionLog));
    Run(1);
    EXPECT_TRUE(navigator->clickReady);
    EXPECT_EQ(e.activeSceneName(), "");
}

// Spaces around the number are accepted. A number of zero or less shows the message, while text
// that isn't wholly a number, or is too big for a 32-bit int as 99999999999 is, does nothing at
// all. In both refusals the lock stays open, which lets the next case reuse the same navigator.
TEST_F(NavigatorTest, EndlessModeNeedsStamina) {
    struct Case {
        std::string_view stamina;
        bool enters, showsMessage;
    } cases[] = {
        {"3", true, false}, {" 12 ", true, false}, {"0", false, true},   {"-2", false, true},
        {"", false, false}, {"abc", false, false}, {"3x", false, false}, {"99999999999", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stamina '" + std::string(c.stamina) + "'");
        stamina->text = std::string(c.stamina);
        // Trigger and text are cleared in each round, so a message from an earlier case can't pass
        // for one of this case.
        popup->GetComponent<engine::Animator>()->ResetTrigger(OpenTrigger);
        popup->GetComponent<tanchuang>()->msg->text.clear();
        navigator->gogoWujin();
        EXPECT_EQ(navigator->clickReady, !c.enters);
        EXPECT_EQ(bool(navigator->loadHandle()), c.enters);
        EXPECT_EQ(popupOpening(), c.showsMessage);
        EXPECT_EQ(navigator->msg->text, c.showsMessage ? NoStaminaText : "");
        if (c.enters) {
            EXPECT_EQ(navigator->loadHandle()->scene, EndlessScene);
            EXPECT_TRUE(transition->GetTrigger(TransitionTrigger));
            EXPECT_FALSE(transition->GetTrigger(MaxLevelEndTrigger)) << "only the transition trigger";
            e.Tick(0.02f);
            EXPECT_EQ(e.activeSceneName(), EndlessScene);
            Build();
        }
    }
    EXPECT_FALSE(LoggedError());
}

// A refusal for lack of stamina must not take the lock: otherwise the second tap would show
// nothing and goHome would start no load.
TEST_F(NavigatorTest, NoStaminaShowsTheMessageOnEveryTapAndNavigationStaysOpen) {
    stamina->text = "0";
    for (int tap = 0; tap < 3; ++tap) {
        popup->GetComponent<engine::Animator>()->ResetTrigger(OpenTrigger);
        navigator->gogoWujin();
        EXPECT_TRUE(popupOpening()) << "tap " << tap;
        e.Tick(0.02f);
    }
    navigator->goHome();
    ASSERT_TRUE(navigator->loadHandle());
    EXPECT_EQ(navigator->loadHandle()->scene, HomeScene);
}

// This entry locks for 30 s, not for one. 29.9 s are 1495 frames, after which both kinds of tap
// are still refused; five more frames complete the 30 s and goHome gets a new load. Holding the
// first load keeps the navigator in place all that time.
TEST_F(NavigatorTest, AfterEnteringEndlessModeNavigationIsRefusedFor30Seconds) {
    navigator->gogoWujin();
    auto load = Hold();
    ASSERT_TRUE(load);
    Run(29.9f);
    navigator->goHome();
    navigator->gogoWujin();
    EXPECT_EQ(navigator->loadHandle(), load);
    Run(0.1f);
    navigator->goHome();
    ASSERT_NE(navigator->loadHandle(), load);
    EXPECT_EQ(navigator->loadHandle()->scene, HomeScene);
}

}  // namespace
}  // namespace game::menus
