/*
 * Reads a flat JSON object into text values and answers lookups from three layers: values given
 * with Set, then the environment, then the file. Load picks a file and hands it to LoadFile, which
 * shares Parse with FromJson. The environment is asked again at each lookup, so a variable changed
 * later shows at once, while the file is read just once. Values are kept as text, and Int converts
 * them on the way out.
 */
#include "engine/settings/Settings.h"

#include "engine/settings/InstallPaths.h"
#include "engine/settings/SettingKeys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kConfigEnv = "LANEWING_CONFIG";
constexpr std::string_view kConfigRelative = "config/client.json";

// A key listed here is read from this variable alone: LANEWING_STORE_DIR has no effect on
// storeDir.
struct EnvAlias {
    std::string_view key;
    std::string_view env;
};
constexpr std::array kEnvAliases{EnvAlias{setting_keys::kStoreDir, "LANEWING_DATA_DIR"}};

std::optional<std::string> Env(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<std::filesystem::path> FindConfig() {
    // A named file is returned unchecked: if it is missing, Load logs that and goes on with no
    // file instead of trying the places below.
    if (auto named = Env(std::string(kConfigEnv))) return std::filesystem::path(*named);
    std::vector<std::filesystem::path> candidates;
    if (auto installed = InstalledData(kConfigRelative)) candidates.push_back(*installed);
    // For /opt/game/bin/lanewing this tries /opt/game/config/client.json.
    if (const auto dir = ExecutableDir(); !dir.empty()) candidates.push_back(dir.parent_path() / kConfigRelative);
    std::error_code ec;
    if (const auto cwd = std::filesystem::current_path(ec); !ec) candidates.push_back(cwd / kConfigRelative);
    candidates.push_back(std::filesystem::path(LANEWING_SETTINGS_SOURCE_DIR) / kConfigRelative);
    for (const auto& c : candidates) {
        if (std::filesystem::is_regular_file(c, ec)) return c;
    }
    return std::nullopt;
}

// Counts the newlines before `byte`. The clamp is needed because the parser can place an error
// just past the last character.
std::size_t LineOf(std::string_view text, std::size_t byte) {
    const auto end = std::min(byte, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(end), '\n'));
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: 12ms stops at m, and 3.0, +5 or a value too large for int
    // give nothing too.
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string Settings::EnvironmentName(std::string_view key) {
    for (const auto& alias : kEnvAliases) {
        if (alias.key == key) return std::string(alias.env);
    }
    std::string name = "LANEWING_";
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        // An underscore goes in only where a capital follows something else, so httpMaxReplyBytes
        // ends in HTTP_MAX_REPLY_BYTES and baseURL in BASE_URL.
        if (std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(key[i - 1]))) name += '_';
        name += static_cast<char>(std::toupper(c));
    }
    return name;
}

Settings Settings::Parse(std::string_view jsonText, std::string_view origin) {
    nlohmann::json doc;
    try {
        // The two flags make the parser throw on an error and skip comments.
        doc = nlohmann::json::parse(jsonText, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message may quote the text; name only the place.
        throw std::runtime_error("settings: " + std::string(origin) + " is not valid JSON (line " +
                                 std::to_string(LineOf(jsonText, e.byte)) + ")");
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("settings: " + std::string(origin) + " holds a number too large to read");
    }
    if (!doc.is_object()) {
        throw std::runtime_error("settings: " + std::string(origin) + " must hold a JSON object");
    }
    Settings s;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            s.file_[key] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            // Kept as JSON spells it: 2000 as "2000", true as "true". A null is dropped like
            // nested values, so its key reads as absent.
            s.file_[key] = value.dump();
        }
        // Nested values are left to whoever reads the file for them.
    }
    return s;
}

Settings Settings::FromJson(std::string_view jsonText) { return Parse(jsonText, "settings text"); }

Settings Settings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("settings: cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    Settings s = Parse(text.str(), file.string());
    // FromJson sets no origin, so file() has a path only after a load from disk.
    s.origin_ = file;
    return s;
}

Settings Settings::Load() { return Load(StderrLogSink()); }

Settings Settings::Load(const LogSink& log) {
    const auto file = FindConfig();
    std::error_code ec;
    if (!file || !std::filesystem::exists(*file, ec)) {
        if (log) {
            log(file ? "settings: no file at " + file->string() + ", using the environment only"
                     : std::string("settings: no config/client.json found, using the environment only"));
        }
        return Settings{};
    }
    return LoadFile(*file);
}

std::optional<std::string> Settings::Text(std::string_view key) const {
    // Presence decides here, so an empty string given with Set still hides the environment and the
    // file.
    if (const auto it = set_.find(key); it != set_.end()) return it->second;
    if (auto env = Env(EnvironmentName(key))) return env;
    if (const auto it = file_.find(key); it != file_.end()) return it->second;
    return std::nullopt;
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    auto value = Text(key);
    return value ? std::move(*value) : std::string(fallback);
}

int Settings::Int(std::string_view key, int fallback) const {
    const auto value = Text(key);
    if (!value) return fallback;
    // A malformed override gives the fallback, not the file's number, since Text has already
    // chosen the layer.
    return ParseInt(*value).value_or(fallback);
}

void Settings::Set(std::string_view key, std::string value) { set_[std::string(key)] = std::move(value); }

}  // namespace engine
