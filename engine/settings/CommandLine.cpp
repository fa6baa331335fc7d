/*
 * Matches each argument against the caller's flag list and stops at the first bad one; the two
 * answer functions print and return the exit code, leaving the exit itself to their caller. The
 * names and values kept are views, so the argument text and the flag names must outlive the
 * result.
 */
#include "engine/settings/CommandLine.h"

#include <algorithm>
#include <iostream>

namespace engine {

std::optional<CommandLine> CommandLine::Read(std::span<const std::string_view> args, std::span<const FlagSpec> known,
                                             std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help" || a == "-h") {
            line.help = true;
            continue;
        }
        const auto flag = std::find_if(known.begin(), known.end(), [&](const FlagSpec& f) { return f.name == a; });
        if (flag == known.end()) {
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
        if (!flag->takesValue) {
            line.flags.push_back({flag->name, {}});
            continue;
        }
        if (i + 1 >= args.size()) {
            error = std::string(a) + " needs a value";
            return std::nullopt;
        }
        // ++i steps over the value, whatever it looks like: --seed --help gives --seed the value
        // --help.
        line.flags.push_back({flag->name, args[++i]});
    }
    return line;
}

int AnswerHelp(std::string_view usage) {
    std::cout << usage << std::flush;
    return kHelpExit;
}

int AnswerBadCommandLine(std::string_view program, std::string_view error, std::string_view usage) {
    std::cerr << program << ": " << error << "\n" << usage << std::flush;
    return kBadCommandLineExit;
}

}  // namespace engine
