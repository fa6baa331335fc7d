#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/time/Engine.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

int Run(const app::Options& o) {
    engine::Engine e({.assets = engine::DefaultAssetsDir(), .seed = o.seed, .echoLog = true});
    if (!e.assets().HasScene(o.scene)) {
        std::fprintf(stderr, "lanewing: no scene named '%s' in %s\n", o.scene.c_str(),
                     (e.assets().root() / "scenes").c_str());
        return 2;
    }
    try {
        e.LoadSceneNow(o.scene);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "lanewing: %s\n", ex.what());
        return 2;
    }
    // A run without --seconds goes on until the game quits; headless it needs an end.
    float seconds = o.seconds.value_or(60.0f);
    // Game time stands still while paused, so real time bounds the run too.
    float realLimit = seconds * 4 + 10;
    while (e.clock().time < double(seconds) - 1e-6 && e.clock().unscaledTime < realLimit) e.Tick(kHeadlessFrame);

    if (!o.report.empty()) {
        nlohmann::json r;
        r["scene"] = e.activeSceneName();
        r["seconds"] = std::round(e.clock().time * 1000.0) / 1000.0;
        r["frames"] = e.clock().frameCount;
        std::ofstream out(o.report);
        out << r.dump(2) << "\n";
        if (!out) {
            std::fprintf(stderr, "lanewing: cannot write the report to %s\n", o.report.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "lanewing: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    return Run(*options);
}
