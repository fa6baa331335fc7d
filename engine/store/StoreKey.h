#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "engine/settings/LogSink.h"
#include "engine/settings/Settings.h"

namespace engine {

using StoreKeyBytes = std::array<std::uint8_t, 32>;

// The key of the encrypted store at `storeFile`: setting `storeKey` (64 hex digits) when
// present, else the key kept in `<storeFile>.key` (mode 0600), made from fresh random bytes
// on first use. A key file that does not hold a key is moved aside (logged) and replaced.
// Throws std::runtime_error for a malformed `storeKey` or a key file that cannot be written.
StoreKeyBytes LoadStoreKey(const Settings& settings, const std::filesystem::path& storeFile,
                           const LogSink& log = StderrLogSink());

std::filesystem::path StoreKeyFile(const std::filesystem::path& storeFile);

}  // namespace engine
