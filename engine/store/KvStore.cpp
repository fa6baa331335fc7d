/*
 * Keeps typed values in one SQLite table and turns SQLite's result codes into a StoreProblem, a
 * log line and, for writes, an exception. Open connects, checks the file, and on damage moves it
 * aside and connects once more. After that Find and Has go through Read and Unseal, while Put
 * seals the bytes and writes them. The statements are prepared once in Connect and shared by later
 * calls, so each use must end with a reset before the next begins. Disconnect undoes a full or a
 * half-finished Connect.
 */
#include "engine/store/KvStore.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// kind stores ValueKind's number, so files already written depend on those numbers staying as they
// are.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value BLOB NOT NULL) WITHOUT ROWID";

bool IsDamaged(int rc) {
    // Extended codes keep the primary one in the low byte: 267 (0x10B) gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Clears bindings and resets a cached statement however the call that used it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    // A statement left unreset refuses new bindings and can hold its read transaction open.
    ~StatementUse() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* s_;
};

int BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL, and a key compared
    // with NULL matches nothing. SQLITE_TRANSIENT copies the text, so the view need not outlive
    // the call.
    return sqlite3_bind_text(s, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

std::string Stamp() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// Moves the damaged file and its journal files to one free name; false if it could not.
bool MoveAside(const fs::path& file, fs::path& movedTo) {
    std::error_code ec;
    const std::string base = ".corrupt-" + Stamp();
    fs::path target = WithSuffix(file, base);
    // The stamp counts whole seconds, so a second damaged file within one gets -1, then -2.
    for (int n = 1; fs::exists(target, ec); ++n) target = WithSuffix(file, base + "-" + std::to_string(n));
    fs::rename(file, target, ec);
    if (ec) return false;
    // SQLite finds these files by the database's name. Left behind, they would be taken for the
    // new store's; renamed alike, they stay with the damaged file.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const auto from = WithSuffix(file, journal);
        if (fs::exists(from, ec)) fs::rename(from, WithSuffix(target, journal), ec);
    }
    movedTo = target;
    return true;
}

}  // namespace

KvStore::KvStore(Token, fs::path file, LogSink log, Codec seal, Codec unseal, ProblemSink problems)
    : file_(std::move(file)),
      log_(std::move(log)),
      seal_(std::move(seal)),
      unseal_(std::move(unseal)),
      problems_(std::move(problems)) {}

KvStore::~KvStore() { Disconnect(); }

std::unique_ptr<KvStore> KvStore::Open(const fs::path& file, LogSink log, Codec seal, Codec unseal,
                                       ProblemSink problems) {
    auto fail = [&](StoreProblem problem, const std::string& what) {
        if (problems) problems(problem);
        throw StoreError(problem, what);
    };
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec)
        fail(ProblemOfErrno(ec.value()), "store: cannot create the folder of " + file.string() + ": " + ec.message());

    // `problems` is copied where the other sinks and codecs are moved, because `fail` may still
    // call it below.
    auto store = std::make_unique<KvStore>(Token{}, file, std::move(log), std::move(seal), std::move(unseal), problems);
    int rc = store->Connect();
    if (IsDamaged(rc)) {
        // Closed first so that no handle stays on the renamed file and Connect starts from null
        // pointers.
        store->Disconnect();
        fs::path movedTo;
        if (!MoveAside(file, movedTo))
            fail(StoreProblem::Failing, "store: " + file.string() + " is damaged and could not be moved aside");
        if (store->log_) {
            store->log_("store: " + file.string() + " was damaged (" + sqlite3_errstr(rc) + "); moved to " +
                        movedTo.string() + ", starting empty");
        }
        rc = store->Connect();
    }
    // Also reached when the second Connect fails, so a file is moved aside at most once per Open.
    // The throw destroys `store`, which closes the connection.
    if (rc != SQLITE_OK) {
        const std::string reason = store->db_ != nullptr ? sqlite3_errmsg(store->db_) : sqlite3_errstr(rc);
        fail(store->ProblemOf(rc), "store: cannot open " + file.string() + ": " + reason);
    }
    return store;
}

int KvStore::Connect() {
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 2000 ms for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);

    // WAL first: it is the first read of the file, so a foreign file shows up here.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        rc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    bool healthy = false;
    rc = sqlite3_exec(
        db_, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            *static_cast<bool*>(out) = values[0] != nullptr && std::string_view(values[0]) == "ok";
            return 0;
        },
        &healthy, nullptr);
    if (rc != SQLITE_OK) return rc;
    // quick_check reports damage as rows of text while the call itself succeeds, so anything but
    // "ok", or no row at all, is turned into a code IsDamaged knows.
    if (!healthy) return SQLITE_CORRUPT;
    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&select_, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&upsert_,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
         " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    // Preparing needs the table, so the schema has to run before this.
    for (const auto& [slot, sql] : statements) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

