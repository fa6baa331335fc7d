/*
 * Follows the loadout from a reply's text to the stored cache and back. SplitFields cuts the
 * reply, LoadoutFromReplyFields turns its first four fields into records, and
 * SerializeLoadoutCache and ParseLoadoutCache write and read the JSON. Bad reply fields throw
 * BackendError, while an unreadable cache gives nullopt, so callers handle the two differently.
 */
#include "game/backend/LoadoutCache.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/backend/BackendError.h"
#include "game/backend/Fields.h"
#include "game/backend/Texts.h"

namespace game::backend {
namespace {

TEST(LoadoutCache, ReplyFieldsBecomeTwentySlotsInCategoryOrder) {
    // The fifth field is no loadout item and must leave no trace in the slots.
    const auto fields = SplitFields("a#1&b#2&c#3&d#4&NEWKEY02", '&');
    const auto text = SerializeLoadoutCache(LoadoutFromReplyFields(fields));
    std::string expected = "[";
    const char* names[] = {"a", "b", "c", "d"};
    const std::string_view categories[] = {PlaneCategory, ShieldCategory, SecondaryCategory, WingmanCategory};
    for (int i = 0; i < 4; ++i) {
        // Key order and spacing count, as the whole text is compared. The first entry is
        // {"frh":"a","fri":plane category,"frj":"1","frk":on value}.
        expected += std::string(R"({"frh":")") + names[i] + R"(","fri":")" + std::string(categories[i]) +
                    R"(","frj":")" + std::to_string(i + 1) + R"(","frk":")" + std::string(OnValue) + "\"},";
    }
    // Slots 4 to 19 are empty but still written as null; the last has no comma, which JSON would
    // refuse.
    for (int i = 4; i < 20; ++i) expected += i == 19 ? "null" : "null,";
    expected += "]";
    EXPECT_EQ(text, expected);
}

TEST(LoadoutCache, NameAndLevelSplitAtTheFirstMark) {
    // "lttj5#35#x" gives the name "lttj5" and the level "35#x". A mark with nothing before or
    // after it is accepted and leaves that part empty.
    const std::vector<std::string> fields{"lttj5#35#x", "#", "c#", "#4"};
    const auto slots = LoadoutFromReplyFields(fields);
    EXPECT_EQ(slots[0], MakeLoadoutRecord("lttj5", PlaneCategory, "35#x", OnValue));
    EXPECT_EQ(slots[1], MakeLoadoutRecord("", ShieldCategory, "", OnValue));
    EXPECT_EQ(slots[2]->frj, "");
    EXPECT_EQ(slots[3]->frh, "");
    for (std::size_t i = 4; i < LoadoutSlotCount; ++i) EXPECT_FALSE(slots[i]);
}

TEST(LoadoutCache, MalformedReplyFieldsThrow) {
    // Too few fields, a second field without its mark, the single empty field that splitting an
    // empty reply gives, and no fields at all.
    const std::vector<std::vector<std::string>> cases{
        {"a#1", "b#2", "c#3"},
        {"a#1", "b2", "c#3", "d#4"},
        {""},
        {},
    };
    for (const auto& fields : cases) EXPECT_THROW(LoadoutFromReplyFields(fields), BackendError);
}

TEST(LoadoutCache, RoundTripsAndNonAsciiNames) {
    LoadoutSlots slots;
    slots[0] = MakeLoadoutRecord("战机\"引号\"", PlaneCategory, "90", OnValue);
    // Slot 7 lies beyond the four a reply fills, so this also covers the gaps between records,
    // another category and the off value.
    slots[7] = MakeLoadoutRecord("x", OtherCategory, "1", OffValue);
    const auto parsed = ParseLoadoutCache(SerializeLoadoutCache(slots));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), LoadoutSlotCount);
    for (std::size_t i = 0; i < LoadoutSlotCount; ++i) EXPECT_EQ((*parsed)[i], slots[i]) << i;
}

TEST(LoadoutCache, ReaderAcceptsAnyStandardJsonOfTheShape) {
    const auto parsed = ParseLoadoutCache(R"( [ null ,
        { "frk" : "on", "frj": "3", "fri": "plane", "frh": "lttj5", "extra": 1 } ] )");
    ASSERT_TRUE(parsed);
    // The reader keeps the array's own length and does not pad it to LoadoutSlotCount.
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_FALSE((*parsed)[0]);
    EXPECT_EQ((*parsed)[1], MakeLoadoutRecord("lttj5", PlaneCategory, "3", OnValue));
}

TEST(LoadoutCache, ReaderRefusesOtherShapes) {
    // One bad entry refuses the whole cache: a record needs all four keys, and each must be a
    // string, so a level of 3 without quotes fails.
    const char* cases[] = {
        "",
        "NoLoadout",
        "{}",
        "[1]",
        R"(["a"])",
        R"([{"frh":"a","fri":"b","frj":"c"}])",
        R"([{"frh":"a","fri":"b","frj":3,"frk":"on"}])",
        "[",
        "[null,]",
        "\xff\xfe",
    };
    for (const char* text : cases) EXPECT_EQ(ParseLoadoutCache(text), std::nullopt) << text;
    EXPECT_EQ(ParseLoadoutCache(std::string(NoLoadout)), std::nullopt);
}

TEST(LoadoutCache, DeepNestingDoesNotCrash) {
    // The brackets balance, so only the shape is wrong. A reader that recursed for each bracket
    // could exhaust the stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(ParseLoadoutCache(deep), std::nullopt);
}

TEST(Fields, EmptyFieldsCount) {
    // There is always one field more than there are marks: none in "" gives one empty field, and
    // three in "a&&b&" give four.
    EXPECT_EQ(SplitFields("", '&'), std::vector<std::string>{""});
    EXPECT_EQ(SplitFields("a&&b&", '&'), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(SplitFields("a#b&c", '#'), (std::vector<std::string>{"a", "b&c"}));
}

}  // namespace
}  // namespace game::backend
