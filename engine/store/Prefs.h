#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/LogSink.h"
#include "engine/store/KvStore.h"

namespace engine {

// Plain typed values in one SQLite file. A value is read back only by the getter of the
// type it was written with; any other getter gives its default.
class Prefs {
public:
    // A damaged file is moved aside (logged) and a fresh store made. Throws StoreError when no
    // store can be opened at all; never returns null. `problems` hears of every failure.
    static std::unique_ptr<Prefs> Open(const std::filesystem::path& file, LogSink log = StderrLogSink(),
                                       ProblemSink problems = {});

    std::string GetString(std::string_view key, std::string_view def) const;
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::optional<std::string> Find(std::string_view key) const;  // text values only

    // A write that fails (disk full, read-only) logs one line, keeps the previous value and
    // throws StoreError saying which.
    void SetString(std::string_view key, std::string_view v);
    void SetInt(std::string_view key, int v);
    void SetFloat(std::string_view key, float v);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    explicit Prefs(std::unique_ptr<KvStore> store);

private:
    std::unique_ptr<KvStore> store_;
};

}  // namespace engine
