#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool window = false;
    std::string scene;  // empty: the game's start scene
    std::optional<float> seconds;
    std::uint64_t seed = 1;
    std::string report;
    std::string script;
    std::string record;  // where this session's input is kept as a script
    std::string capture;
    int every = 1;
    bool verbose = false;
    bool help = false;
};

// Parses the command line; on a bad one returns nothing and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace app
