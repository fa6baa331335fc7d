/*
 * Tests the damage dummy, hitTest, on its own, without loading a scene. The fixture builds a
 * GameManager, a dummy with five text readouts, and shots that already overlap the dummy, so a
 * contact begins on the next step. Setting OKKK turns the run on; each hit is then scaled by the
 * levels and added to the total chosen by the shot's tag. Expected values are worked out from the
 * 0.02 s step, and piercing and non-piercing shots differ in which steps of a contact count.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "BattleFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/battle/HitTestReport.h"
#include "game/battle/hitTest.h"
#include "game/battle/planehit.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// Switches the dummy on from inside a physics step, after the dummy's own step has run, as an
// editor switch flipped mid-frame would.
class LateSwitch : public engine::Behaviour {
public:
    engine::ObjectRef<hitTest> dummy;
    // Needs to run after the dummy's FixedUpdate in the same step, so that hits arrive with the
    // run on and TIME still 0. It destroys itself at once and so flips the switch a single time.
    void FixedUpdate() override {
        if (dummy) dummy->OKKK = true;
        Destroy(*this);
    }
    static void Reflect(engine::Reflection<LateSwitch>&) {}
};

// A battle manager, a dummy with its five readouts, and shots made on the spot.
struct Dummy : BattleTest {
    GameManager* gm = nullptr;
    hitTest* dummy = nullptr;
    engine::Text* labels[5] = {};

    // The order of the fields array fixes the label numbers: 0 is the time, 1 to 4 are the
    // sources, and SourceCase.label counts on it. Levels are set after the first step, once the
    // components have started. A hit deals hit x F x AllDep, so 100 at plane level 70 gives 100 x
    // 1.25 x 1.1 = 137.5.
    Dummy() {
        gm = &e().CreateGameObject("GameManager").AddComponent<GameManager>();
        GameObject& d = e().CreateGameObject("Dummy");
        d.tag = battle::EnemyTag;
        d.transform().SetPosition({0, 2, 0});
        auto& box = d.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {3, 1};
        dummy = &d.AddComponent<hitTest>();
        engine::ObjectRef<engine::Text>* fields[5] = {&dummy->time, &dummy->plane, &dummy->hudun, &dummy->fuwuqi,
                                                      &dummy->liaoji};
        for (int i = 0; i < 5; ++i) {
            labels[i] = &e().CreateGameObject("Label" + std::to_string(i)).AddComponent<engine::Text>();
            *fields[i] = labels[i];
        }
        Step();                // everything starts
        gm->PlaneLevel = 70;   // F 1.25
        gm->HuDunLevel = 60;   // F 1.0
        gm->FuwuqiLevel = 80;  // F 1.5
        gm->LiaojiLevel = 90;  // F 2.0
        gm->AllDep = 1.1f;
    }

    // A shot overlapping the dummy from the next physics step on.
    GameObject& Shot(std::string_view tag, int hit, bool piercing, std::string name = "Shot") {
        GameObject& s = e().CreateGameObject(std::move(name));
        s.tag = std::string(tag);
        s.transform().SetPosition({0, 2, 0});
        auto& box = s.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.2f, 0.4f};
        auto& ph = s.AddComponent<planehit>();
        ph.hit = hit;
        ph.chuantou = piercing;
        return s;
    }
    // Ends the contact by moving the shot out of the dummy's box; the shot itself stays alive and
    // can still be inspected.
    void Away(GameObject& shot) { shot.transform().SetPosition({20, 20, 0}); }
    float Totals() const { return dummy->PLANE + dummy->HUDUN + dummy->FUWUQI + dummy->LIAOJI; }
    const std::string& TimeText() const { return labels[0]->text; }
};

struct SourceCase {
    const char* name;
    std::string_view tag;
    // A pointer to member lets one test body read whichever total the case is about.
    float hitTest::*total;
    float damage;         // PlayerDamage of a hit of 100 at the fixture's levels
    int label;            // the readout it writes
    const char* readout;  // after a first hit at TIME 0.02
};

class Sources : public Dummy, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(Sources, AHitAddsItsRealDamageToItsSourceOnlyAndShowsIt) {
    const SourceCase& c = GetParam();
    dummy->OKKK = true;
    Shot(c.tag, 100, false);
    Step();
    EXPECT_FLOAT_EQ(dummy->*c.total, c.damage);
    EXPECT_FLOAT_EQ(Totals(), c.damage) << "no other source counts it";
    EXPECT_EQ(labels[c.label]->text, c.readout);
    // Starts at 1 because label 0 is the time readout, which changes on its own while the run is
    // on.
    for (int i = 1; i < 5; ++i) {
        if (i == c.label) continue;
        EXPECT_EQ(labels[i]->text, "") << "readout " << i;
    }
    Step(5);
    EXPECT_FLOAT_EQ(dummy->*c.total, c.damage) << "a non-piercing shot counts once, when the contact begins";
}

INSTANTIATE_TEST_SUITE_P(HitTest, Sources,
                         ::testing::Values(
                             // 1.1 x 1.25 x 100 over 0.02 s.
                             SourceCase{"Plane", battle::PlaneShotTag, &hitTest::PLANE, 137.5f, 1, "6875"},
                             // The shield part's readout is its running total, not a rate.
                             SourceCase{"HuDun", battle::HuDunShotTag, &hitTest::HUDUN, 110, 2, "110"},
                             SourceCase{"Fuwuqi", battle::FuwuqiShotTag, &hitTest::FUWUQI, 165, 3, "8250.001"},
                             SourceCase{"Liaoji", battle::LiaojiShotTag, &hitTest::LIAOJI, 220, 4, "11000"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Dummy, APiercingShotCountsOnEveryStepOfItsContactButNotOnEntering) {
    gm->PlaneLevel = 60;  // F 1
    gm->AllDep = 1;
    dummy->OKKK = true;
    GameObject& s = Shot(battle::PlaneShotTag, 100, true);
    // The step in which the contact begins adds nothing for a piercing shot; the four steps after
    // it add 100 each, giving 400.
    Step();
    EXPECT_EQ(dummy->PLANE, 0);
    Step(4);
    EXPECT_FLOAT_EQ(dummy->PLANE, 400);
    Away(s);
    Step(3);
    EXPECT_FLOAT_EQ(dummy->PLANE, 400);
}

TEST_F(Dummy, FlatShotsAreLoggedOnEveryStepOfTheirContactAndNeverCounted) {
    dummy->OKKK = true;
    GameObject& s = Shot(battle::FlatShotTag, 100, false, "Spark");
    // One step to enter and three in contact make three log lines, each ending in the shot's name.
    Step();
    EXPECT_EQ(LogLinesWith("flat hit by Spark"), 0) << "nothing when the contact begins";
    Step(3);
    EXPECT_EQ(LogLinesWith(std::string(battle::FlatHitLogPrefix) + "Spark"), 3);
    Away(s);
    Step(2);
    EXPECT_EQ(LogLinesWith("flat hit by Spark"), 3);
    EXPECT_EQ(Totals(), 0);
    EXPECT_EQ(s.GetComponent<planehit>()->ReadHitDamage(), 100) << "the dummy left the shot unspent";
}

TEST_F(Dummy, NothingCountsWhileTheRunIsOffAndOtherTagsNever) {
    // These shots make contact while the run is off. Being piercing, they can still count later; a
    // non-piercing one would have missed its single chance on entering.
    for (std::string_view tag : {battle::PlaneShotTag, battle::HuDunShotTag, battle::FuwuqiShotTag,
                                 battle::LiaojiShotTag, battle::FlatShotTag})
        Shot(tag, 100, true);
    Step(5);
    EXPECT_EQ(Totals(), 0);
    EXPECT_EQ(LogLinesWith("flat hit by"), 0);
    EXPECT_EQ(dummy->TIME, 0);

    dummy->OKKK = true;
    Shot(battle::BoundaryTag, 100, false);
    Shot(battle::EnemyTag, 100, true);
    Shot("", 100, true);
    // Cleared so that the loop below sees just the lines of the running steps. Lines from the flat
    // shot are expected there, since it is still in contact; any other line is a failure.
    e().log().Clear();
    Step(3);
    // The piercing shots still in contact count from now on; the other tags never.
    EXPECT_FLOAT_EQ(dummy->PLANE, 3 * 137.5f);
    EXPECT_FLOAT_EQ(Totals(), 3 * (137.5f + 110 + 165 + 220));
    for (const auto& line : e().log().lines())
        if (line.find("flat hit by") == std::string::npos) ADD_FAILURE() << line;
}

TEST_F(Dummy, AShotWithoutItsDamageComponentIsOneLogLineAndTheRunGoesOn) {
    dummy->OKKK = true;
    GameObject& bare = e().CreateGameObject("Bare");
    bare.tag = std::string(battle::PlaneShotTag);
    bare.transform().SetPosition({0, 2, 0});
    bare.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    // A complete shot beside the bare one shows that the missing component does not stop the
    // others in the same step from counting.
    Shot(battle::PlaneShotTag, 100, false);
    Step();
    EXPECT_EQ(LogLinesWith("shot 'Bare' has no planehit"), 1);
    EXPECT_FLOAT_EQ(dummy->PLANE, 137.5f);
}

TEST_F(Dummy, AHitBeforeAnyTimeHasPassedShowsARateOfZeroNotInfinity) {
    // The switch comes after the dummy's step, so the hit is counted while TIME is still 0.
    e().CreateGameObject("Editor").AddComponent<LateSwitch>().dummy = dummy;
    Shot(battle::PlaneShotTag, 100, false);
    Shot(battle::HuDunShotTag, 100, false);
    // TIME is the divisor of the rate and is still 0 here, so the plane readout must fall back to
    // 0. The shield readout is a plain total and shows 110 regardless.
    Step();
    EXPECT_EQ(dummy->TIME, 0);
    EXPECT_FLOAT_EQ(dummy->PLANE, 137.5f) << "the hit still counts";
    EXPECT_EQ(labels[1]->text, "0");
    EXPECT_EQ(labels[2]->text, "110");
    EXPECT_EQ(HitTestReport(e())["rates"]["PLANE"], 0.0f);

    Shot(battle::PlaneShotTag, 100, false);
    // This step brings TIME to 0.02 and the plane total to 2 x 137.5 = 275, and 275 / 0.02 =
    // 13750. The first shot is still in contact but does not count again.
    Step();
    EXPECT_EQ(labels[1]->text, "13750") << "two hits over one step";
}

TEST_F(Dummy, TheTimeReadoutShowsTheRunTimeAsTheStepBegan) {
    dummy->OKKK = true;
    Step();
    // The text is written before the step adds its 0.02, so the readout trails TIME by one step:
    // after four steps it shows 0.06 while TIME is 0.08.
    EXPECT_EQ(TimeText(), "0");
    Step(3);
    EXPECT_EQ(TimeText(), "0.06") << "seven significant digits, no float noise";
    EXPECT_FLOAT_EQ(dummy->TIME, 0.08f);
}

TEST_F(Dummy, ChangeResetsTotalsAndTimeOnEveryStepWhileSet) {
    dummy->OKKK = true;
    Shot(battle::PlaneShotTag, 100, false);
    Step(10);
    ASSERT_GT(dummy->PLANE, 0);
    dummy->Change = true;
    // The total stays at 0 because the shot does not pierce and was counted when its contact
    // began.
    Step(5);
    EXPECT_EQ(dummy->PLANE, 0);
    EXPECT_FLOAT_EQ(dummy->TIME, 0.02f) << "reset, then the running step adds its 0.02";
    dummy->Change = false;
    // TIME goes on from the 0.02 left by the last reset: 0.02 + 5 x 0.02 = 0.12.
    Step(5);
    EXPECT_FLOAT_EQ(dummy->TIME, 0.12f);
}

TEST_F(Dummy, WhileRunningItHoldsFireAndThePowerLevel) {
    Step();
    EXPECT_FALSE(gm->FIRE) << "idle: fire is left alone";
    EXPECT_EQ(gm->LEVEL, 4) << "the level is held even while idle";
    dummy->OKKK = true;
    Step();
    EXPECT_TRUE(gm->FIRE);
    // Both fields are overwritten by hand to show that the dummy sets them again on the next step.
    // Max moves the held level from 4 to 5.
    gm->FIRE = false;
    gm->LEVEL = 2;
    dummy->Max = true;
    Step();
    EXPECT_TRUE(gm->FIRE);
    EXPECT_EQ(gm->LEVEL, 5);
}

// Callers have to expect a null report when the scene holds no hitTest.
TEST_F(BattleTest, HitTestReportIsNullWithoutADummy) {
    e().CreateGameObject("GameManager").AddComponent<GameManager>();
    Step();
    EXPECT_TRUE(HitTestReport(e()).is_null());
}

}  // namespace
