#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/settings/LogSink.h"
#include "engine/store/StoreError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class ValueKind : int { Text = 0, Int = 1, Float = 2 };

// Told of every failure of the device's storage (a store that cannot be opened, written or read).
using ProblemSink = std::function<void(StoreProblem)>;

// One SQLite file of typed values under text keys, shared by Prefs and SecurePrefs.
// Every write is its own committed transaction (WAL, synchronous=FULL); a failed write
// leaves the previous value in place, writes one log line and throws StoreError. A failed read
// is one log line and reads as absent.
class KvStore {
public:
    // Turns a value's bytes into their stored form and back; nullopt when that fails.
    using Codec = std::function<std::optional<crypto::Bytes>(std::string_view key, ValueKind kind,
                                                             std::span<const std::uint8_t> bytes)>;

    // A file that is not a database or is damaged is renamed aside (logged) and a fresh
    // store made in its place. Throws StoreError when no store can be opened.
    static std::unique_ptr<KvStore> Open(const std::filesystem::path& file, LogSink log, Codec seal = {},
                                         Codec unseal = {}, ProblemSink problems = {});

private:
    struct Token {  // only Open makes a store

        explicit Token() = default;
    };

public:
    KvStore(Token, std::filesystem::path file, LogSink log, Codec seal, Codec unseal, ProblemSink problems);
    ~KvStore();
    KvStore(const KvStore&) = delete;
    KvStore& operator=(const KvStore&) = delete;

    // The value when present with this kind and readable.
    std::optional<std::string> Find(std::string_view key, ValueKind kind) const;
    bool Has(std::string_view key) const;
    void Put(std::string_view key, ValueKind kind, std::string_view value);
    void Erase(std::string_view key);
    void EraseAll();

    const std::filesystem::path& file() const { return file_; }

private:
    struct Row {
        ValueKind kind;
        crypto::Bytes data;
    };

    int Connect();
    void Disconnect();
    std::optional<Row> Read(std::string_view key) const;
    std::optional<std::string> Unseal(std::string_view key, const Row& row) const;
    StoreProblem ProblemOf(int rc) const;
    // Logs a failed action and tells the problem sink; Fail throws it too.
    void Report(std::string_view action, std::string_view key, int rc) const;
    [[noreturn]] void Fail(std::string_view action, std::string_view key, int rc) const;

    std::filesystem::path file_;
    LogSink log_;
    Codec seal_;
    Codec unseal_;
    ProblemSink problems_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
