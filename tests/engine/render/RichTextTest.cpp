/*
 * Runs a table of marked-up strings through ParseRichText and compares the returned runs in order,
 * by text, colour, boldness and size.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using namespace engine;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// The defaults equal the base style handed to the parser, so a case names just what its tags
// change: {"c"} expects white, not bold, size 20. Change the two together.
struct RunSpec {
    std::string text;
    Color color = kWhite;
    bool bold = false;
    int size = 20;
};

struct RichCase {
    const char* input;
    std::vector<RunSpec> runs;
};

}  // namespace

TEST(RichText, SplitsIntoStyledRuns) {
    const RichCase cases[] = {
        {"plain", {{"plain"}}},
        {"a<b>b</b>c", {{"a"}, {"b", kWhite, true}, {"c"}}},
        {"<color=#ff0000>red</color> x", {{"red", kRed}, {" x"}}},
        {"<color=#00ff00ff>g<b>gb</b></color>", {{"g", kGreen}, {"gb", kGreen, true}}},
        {"<size=40>big</size>", {{"big", kWhite, false, 40}}},
        {"<size=30><b>x</b>y</size>", {{"x", kWhite, true, 30}, {"y", kWhite, false, 30}}},
        // Unknown, malformed and unmatched tags stay as written.
        {"<i>x</i>", {{"<i>x</i>"}}},
        {"<color=red>x</color>", {{"<color=red>x</color>"}}},
        {"<size=abc>x", {{"<size=abc>x"}}},
        {"a</b>", {{"a</b>"}}},
        {"<b>x</color>", {{"x</color>", kWhite, true}}},
        {"1 < 2", {{"1 < 2"}}},
        {"<b>open", {{"open", kWhite, true}}},
        {"中<color=#ff0000>文</color>", {{"中"}, {"文", kRed}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto runs = ParseRichText(c.input, {kWhite, false, 20});
        // Stops the test on a different count, since the loop below indexes the expected runs by
        // the position of the actual ones. The empty input expects no runs and skips that loop.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.input;
            EXPECT_EQ(runs[i].style.color, c.runs[i].color) << c.input;
            EXPECT_EQ(runs[i].style.bold, c.runs[i].bold) << c.input;
            EXPECT_EQ(runs[i].style.size, c.runs[i].size) << c.input;
        }
    }
}
