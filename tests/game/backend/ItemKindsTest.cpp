/*
 * Pins the four slot kinds, their order and their exact spelling, and checks that SlotKinds,
 * SlotCategories, IsSlotCategory and CategoryOfKindWord agree on them.
 */
#include "game/backend/ItemKinds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace game::backend {
namespace {

// The words the replies and the stored loadout carry, slot by slot, as the protocol has them.
TEST(ItemKinds, TheSlotsAndTheirWordsAreTheProtocolsInReplyOrder) {
    const struct {
        std::string_view category, word;
    } slots[] = {{"plane", "Plane"}, {"hudun", "Hudun"}, {"fuwuqi", "Fuwuqi"}, {"liaoji", "Liaoji"}};
    // Has to stop the test on a mismatch, since the loop indexes both tables by the size of
    // SlotKinds.
    ASSERT_EQ(SlotKinds.size(), std::size(slots));
    for (std::size_t i = 0; i < SlotKinds.size(); ++i) {
        EXPECT_EQ(SlotKinds[i].category, slots[i].category) << i;
        EXPECT_EQ(SlotKinds[i].word, slots[i].word) << i;
        EXPECT_EQ(SlotCategories[i], slots[i].category) << i;
        EXPECT_TRUE(IsSlotCategory(slots[i].category)) << i;
        EXPECT_EQ(CategoryOfKindWord(slots[i].word, false), slots[i].category) << i;
    }
    EXPECT_FALSE(IsSlotCategory(OtherCategory));
    // "Plane" is the kind word; the category is "plane", so the match is case-sensitive.
    EXPECT_FALSE(IsSlotCategory("Plane"));
}

TEST(ItemKinds, OtherItemsHaveACategoryOnlyWhereAsked) {
    EXPECT_EQ(CategoryOfKindWord("Other", true), std::string_view("other"));
    // The flag admits "Other" and nothing else: unknown words stay nullopt even when it is true.
    EXPECT_EQ(CategoryOfKindWord("Other", false), std::nullopt);
    EXPECT_EQ(CategoryOfKindWord("plane", true), std::nullopt) << "a category is not a kind word";
    EXPECT_EQ(CategoryOfKindWord("", true), std::nullopt);
}

}  // namespace
}  // namespace game::backend
