#include <gtest/gtest.h>

#include "ScreensWorld.h"
#include "engine/anim/Animator.h"
#include "game/battle/GameManager.h"
#include "game/screens/TujianControl.h"

namespace game::menus {
namespace {

struct Codex : testing::ScreensWorld {
    TujianControl* codex = nullptr;
    GameManager* gm = nullptr;
    Codex() {
        e().LoadSceneNow("codex");
        gm = &FirstFrame();
        codex = e().Find("Codex")->GetComponent<TujianControl>();
    }
    bool Active(int i) { return codex->Planes[i - 1]->activeSelf(); }
};

TEST_F(Codex, AnEntryChangeShowsItsPreview50msLaterFiringAtLevelFour) {
    codex->ChangeIndex(2);
    EXPECT_EQ(codex->Index, 1);
    EXPECT_EQ(codex->IndexNew, 2);
    EXPECT_FALSE(gm->FIRE);
    EXPECT_EQ(gm->LEVEL, 4);
    EXPECT_TRUE(codex->IsInvoking("RealChange"));
    Step(2);
    EXPECT_FALSE(Active(2));
    Step(2);
    EXPECT_TRUE(Active(2));
    EXPECT_TRUE(gm->FIRE);
    EXPECT_EQ(codex->Planes[1]->GetComponent<engine::Animator>()->speed, 1);
    EXPECT_TRUE(codex->IsInvoking("PlaneMax"));

    codex->ChangeIndex(3);
    EXPECT_EQ(codex->Planes[1]->GetComponent<engine::Animator>()->speed, 200) << "the shown preview leaves";
    EXPECT_FALSE(codex->IsInvoking("PlaneMax"));
    Seconds(0.1f);
    EXPECT_FALSE(Active(2));
    EXPECT_TRUE(Active(3));
}

TEST_F(Codex, TwoChangesWithinFiftyMillisecondsLeaveOnlyTheLastPreview) {
    codex->ChangeIndex(2);
    Seconds(0.1f);
    ASSERT_TRUE(Active(2));
    codex->ChangeIndex(3);
    Step();
    codex->ChangeIndex(4);  // reschedules: one RealChange
    EXPECT_EQ(codex->Index, 3);
    Seconds(0.1f);
    EXPECT_FALSE(Active(3)) << "the entry chosen first was never shown";
    EXPECT_TRUE(Active(4));
    EXPECT_FALSE(Active(2)) << "the preview shown before both changes is hidden as well";
}

TEST_F(Codex, CategoriesSwitchPanelsAndHideTheEntrysPreviews) {
    codex->ChangeIndex(1);
    Seconds(0.1f);
    ASSERT_TRUE(Active(1));
    codex->ChangeTYPE(0);
    for (auto* panel : {&codex->Planes_Type, &codex->Hudun_Type, &codex->Fuwuqi_Type, &codex->Liaoji_Type,
                        &codex->Other_Type})
        EXPECT_EQ((*panel)->transform().localScale().x, 0);
    codex->ChangeTYPE(2);
    EXPECT_EQ(codex->Hudun_Type->transform().localScale().x, 1);
    codex->ChangeTJ_Type(2);
    EXPECT_EQ(codex->TypeNew, 2);
    EXPECT_TRUE(codex->IsInvoking("PlaneMax")) << "the repeat runs on until the next entry change";
    Seconds(0.12f);
    EXPECT_FALSE(Active(1));
    codex->ChangeIndex(1);
    Seconds(0.1f);
    EXPECT_TRUE(codex->Hudun[0]->activeSelf());
    EXPECT_FALSE(gm->FIRE) << "shield parts do not fire";
    codex->ChangeTJ_Type(5);
    codex->ChangeIndex(1);
    Seconds(0.1f);
    EXPECT_FALSE(codex->Hudun[0]->activeSelf()) << "the category change hid it";
    EXPECT_FALSE(Active(1)) << "category 5 shows no preview";
}

TEST_F(Codex, TheFlashComesAtFiveSecondsForOneTenth) {
    codex->ChangeIndex(1);
    Seconds(5.0f);
    EXPECT_FALSE(codex->Max->activeSelf());
    Seconds(0.1f);
    EXPECT_TRUE(codex->Max->activeSelf());
    Seconds(0.12f);
    EXPECT_FALSE(codex->Max->activeSelf());
}

}  // namespace
}  // namespace game::menus
