/*
 * Runs SQL for one SQLite connection and turns every failure into a StoreError whose retry flag
 * says whether the database was merely busy. Query looks its statement up in a cache, binds the
 * parameters, steps through the rows and copies each value out as text, so results outlive the
 * statement. Execute takes whole scripts without parameters and skips the cache. Cached statements
 * belong to the database handle and must be finalized before it closes.
 */
#include "server/store/SqliteConnection.h"

#include <sqlite3.h>

#include <cctype>

namespace server::store {

namespace {

// SQLite numbers parameters ?N where PostgreSQL writes $N.
std::string SqliteParameters(std::string_view sql) {
    // Only the dollar sign changes, so "a = $1 AND b = $12" becomes "a = ?1 AND b = ?12" and the
    // length stays the same. Text inside quotes is not spared.
    std::string text(sql);
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '$' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) text[i] = '?';
    return text;
}

// Extended result codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool Busy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

}  // namespace

void SqliteConnection::Finalize::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
void SqliteConnection::Close::operator()(sqlite3* db) const { sqlite3_close(db); }

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, because a failed open usually still yields a handle, which holds the
    // error message and has to be closed.
    db_.reset(raw);
    if (rc != SQLITE_OK)
        throw StoreError("cannot open database " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"),
                         false);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 5000);
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
}

SqliteConnection::~SqliteConnection() {
    statements_.clear();  // statements go before their connection
}

void SqliteConnection::Fail(std::string_view what, int rc) const {
    throw StoreError("sqlite " + std::string(what) + ": " + sqlite3_errmsg(db_.get()), Busy(rc));
}

sqlite3_stmt* SqliteConnection::Prepared(std::string_view sql) {
    if (const auto it = statements_.find(sql); it != statements_.end()) return it->second.get();
    const std::string text = SqliteParameters(sql);
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                                      &raw, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(raw);
        Fail("prepare", rc);
    }
    return statements_.emplace(std::string(sql), raw).first->second.get();
}

std::vector<Row> SqliteConnection::Query(std::string_view sql, SqlParams params) {
    sqlite3_stmt* s = Prepared(sql);
    struct Reset {
        sqlite3_stmt* s;
        // Runs on a throw as well, so the cached statement comes back without an open cursor or
        // old bindings for its next use.
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{s};
    int index = 1;
    for (const SqlValue& p : params) {
        const int rc =
            std::holds_alternative<std::int64_t>(p)
                ? sqlite3_bind_int64(s, index, std::get<std::int64_t>(p))
                : sqlite3_bind_text(s, index, std::get<std::string_view>(p).data(),
                                    static_cast<int>(std::get<std::string_view>(p).size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) Fail("bind", rc);
        ++index;
    }
    std::vector<Row> rows;
    while (true) {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail("step", rc);
        Row row;
        const int columns = sqlite3_column_count(s);
        for (int c = 0; c < columns; ++c) {
            // The text is fetched before its byte count, since the fetch may convert the value and
            // change its size. A NULL column becomes an empty string.
            const auto* text = sqlite3_column_text(s, c);
            row.columns.emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                                     static_cast<std::size_t>(sqlite3_column_bytes(s, c)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void SqliteConnection::Execute(std::string_view script) {
    const std::string text(script);
    char* error = nullptr;
    const int rc = sqlite3_exec(db_.get(), text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        // Copied before sqlite3_free releases the buffer it comes from.
        const std::string message = error ? error : sqlite3_errmsg(db_.get());
        sqlite3_free(error);
        throw StoreError("sqlite: " + message, Busy(rc));
    }
}

}  // namespace server::store
