#include <gtest/gtest.h>

#include <string>

#include "BattleFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/HitTestReport.h"
#include "game/battle/HitTestStand.h"
#include "game/battle/hitTest.h"
#include "game/modules/ModuleTypes.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/PlaneTypes.h"

using namespace game;

namespace {

// The damage test scene with the planes' types known.
struct HitTestScene : BattleTest {
    GameManager* gm = nullptr;
    hitTest* dummy = nullptr;

    // Scripted: the stand equips nothing and fires a scripted shot of each of the four sources.
    explicit HitTestScene(bool scripted = true) {
        RegisterPlaneTypes(e().registry());
        RegisterModuleTypes(e().registry());
        e().LoadSceneNow("hittest");
        if (scripted) {
            auto* stand = e().FindObjectOfType<HitTestStand>();
            stand->plane = {};
            stand->parts.clear();
            for (const char* shot :
                 {"hittest_shot", "hittest_shot_hudun", "hittest_shot_fuwuqi", "hittest_shot_liaoji"})
                stand->shots.push_back(e().assets().GetTemplate(shot));
        }
        Step();
        gm = &GameManager::GetInstance();
        dummy = e().FindObjectOfType<hitTest>();
    }
    std::string Readout(const char* name) {
        return e().Find(std::string("HUD/Readouts/") + name + "/Value")->GetComponent<engine::Text>()->text;
    }
    void Press(const char* button) { e().Find(button)->GetComponent<engine::Button>()->Click(); }
};

TEST_F(HitTestScene, ASixtySecondRunForcesFireThenReleasesItAndKeepsItsTotals) {
    ASSERT_NE(dummy, nullptr);
    EXPECT_TRUE(gm->FIRE);
    EXPECT_EQ(gm->LEVEL, 4);
    Step(2998);  // 2999 physics steps
    EXPECT_TRUE(dummy->OKKK);
    EXPECT_TRUE(gm->FIRE);
    Step();  // TIME passes 60 in step 3000
    EXPECT_FALSE(dummy->OKKK);
    EXPECT_FALSE(gm->FIRE);
    EXPECT_FLOAT_EQ(dummy->TIME, 60.0011826f);
    for (const auto& line : e().log().lines()) ADD_FAILURE() << line;

    // Volleys leave at steps 1, 6, ..., 2996 and reach the dummy 20 steps later: the 596 that
    // arrive by step 2999 count. At level 5 the factor is 0.175.
    const int volleys = 596;
    EXPECT_FLOAT_EQ(dummy->PLANE, volleys * 17.5f);
    EXPECT_FLOAT_EQ(dummy->HUDUN, volleys * 7.0f);
    EXPECT_FLOAT_EQ(dummy->FUWUQI, volleys * 10.5f);
    EXPECT_FLOAT_EQ(dummy->LIAOJI, volleys * 5.25f);

    nlohmann::json r = HitTestReport(e());
    EXPECT_FALSE(r["running"].get<bool>());
    EXPECT_FLOAT_EQ(r["TIME"].get<float>(), dummy->TIME);
    EXPECT_FLOAT_EQ(r["totals"]["PLANE"].get<float>(), dummy->PLANE);
    EXPECT_NEAR(r["rates"]["PLANE"].get<float>(), 173.8, 0.1);
    EXPECT_NEAR(r["rates"]["HUDUN"].get<float>(), 69.5, 0.1) << "the report gives every source as a rate";
    EXPECT_NEAR(r["rates"]["FUWUQI"].get<float>(), 104.3, 0.1);
    EXPECT_NEAR(r["rates"]["LIAOJI"].get<float>(), 52.1, 0.1);

    // Idle again: fire is switched off on every step, the level stays held, the totals stay.
    float plane = dummy->PLANE;
    gm->FIRE = true;
    dummy->Max = true;
    Step(100);
    EXPECT_FALSE(gm->FIRE);
    EXPECT_EQ(gm->LEVEL, 5);
    EXPECT_EQ(dummy->PLANE, plane);
    EXPECT_EQ(Readout("time"), "60.00118");
    EXPECT_EQ(Readout("hudun"), "4172");

    // A reset and a new start run again from 0.
    dummy->Change = true;
    dummy->OKKK = true;
    Step();
    dummy->Change = false;
    EXPECT_TRUE(gm->FIRE);
    EXPECT_FLOAT_EQ(dummy->TIME, 0.02f);
    EXPECT_EQ(dummy->PLANE, 0);
}

// The plane lttj5 as the scene equips it: held at level 4, it fires zhanji4 (hit 19) every
// 7 steps; at plane level 5 a hit deals 19 x 0.175.
struct PlaneInTheScene : HitTestScene {
    PlaneInTheScene() : HitTestScene(false) {}
};

TEST_F(PlaneInTheScene, TheDummyMeasuresTheEquippedPlane) {
    ASSERT_NE(dummy, nullptr);
    Step(2999);
    for (const auto& line : e().log().lines()) ADD_FAILURE() << line;
    EXPECT_FALSE(dummy->OKKK);
    auto* hull = e().FindObjectOfType<PlaneHull>();
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->transform().parent(), &e().FindWithTag(battle::LoadoutHolderTag)->transform());
    EXPECT_EQ(hull->shotsAt(4), hull->shots()) << "the dummy held the level at 4";
    const float perHit = 19 * 0.175f;
    const float hits = dummy->PLANE / perHit;
    EXPECT_NEAR(hits, std::round(hits), 1e-3) << "whole shots only";
    // Every shot fired by step 2999 hits, except the few still climbing towards the dummy.
    EXPECT_LE(hits, hull->shots());
    EXPECT_GE(hits, hull->shots() - 3);
    EXPECT_NEAR(HitTestReport(e())["rates"]["PLANE"].get<float>(), perHit / 0.14f, 0.2f);
    // The modules beside it: the secondary weapon and the wingman, each by its own source; the
    // shield part hjzj does not shoot.
    EXPECT_EQ(dummy->HUDUN, 0);
    EXPECT_GT(dummy->FUWUQI, 0);
    EXPECT_GT(dummy->LIAOJI, 0);
    EXPECT_GT(HitTestReport(e())["rates"]["FUWUQI"].get<float>(), 0);
    EXPECT_GT(HitTestReport(e())["rates"]["LIAOJI"].get<float>(), 0);
}

TEST_F(PlaneInTheScene, TheReloadButtonStartsTheSceneAfresh) {
    Step(100);
    engine::ObjectRef<hitTest> before = e().FindObjectOfType<hitTest>();
    ASSERT_GT(before->TIME, 1.9f);
    Press("HUD/Reload");
    EXPECT_TRUE(before) << "the scene goes when the next frame begins, not inside the click";
    Step();
    EXPECT_FALSE(before);
    EXPECT_EQ(e().activeSceneName(), "hittest");
    hitTest* after = e().FindObjectOfType<hitTest>();
    ASSERT_NE(after, nullptr);
    EXPECT_FLOAT_EQ(after->TIME, 0.02f);
    for (const auto& line : e().log().lines()) ADD_FAILURE() << line;
}

}  // namespace
