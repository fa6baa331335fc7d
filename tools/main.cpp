// lanewing-sfx: renders sound descriptions (JSON) to WAV files.
//   lanewing-sfx -o OUTDIR DESCRIPTION.json...   writes OUTDIR/NAME.wav for each NAME.json
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/SoundDescription.h"
#include "tools/Synth.h"
#include "tools/Wav.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path out = ".";
    std::vector<std::string> inputs;
    for (size_t i = 0; i < args.size(); ++i) {
        // A repeated -o overrides the earlier one. A trailing -o with no value falls through to
        // the next branch and prints the usage.
        if (args[i] == "-o" && i + 1 < args.size()) {
            out = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            std::fprintf(stderr, "usage: lanewing-sfx [-o OUTDIR] DESCRIPTION.json...\n");
            return 2;
        } else {
            inputs.push_back(args[i]);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: lanewing-sfx [-o OUTDIR] DESCRIPTION.json...\n");
        return 2;
    }
    try {
        // Runs after the arguments are accepted, so a usage error creates no directory. Missing
        // parents are created too.
        std::filesystem::create_directories(out);
        // The first exception ends the loop; WAV files already written for earlier inputs stay.
        for (const std::string& in : inputs) {
            sfx::SoundDescription d = sfx::SoundDescription::Load(in);
            // Drops the input's directory: "a/hit.json" with "-o out" gives "out/hit.wav", so
            // inputs sharing a file name share one output.
            std::filesystem::path wav = out / std::filesystem::path(in).filename().replace_extension(".wav");
            sfx::WriteWav(wav.string(), sfx::Render(d), d.rate);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lanewing-sfx: %s\n", e.what());
        // 1 means a failed load, render or write; 2 means bad usage.
        return 1;
    }
    return 0;
}
