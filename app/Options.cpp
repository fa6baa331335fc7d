#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

const char* Usage() {
    return "usage: lanewing [--headless | --window] [--scene NAME] [--seconds N] [--seed N]\n"
           "                [--script FILE] [--capture DIR] [--every N] [--report FILE] [--verbose]\n"
           "\n"
           "  --headless      run without a window (the default when there is no display)\n"
           "  --window        open a window, or fail\n"
           "  --scene NAME    start in the scene NAME (assets/scenes/NAME.json)\n"
           "  --seconds N     stop after N seconds of game time\n"
           "  --seed N        seed of the random numbers (default 1)\n"
           "  --script FILE   feed the scripted touches of FILE\n"
           "  --capture DIR   write frames as PNG files into DIR\n"
           "  --every N       with --capture, write every N-th frame (default 1)\n"
           "  --report FILE   write a JSON summary of the run to FILE\n"
           "  --verbose       show every log line in the terminal, not only warnings and errors\n"
           "  -h, --help      show this help\n"
           "\n"
           "The log goes to lanewing.log in the data folder (LANEWING_DATA_DIR).\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--seconds") {
            float s = 0;
            if (!value(v)) return std::nullopt;
            // from_chars reads "nan" and "inf" too: neither is a length of time.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0) {
                error = "--seconds needs a positive number of seconds, not '" + v + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.seed)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
        } else if (a == "--every") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.every) || o.every < 1) {
                error = "--every needs a whole number above 0";
                return std::nullopt;
            }
        } else if (a == "--report") {
            if (!value(o.report)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--capture") {
            if (!value(o.capture)) return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    if (o.headless && o.window) {
        error = "--headless and --window exclude each other";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
