#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/settings/LogSink.h"
#include "engine/store/KvStore.h"

namespace engine {

// Prefs whose values are sealed with AES-256-GCM under a 32-byte key (LoadStoreKey gives
// one). The key name and the value's type are authenticated with the value, so a value
// that was changed, moved to another key or sealed under another key reads as absent
// (one log line, never the value).
class SecurePrefs {
public:
    static constexpr std::size_t kKeySize = 32;

    // As Prefs::Open; also throws std::invalid_argument for a key that is not 32 bytes.
    static std::unique_ptr<SecurePrefs> Open(const std::filesystem::path& file, std::span<const std::uint8_t> key,
                                             LogSink log = StderrLogSink(), ProblemSink problems = {});

    std::string GetString(std::string_view key, std::string_view def) const;
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::optional<std::string> Find(std::string_view key) const;  // text values only

    void SetString(std::string_view key, std::string_view v);
    void SetInt(std::string_view key, int v);
    void SetFloat(std::string_view key, float v);

    bool HasKey(std::string_view key) const;  // false for a value that does not unseal
    void DeleteKey(std::string_view key);
    void DeleteAll();

    explicit SecurePrefs(std::unique_ptr<KvStore> store);

private:
    std::unique_ptr<KvStore> store_;
};

}  // namespace engine
