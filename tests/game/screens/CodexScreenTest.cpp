/*
 * Drives the codex screen and checks which preview is on, whether it fires and what the details
 * panel says. Choosing an entry records it at once but merely schedules the swap: 50 ms later the
 * old preview goes, the new one comes and a repeating call for the flash begins. This is why the
 * tests let frames pass before they look at a preview. Panels and preview categories are switched
 * by separate calls, and neither follows from the other here.
 */
#include <gtest/gtest.h>

#include "ScreensWorld.h"
#include "engine/anim/Animator.h"
#include "game/battle/GameManager.h"
#include "game/catalogue/Items.h"
#include "game/menus/List.h"
#include "game/screens/CodexShelf.h"
#include "game/screens/ScreenReport.h"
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
    // Entries count from 1 and the vector from 0: entry 2 is Planes[1].
    bool Active(int i) { return codex->Planes[std::size_t(i - 1)]->activeSelf(); }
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

    // For the length of the wait the old preview stays active with its animator sped up to 200;
    // the swap then switches it off.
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
    // Index now holds 3, which never came on screen, so hiding the preview at Index alone would
    // leave plane 2 standing beside plane 4.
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
    for (auto* panel :
         {&codex->Planes_Type, &codex->Hudun_Type, &codex->Fuwuqi_Type, &codex->Liaoji_Type, &codex->Other_Type})
        EXPECT_EQ((*panel)->transform().localScale().x, 0);
    codex->ChangeTYPE(2);
    EXPECT_EQ(codex->Hudun_Type->transform().localScale().x, 1);
    // Changing the category hides the old preview by itself, without a new entry. The first
    // preview of the new category has to wait for the ChangeIndex that follows.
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

TEST_F(Codex, EveryItemHasATileEveryPartAPreviewAndAChosenTileShowsItsDetails) {
    const catalogue::ItemCatalogue& items = catalogue::Items();
    // 14 + 6 + 8 + 8 = 36 parts have a preview, while the four currencies on the last panel have
    // none.
    const struct {
        const char* panel;
        std::vector<engine::ObjectRef<engine::GameObject>>* previews;
        std::size_t count;
    } panels[] = {{"PlanesPanel", &codex->Planes, 14},
                  {"HudunPanel", &codex->Hudun, 6},
                  {"FuwuqiPanel", &codex->Fuwuqi, 8},
                  {"LiaojiPanel", &codex->Liaoji, 8},
                  {"OtherPanel", &codex->Other, 0}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.panel);
        const auto* shelf = e().Find(std::string("HUD/") + p.panel)->GetComponent<CodexShelf>();
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(p.previews->size(), p.count);
        // A tile's object name is the item's id, so the path finds it; its name and icon must then
        // match the catalogue.
        for (const std::string& id : shelf->items()) {
            const auto* tile = e().Find(std::string("HUD/") + p.panel + "/Content/" + id);
            ASSERT_NE(tile, nullptr) << id;
            const List& entry = *tile->GetComponent<List>();
            EXPECT_EQ(entry.Name->text, items.At(id).name);
            EXPECT_EQ(entry.icon->sprite, items.At(id).icon);
        }
        for (const auto& preview : *p.previews) EXPECT_FALSE(preview->activeSelf()) << "asleep until chosen";
    }
    EXPECT_EQ(e().Find("HUD/OtherPanel")->GetComponent<CodexShelf>()->items().size(), 4u) << "the currencies";
    // A wingman flies as two units, each with an animator the screen can send away.
    for (const auto& wingman : codex->Liaoji) {
        engine::Transform& units = wingman->transform().GetChild(0);
        ASSERT_EQ(units.childCount(), 2);
        for (int i = 0; i < 2; ++i) EXPECT_NE(units.GetChild(i).gameObject().GetComponent<engine::Animator>(), nullptr);
    }

    e().Find("HUD/PlanesPanel/Content/cyyl5")->GetComponent<CodexTile>()->Choose();
    Seconds(0.1f);
    EXPECT_EQ(codex->IndexNew, 3) << "the third plane of the catalogue";
    EXPECT_TRUE(Active(3));
    const List& details = *e().Find("HUD/Info")->GetComponent<List>();
    EXPECT_EQ(details.Name->text, "Crimson Array");
    EXPECT_EQ(details.type->text, PlaneKindText);
    EXPECT_NE(details.TJ->text.find(FromShopText), std::string::npos) << details.TJ->text;
    EXPECT_EQ(details.icon->sprite, "plane_cyyl5");

    // The report covers the whole catalogue, not just the open panel, and lists the one chosen
    // tile.
    const nlohmann::json shown = ScreenReport(e());
    EXPECT_EQ(shown["entries"].size(), items.items.size());
    EXPECT_EQ(shown["chosen"], nlohmann::json::parse(R"([{"item": "cyyl5", "name": "Crimson Array"}])"));
}

TEST_F(Codex, TheFlashComesAtFiveSecondsForOneTenth) {
    codex->ChangeIndex(1);
    // The flash is timed from the moment the preview appears, 50 ms after the choice, so 5.0 s is
    // still too early. The looks at 5.1 s and 5.22 s fall on either side of its end.
    Seconds(5.0f);
    EXPECT_FALSE(codex->Max->activeSelf());
    Seconds(0.1f);
    EXPECT_TRUE(codex->Max->activeSelf());
    Seconds(0.12f);
    EXPECT_FALSE(codex->Max->activeSelf());
}

}  // namespace
}  // namespace game::menus
