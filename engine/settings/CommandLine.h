#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One flag an executable knows: with a value (--seed 7) or alone (--verbose).
struct FlagSpec {
    std::string_view name;
    bool takesValue = false;
};

// A command line read against the flags its executable knows; -h and --help are every one's.
struct CommandLine {
    struct Flag {
        std::string_view name;
        std::string_view value;  // empty for a flag alone
    };
    std::vector<Flag> flags;  // in the order given
    bool help = false;

    // Nothing, with `error` told, on an unknown flag or one that lacks its value. The whole line is
    // read even after --help, so a mistake in it is still one.
    static std::optional<CommandLine> Read(std::span<const std::string_view> args, std::span<const FlagSpec> known,
                                           std::string& error);
};

// Every executable answers its command line alike: --help prints the usage to standard output and
// exits with 0; a bad line prints "program: error" and the usage to standard error and exits with 2.
inline constexpr int kHelpExit = 0;
inline constexpr int kBadCommandLineExit = 2;
int AnswerHelp(std::string_view usage);
int AnswerBadCommandLine(std::string_view program, std::string_view error, std::string_view usage);

}  // namespace engine
