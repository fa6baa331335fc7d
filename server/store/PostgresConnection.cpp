#include "server/store/PostgresConnection.h"

#include <libpq-fe.h>


namespace server::store {

namespace {

struct ClearResult {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

// The states in which the transaction lost a race and may run again: serialisation failure,
// deadlock, and a unique row another transaction made first.
bool Retryable(std::string_view state) { return state == "40001" || state == "40P01" || state == "23505"; }

// The primary message and its code only: the detail line of an error can quote row values.
[[noreturn]] void Fail(pg_conn* conn, const PGresult* result) {
    if (!result || PQstatus(conn) == CONNECTION_BAD) {
        // A connection lost before COMMIT leaves nothing committed, so the request may run again on
        // another; the caller decides for COMMIT itself.
        throw StoreError("postgresql: the connection was lost", true);
    }
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const std::string code = state ? state : "";
    throw StoreError("postgresql " + code + ": " + (message ? message : "unknown error"), Retryable(code));
}

void Check(pg_conn* conn, const Result& result) {
    const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(conn, result.get());
}

}  // namespace

void PostgresConnection::Finish::operator()(pg_conn* c) const { PQfinish(c); }

PostgresConnection::PostgresConnection(const std::string& address) {
    conn_.reset(PQconnectdb(address.c_str()));
    if (!conn_ || PQstatus(conn_.get()) != CONNECTION_OK) {
        // libpq's message names the server and what failed; it carries no password.
        std::string message = conn_ ? PQerrorMessage(conn_.get()) : "out of memory";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        throw StoreError("cannot connect to postgresql: " + message, false);
    }
    // A statement or lock that hangs ends with an error instead of holding a worker for good.
    Execute("SET statement_timeout = '15s'; SET lock_timeout = '10s'; SET client_min_messages = warning");
}

PostgresConnection::~PostgresConnection() = default;

bool PostgresConnection::Usable() const { return PQstatus(conn_.get()) == CONNECTION_OK; }

const std::string& PostgresConnection::Prepared(std::string_view sql) {
    if (const auto it = statements_.find(sql); it != statements_.end()) return it->second;
    std::string name = "s" + std::to_string(statements_.size());
    const std::string text(sql);
    const Result result(PQprepare(conn_.get(), name.c_str(), text.c_str(), 0, nullptr));
    Check(conn_.get(), result);
    return statements_.emplace(text, std::move(name)).first->second;
}

std::vector<Row> PostgresConnection::Query(std::string_view sql, SqlParams params) {
    const std::string& name = Prepared(sql);
    // Text parameters: libpq reads each up to its zero byte, so every value is copied with one.
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const SqlValue& p : params) {
        if (const auto* n = std::get_if<std::int64_t>(&p)) {
            texts.push_back(std::to_string(*n));
        } else {
            const auto text = std::get<std::string_view>(p);
            // PostgreSQL text holds no zero byte; cut short, the value would be another one.
            if (text.find('\0') != std::string_view::npos) throw StoreError("postgresql: a text holds a zero byte", false);
            texts.emplace_back(text);
        }
    }
    std::vector<const char*> values;
    values.reserve(texts.size());
    for (const auto& t : texts) values.push_back(t.c_str());
    const Result result(PQexecPrepared(conn_.get(), name.c_str(), static_cast<int>(values.size()), values.data(),
                                       nullptr, nullptr, 0));
    Check(conn_.get(), result);
    std::vector<Row> rows;
    const int count = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    rows.reserve(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        Row row;
        row.columns.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.columns.emplace_back(PQgetvalue(result.get(), r, c),
                                     static_cast<std::size_t>(PQgetlength(result.get(), r, c)));
        rows.push_back(std::move(row));
    }
    return rows;
}

void PostgresConnection::Execute(std::string_view script) {
    const std::string text(script);
    const Result result(PQexec(conn_.get(), text.c_str()));
    Check(conn_.get(), result);
}

}  // namespace server::store
