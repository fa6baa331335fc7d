/*
 * Runs one SQLite statement from prepare to finalize: the constructor compiles the SQL, chained
 * Bind calls fill its parameters, Step or Run executes it, and Text and Int read the row Step last
 * reached. Failures to prepare, bind or step throw with the connection's message, so the
 * connection must outlive the statement.
 */
#include "server/Statement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

void Statement::Finalize::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        throw std::runtime_error(std::string("sqlite prepare: ") + sqlite3_errmsg(db));
    }
    stmt_.reset(raw);
}

Statement& Statement::Bind(int index, std::string_view text) {
    // Parameter indexes start at 1. SQLITE_TRANSIENT has SQLite copy the text during the call, so
    // the view may end right after it.
    if (sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        throw std::runtime_error(std::string("sqlite bind: ") + sqlite3_errmsg(db_));
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_.get(), index, value) != SQLITE_OK)
        throw std::runtime_error(std::string("sqlite bind: ") + sqlite3_errmsg(db_));
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("sqlite step: ") + sqlite3_errmsg(db_));
}

void Statement::Run() {
    while (Step()) {
    }
}

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_.get(), column);
    // An SQL NULL gives a null pointer here and reads as an empty string.
    if (!text) return {};
    // The byte count is asked after the text call, which may convert the value; it also keeps
    // embedded zero bytes.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), column)));
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_.get(), column); }

}  // namespace server
