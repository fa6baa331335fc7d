/*
 * Turns the command line into an Options value or an error message. The engine's reader first
 * splits the arguments by the flag table, then the loop fills the fields and checks the numbers,
 * and the one rule between two flags is tested last. A bad line gives an empty result, so
 * half-filled options never reach the caller. A new flag needs an entry in the table, a branch in
 * the loop and a line in the usage text.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/settings/CommandLine.h"

namespace app {

namespace {
// The whole string has to be the number. from_chars stops at the first character it cannot use, so
// "12x" ends one short and is refused; an empty string, a leading space or a leading plus fails
// too, as does a value too large for T.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// The defaults quoted in the text (seed 1, every frame) repeat those of the Options struct and
// have to change with them.
const char* Usage() {
    return "usage: lanewing [--headless | --window] [--scene NAME] [--seconds N] [--seed N]\n"
           "                [--script FILE] [--record FILE] [--capture DIR] [--every N] [--report FILE]\n"
           "                [--verbose]\n"
           "\n"
           "  --headless      run without a window (the default when there is no display)\n"
           "  --window        open a window, or fail\n"
           "  --scene NAME    start in the scene NAME (assets/scenes/NAME.json)\n"
           "  --seconds N     stop after N seconds of game time\n"
           "  --seed N        seed of the random numbers (default 1)\n"
           "  --script FILE   feed the scripted touches of FILE\n"
           "  --record FILE   keep this session's touches, keys and typing in FILE, a script that\n"
           "                  --script plays back to the same run (with the same --seed and data)\n"
           "  --capture DIR   write frames as PNG files into DIR\n"
           "  --every N       with --capture, write every N-th frame (default 1)\n"
           "  --report FILE   write a JSON summary of the run to FILE\n"
           "  --verbose       show every log line in the terminal, not only warnings and errors\n"
           "  -h, --help      show this help\n"
           "\n"
           "In a window the mouse is the finger: drag to fly, lift to glide into slow motion.\n"
           "The arrows or W A S D (or a gamepad's stick and d-pad) fly the ship as a steady drag;\n"
           "letting go of them lifts the finger. In the menus they move the focus, Return (a\n"
           "gamepad's A) presses, Escape (B) goes back. F11 or Alt+Return toggles fullscreen; the\n"
           "window's size, place and fullscreen are kept in window.json in the data folder.\n"
           "The device's stores and the log, lanewing.log, live in the data folder:\n"
           "$XDG_DATA_HOME/lanewing, else ~/.local/share/lanewing.\n"
           "\n"
           "Environment:\n"
           "  LANEWING_DATA_DIR     the data folder instead\n"
           "  LANEWING_SERVER_BASE  the backend's base address, e.g. http://127.0.0.1:8080\n"
           "  LANEWING_CONFIG       the settings file (default: config/client.json beside the build,\n"
           "                        in the current folder or in the source tree)\n"
           "  LANEWING_<KEY>        any other setting of that file, its key in upper snake case\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    // `true` marks the flags that are followed by a value. Help is not in the table; the reader
    // reports it in a field of its own.
    static constexpr engine::FlagSpec kFlags[] = {
        {"--verbose"},       {"--headless"},     {"--window"},        {"--scene", true},
        {"--seconds", true}, {"--seed", true},   {"--every", true},   {"--report", true},
        {"--script", true},  {"--record", true}, {"--capture", true},
    };
    // The views borrow the characters of `args` and copy none.
    const std::vector<std::string_view> views(args.begin(), args.end());
    const auto line = engine::CommandLine::Read(views, kFlags, error);
    if (!line) return std::nullopt;
    Options o;
    o.help = line->help;
    for (const auto& [name, view] : line->flags) {
        const std::string v(view);
        if (name == "--verbose") {
            o.verbose = true;
        } else if (name == "--headless") {
            o.headless = true;
        } else if (name == "--window") {
            o.window = true;
        } else if (name == "--scene") {
            o.scene = v;
        } else if (name == "--seconds") {
            float s = 0;
            // from_chars reads "nan" and "inf" too: neither is a length of time.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0) {
                error = "--seconds needs a positive number of seconds, not '" + v + "'";
                return std::nullopt;
            }
            // Set only when the flag is given. Left empty, a window runs until the game quits,
            // while a headless run falls back to a limit of 60 seconds.
            o.seconds = s;
        } else if (name == "--seed") {
            // The seed is unsigned, so "-1" is refused just as "abc" is.
            if (!ParseNumber(v, o.seed)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
        } else if (name == "--every") {
            // Zero parses well enough, so the range needs its own test. "2.5" already fails in
            // parsing, which stops at the point.
            if (!ParseNumber(v, o.every) || o.every < 1) {
                error = "--every needs a whole number above 0";
                return std::nullopt;
            }
        } else if (name == "--report") {
            // Paths are only stored here; whether they can be opened shows when they are used.
            o.report = v;
        } else if (name == "--script") {
            o.script = v;
        } else if (name == "--record") {
            o.record = v;
        } else if (name == "--capture") {
            o.capture = v;
        }
    }
    // Tested after the loop, so the order of the two flags does not matter. With neither given,
    // both stay false and the presence of a display decides.
    if (o.headless && o.window) {
        error = "--headless and --window exclude each other";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
