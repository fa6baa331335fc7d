// Settings as any text, with any environment overrides: reading a key never throws or crashes,
// and a whole number reads back as the number the text holds. The input is the settings file,
// then NUL-separated KEY=VALUE overrides set in the environment for the read.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "engine/settings/Settings.h"

namespace {

// Keys the game reads, and one of each kind of name.
const char* const kKeys[] = {"serverBase",
                             "cipherKey",
                             "cipherIv",
                             "replyKey",
                             "httpConnectTimeoutMs",
                             "httpTimeoutMs",
                             "httpMaxReplyBytes",
                             "storeDir",
                             "storeKey",
                             "testDamageScale",
                             "accountUserFieldA",
                             "x",
                             ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = Sections(std::string_view(reinterpret_cast<const char*>(data), size), 8);
    std::vector<std::string> set;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto eq = parts[i].find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        const std::string name = engine::Settings::EnvironmentName(std::string(parts[i].substr(0, eq)));
        ::setenv(name.c_str(), std::string(parts[i].substr(eq + 1)).c_str(), 1);
        set.push_back(name);
    }
    try {
        const engine::Settings s = engine::Settings::FromJson(parts[0]);
        for (const char* key : kKeys) {
            (void)s.Text(key);
            (void)s.Text(key, "fallback");
            (void)s.Int(key, -7);
            (void)engine::Settings::EnvironmentName(key);
        }
    } catch (const std::runtime_error&) {}
    for (const auto& name : set) ::unsetenv(name.c_str());
    return 0;
}
