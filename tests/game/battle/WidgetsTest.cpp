/*
 * Checks the battle scene's display widgets: the level gauge, the totem badge and panel, and the
 * scrolling backgrounds. The tests change an input such as LEVEL or a totem code, let the game
 * step where the widget animates, and read back scales, active flags or texture offsets. Several
 * cases feed a value the widget does not know and expect the previous picture to stay.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/render/Renderer.h"
#include "game/battle/LevelShow.h"
#include "game/battle/RandomBg.h"
#include "game/battle/TutengChoose.h"
#include "game/battle/bg_Move.h"
#include "game/battle/bg_MoveShow.h"

using namespace game;
using engine::Vector3;

namespace {

struct Widgets : BattleScene {
    LevelShow& gauge() { return *e().Find("HUD/LevelGauge")->GetComponent<LevelShow>(); }
    float ScaleX(const engine::ObjectRef<engine::GameObject>& o) { return o->transform().localScale().x; }
};

TEST_F(Widgets, TheGaugeShowsPipsOrTheBadgeWithinHalfASecond) {
    LevelShow& g = gauge();
    gm->LEVEL = 5;
    // 50 steps are 1 s; the later changes get 25 steps, the half second in which the gauge has to
    // settle.
    Step(50);
    EXPECT_EQ(ScaleX(g.allBase), 0);
    EXPECT_FLOAT_EQ(ScaleX(g.allMax), 1.4f);
    gm->LEVEL = 3;
    Step(25);
    EXPECT_FLOAT_EQ(ScaleX(g.allBase), 1.4f);
    EXPECT_EQ(ScaleX(g.allMax), 0);
    EXPECT_EQ(ScaleX(g.level3), 1);
    EXPECT_EQ(ScaleX(g.level4), 0);
    EXPECT_EQ(g.level4->transform().localScale().y, 1) << "hidden by x scale only";
    EXPECT_TRUE(g.level4->activeSelf());
    gm->LEVEL = 7;
    Step(25);
    EXPECT_EQ(ScaleX(g.level3), 1) << "other values change nothing";
}

TEST_F(Widgets, TotemsShowOnlyForTheirCodes) {
    auto* badge = e().Find("HUD/TotemBadge")->GetComponent<TutengChoose>();
    auto* panel = e().Find("HUD/TotemPanel")->GetComponent<TutengChoose>();
    badge->ShowTotem(0);
    panel->ShowTotemPanel(0);
    // The badge hides its totems by scale and the panel by the active flag, so each is checked in
    // its own way.
    EXPECT_EQ(badge->type1->transform().localScale(), (Vector3{0, 0, 0})) << "as the scene has them";
    EXPECT_FALSE(panel->type11->activeSelf());
    badge->ShowTotem(2);
    panel->ShowTotemPanel(2);
    EXPECT_EQ(badge->type1->transform().localScale(), (Vector3{0, 0, 0}));
    EXPECT_EQ(badge->type2->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(badge->type3->transform().localScale(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(panel->type11->activeSelf());
    EXPECT_TRUE(panel->type22->activeSelf());
    // Code 4 has no totem, so the one chosen by code 2 stays on show.
    badge->ShowTotem(4);
    EXPECT_EQ(badge->type2->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(Widgets, BackgroundsScrollWithGameTime) {
    auto* bgs = e().Find("Backgrounds")->GetComponent<RandomBg>();
    // Both are switched on before the same steps, so their offsets cover the same time and can be
    // compared.
    bgs->bg1->SetActive(true);
    bgs->bg3->SetActive(true);
    auto* slow = bgs->bg3->GetComponent<bg_MoveShow>();
    auto* plain = bgs->bg1->GetComponent<bg_Move>();
    ASSERT_EQ(slow->speed, 2);
    Step(20);
    float a = plain->bg->material.GetTextureOffset(battle::ScrollTextureName).y;
    float b = slow->bg->material.GetTextureOffset(battle::ScrollTextureName).y;
    EXPECT_GT(a, 0.1f);
    EXPECT_FLOAT_EQ(a, b) << "speed 2 scrolls like bg_Move";
    // With the time scale at 0 the steps still run, yet the offset must stay at a.
    engine::Time::SetTimeScale(0);
    Step(20);
    EXPECT_FLOAT_EQ(plain->bg->material.GetTextureOffset(battle::ScrollTextureName).y, a);
}

TEST_F(Widgets, OneBackgroundIsShown) {
    int shown = 0;
    // A background counts as shown when Find returns it, so this relies on Find passing over
    // inactive objects.
    for (const char* n : {"bg1", "bg2", "bg3", "bg4", "bg5", "bg6"})
        if (e().Find(std::string("Backgrounds/") + n)) ++shown;
    EXPECT_EQ(shown, 1);
}

}  // namespace
