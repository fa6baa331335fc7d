#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScreensWorld.h"
#include "engine/input/InputService.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace game::menus {
namespace {

using testing::kSessionKey;

// The shelf's grid leaves this much above its first row and below its last.
constexpr float kSpacing = 6;

// The warehouse's first tab, every card owned, played with the keys alone.
struct WarehouseKeys : testing::ScreensWorld {
    engine::ScrollRect* shelf = nullptr;
    engine::Transform* content = nullptr;

    WarehouseKeys() {
        backend.Answer("profile", "a#1&b#1&c#1&d#1&" + std::string(kSessionKey) + "&1&1&1&1&0&0");
        backend.Answer("equipment", "lttj5#3#off#" + std::string(kSessionKey) + "#0");
        e().LoadSceneNow("warehouse");
        Step();
        shelf = e().Find("HUD/ALLEQ")->GetComponent<engine::ScrollRect>();
        content = &shelf->content->transform();
        Settle();
        Step();
    }
    void Key(engine::KeyCode key) {
        engine::InputService::Get().PushKey(key, true);
        Step();
        engine::InputService::Get().PushKey(key, false);
        Step();
    }
    // The card whose button has the focus, or nothing.
    engine::Transform* card() {
        engine::GameObject* f = engine::UiSystem::Get().keyboardFocus();
        for (engine::Transform* t = f ? &f->transform() : nullptr; t; t = t->parent())
            if (t->parent() == content) return t;
        return nullptr;
    }
};

// Down goes card by card down one column, scrolling the shelf just far enough to show each card
// whole, to the last row; Up comes back.
TEST_F(WarehouseKeys, TheArrowsGoDownTheShelfToTheLastRowAndBack) {
    Key(engine::KeyCode::Return);  // shows the focus
    const int cards = content->childCount();
    ASSERT_EQ(cards % 3, 0);
    std::set<int> rows;
    bool left = false;  // the shelf, past its last row
    for (int i = 0; i < 40 && !left; ++i) {
        Key(engine::KeyCode::DownArrow);
        if (engine::Transform* c = card()) rows.insert(c->GetSiblingIndex() / 3);
        else left = !rows.empty();
    }
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(int(rows.size()), cards / 3) << "a card of every row";
    EXPECT_EQ(*rows.rbegin(), cards / 3 - 1);
    EXPECT_GT(shelf->range(), 0);
    EXPECT_EQ(shelf->position(), shelf->range() - kSpacing) << "the last card whole at the foot";
    if (left) Key(engine::KeyCode::UpArrow);
    for (int i = 0; i < 40 && card() && card()->GetSiblingIndex() >= 3; ++i) Key(engine::KeyCode::UpArrow);
    ASSERT_NE(card(), nullptr);
    EXPECT_LT(card()->GetSiblingIndex(), 3) << "back on the first row";
    EXPECT_EQ(shelf->position(), kSpacing) << "the first card whole at the top";
}

}  // namespace
}  // namespace game::menus
