#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/LogSink.h"

namespace engine {

// Flat camelCase keys from config/client.json (a JSON object, comments allowed), each
// overridable by the environment: key `serverBase` by LANEWING_SERVER_BASE (upper snake,
// prefixed LANEWING_), except `storeDir`, overridden by LANEWING_DATA_DIR. An empty
// environment variable counts as unset. A value given with Set wins over both.
// Values are never logged.
class Settings {
public:
    // The file named by $LANEWING_CONFIG, else config/client.json in the installed data folder
    // (InstallPaths.h), next to the executable's directory, in the current directory, or in the
    // source tree, the first that exists.
    // No file: empty settings (the environment still applies) and one log line.
    // A file that is not a JSON object throws std::runtime_error naming the file.
    static Settings Load();
    static Settings Load(const LogSink& log);
    static Settings LoadFile(const std::filesystem::path& file);
    static Settings FromJson(std::string_view jsonText);

    std::optional<std::string> Text(std::string_view key) const;
    std::string Text(std::string_view key, std::string_view fallback) const;
    // Whole numbers only; anything else gives the fallback.
    int Int(std::string_view key, int fallback) const;
    void Set(std::string_view key, std::string value);
    // The file the values came from; nothing for settings from text or none.
    const std::optional<std::filesystem::path>& file() const { return origin_; }

    static std::string EnvironmentName(std::string_view key);

private:
    static Settings Parse(std::string_view jsonText, std::string_view origin);

    std::map<std::string, std::string, std::less<>> file_;
    std::map<std::string, std::string, std::less<>> set_;
    std::optional<std::filesystem::path> origin_;
};

}  // namespace engine