void KvStore::Disconnect() {
    // Finalizing and closing accept null, so this works after a partial Connect and when called
    // twice. Statements go first: close_v2 keeps a connection alive until its last one is
    // finalized.
    for (sqlite3_stmt** s : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// SQLite's code says full or read-only for most failures. For the rest (a file it could not
// make, a write the system refused) the folder says it: SQLite keeps no reliable errno then.
StoreProblem KvStore::ProblemOf(int rc) const {
    const int primary = rc & 0xFF;
    if (primary == SQLITE_FULL) return StoreProblem::Full;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH) return StoreProblem::ReadOnly;
    const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK) != 0) return ProblemOfErrno(errno);
    struct statvfs space {};
    if (::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0) return StoreProblem::Full;
    // A file size limit (a quota of the process) is no room either, once a file is at it.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        constexpr std::uintmax_t kLargestFrame = 65536 + 24;  // a WAL frame of SQLite's largest page
        for (const char* suffix : {"", "-wal", "-journal"}) {
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(file_.string() + suffix, ec);
            // Full is told one frame early: with a limit of 1,000,000 bytes, a file of 950,000
            // counts as full (1,015,560 needed) and one of 900,000 does not (965,560). A file that
            // does not exist sets ec and is skipped.
            if (!ec && size + kLargestFrame > limit.rlim_cur) return StoreProblem::Full;
        }
    }
    return StoreProblem::Failing;
}

void KvStore::Report(std::string_view action, std::string_view key, int rc) const {
    if (problems_) problems_(ProblemOf(rc));
    if (!log_) return;
    log_("store: cannot " + std::string(action) + (key.empty() ? "" : " '" + std::string(key) + "'") + " in " +
         file_.string() + ": " + sqlite3_errstr(rc));
}

void KvStore::Fail(std::string_view action, std::string_view key, int rc) const {
    Report(action, key, rc);
    throw StoreError(ProblemOf(rc), "store: cannot " + std::string(action) +
                                        (key.empty() ? "" : " '" + std::string(key) + "'") + " in " + file_.string() +
                                        ": " + sqlite3_errstr(rc));
}

std::optional<KvStore::Row> KvStore::Read(std::string_view key) const {
    const StatementUse use(select_);
    int rc = BindText(select_, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(select_);
    // No row is the normal answer for a missing key, so it is not reported; a failed bind or step
    // is, and then reads as absent as well.
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Report("read", key, rc);
        return std::nullopt;
    }
    Row row{static_cast<ValueKind>(sqlite3_column_int(select_, 0)), {}};
    // The pointer lasts only until the statement is reset, so the bytes are copied here. For an
    // empty blob it is null with length 0, which gives empty data.
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(select_, 1));
    row.data.assign(data, data + sqlite3_column_bytes(select_, 1));
    return row;
}

std::optional<std::string> KvStore::Unseal(std::string_view key, const Row& row) const {
    if (!unseal_) return std::string(row.data.begin(), row.data.end());
    const auto plain = unseal_(key, row.kind, row.data);
    if (!plain) {
        if (log_)
            log_("store: the value of '" + std::string(key) + "' in " + file_.string() +
                 " does not unseal; reading it as absent");
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

std::optional<std::string> KvStore::Find(std::string_view key, ValueKind kind) const {
    const auto row = Read(key);
    // A value of another kind reads as absent before any unsealing, so it causes no log line.
    if (!row || row->kind != kind) return std::nullopt;
    return Unseal(key, *row);
}

// Any kind counts, but the value must also unseal, so Has does not promise what no Find could
// return.
bool KvStore::Has(std::string_view key) const {
    const auto row = Read(key);
    return row && Unseal(key, *row).has_value();
}

void KvStore::Put(std::string_view key, ValueKind kind, std::string_view value) {
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
    crypto::Bytes stored;
    if (seal_) {
        auto sealed = seal_(key, kind, bytes);
        if (!sealed) {
            if (log_) log_("store: cannot seal the value of '" + std::string(key) + "'; nothing written");
            throw StoreError(StoreProblem::Failing, "store: cannot seal the value of '" + std::string(key) + "'");
        }
        stored = std::move(*sealed);
    } else {
        stored.assign(bytes.begin(), bytes.end());
    }
    const StatementUse use(upsert_);
    int rc = BindText(upsert_, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, static_cast<int>(kind));
    // A zero-length blob must still be a blob, not NULL.
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_blob64(upsert_, 3, stored.empty() ? "" : static_cast<const void*>(stored.data()),
                                 stored.size(), SQLITE_TRANSIENT);
    // With no explicit transaction, this step commits on its own; SQLITE_DONE means the write is
    // finished.
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert_);
    if (rc != SQLITE_DONE) Fail("write", key, rc);
}

void KvStore::Erase(std::string_view key) {
    const StatementUse use(delete_);
    int rc = BindText(delete_, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(delete_);
    // Deleting a missing key also ends in SQLITE_DONE and is no error.
    if (rc != SQLITE_DONE) Fail("delete", key, rc);
}

void KvStore::EraseAll() {
    const StatementUse use(deleteAll_);
    // Removes the rows but keeps the table, so the prepared statements go on working.
    const int rc = sqlite3_step(deleteAll_);
    if (rc != SQLITE_DONE) Fail("delete every key", {}, rc);
}

}  // namespace engine
