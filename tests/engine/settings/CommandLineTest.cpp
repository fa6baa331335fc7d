/*
 * Feeds argument lists to CommandLine::Read with a small flag table and checks the flags, the help
 * mark and the error text it gives back.
 */
#include "engine/settings/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The true marks a flag that takes the next argument as its value; the other flag stands alone.
constexpr FlagSpec kFlags[] = {{"--seed", true}, {"--verbose"}};

std::optional<CommandLine> ReadLine(std::vector<std::string_view> args, std::string& error) {
    return CommandLine::Read(args, kFlags, error);
}

TEST(CommandLine, FlagsComeInOrderWithTheirValues) {
    std::string error;
    // Five arguments make three flags, because each --seed uses up the argument after it. A
    // repeated flag keeps an entry of its own.
    const auto line = ReadLine({"--verbose", "--seed", "7", "--seed", "--verbose"}, error);
    ASSERT_TRUE(line) << error;
    ASSERT_EQ(line->flags.size(), 3u);
    EXPECT_EQ(line->flags[0].name, "--verbose");
    EXPECT_EQ(line->flags[0].value, "");
    EXPECT_EQ(line->flags[1].value, "7");
    // A value is taken as it stands, even where it looks like a flag.
    EXPECT_EQ(line->flags[2].value, "--verbose");
    EXPECT_FALSE(line->help);
}

TEST(CommandLine, MistakesAreNamedAndHelpDoesNotHideThem) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // In the last case help comes first, yet the unknown word after it still fails the read.
    for (const Case& c : std::vector<Case>{{{"--what"}, "unknown option --what"},
                                           {{"--verbose", "--seed"}, "--seed needs a value"},
                                           {{"--help", "seed"}, "unknown option seed"}}) {
        std::string error;
        EXPECT_FALSE(ReadLine(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
    for (const std::string_view help : {"--help", "-h"}) {
        std::string error;
        const auto line = ReadLine({"--seed", "1", help}, error);
        ASSERT_TRUE(line) << error;
        EXPECT_TRUE(line->help);
    }
}

}  // namespace
}  // namespace engine
