#include "server/store/PostgresConnection.h"

#include <libpq-fe.h>

#include <optional>

namespace server::store {

namespace {

struct ClearResult {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

// The states in which the transaction lost a race and may run again: serialisation failure,
// deadlock, and a unique row another transaction made first.
bool Retryable(std::string_view state) { return state == "40001" || state == "40P01" || state == "23505"; }

bool Succeeded(const PGresult* result) {
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

StoreError Lost() {
    // A connection lost before COMMIT leaves nothing committed, so the request may run again on
    // another; the caller decides for COMMIT itself.
    return StoreError("postgresql: the connection was lost", true);
}

// The primary message and its code only: the detail line of an error can quote row values.
StoreError Failure(pg_conn* conn, const PGresult* result) {
    if (!result || PQstatus(conn) == CONNECTION_BAD) return Lost();
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const std::string code = state ? state : "";
    return StoreError("postgresql " + code + ": " + (message ? message : "unknown error"), Retryable(code));
}

void Check(pg_conn* conn, const Result& result) {
    if (!Succeeded(result.get())) throw Failure(conn, result.get());
}

std::vector<Row> Rows(const PGresult* result) {
    std::vector<Row> rows;
    const int count = PQntuples(result);
    const int columns = PQnfields(result);
    rows.reserve(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        Row row;
        row.columns.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.columns.emplace_back(PQgetvalue(result, r, c), static_cast<std::size_t>(PQgetlength(result, r, c)));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<const char*> Pointers(const std::vector<std::string>& values) {
    std::vector<const char*> pointers;
    pointers.reserve(values.size());
    for (const auto& v : values) pointers.push_back(v.c_str());
    return pointers;
}

}  // namespace

void PostgresConnection::Finish::operator()(pg_conn* c) const { PQfinish(c); }

PostgresConnection::PostgresConnection(const std::string& address) {
    // libpq's complaint about an address it cannot read quotes the address, password and all.
    char* unread = nullptr;
    PQconninfoOption* options = PQconninfoParse(address.c_str(), &unread);
    PQfreemem(unread);
    if (!options)
        throw StoreError(
            "cannot connect to postgresql: the address is no postgresql://USER@HOST:PORT/NAME that libpq "
            "reads (a character of the user or password not percent-encoded, an unknown parameter?)",
            false);
    PQconninfoFree(options);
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

bool PostgresConnection::Usable() const { return !broken_ && PQstatus(conn_.get()) == CONNECTION_OK; }

const std::string& PostgresConnection::Prepared(std::string_view sql) {
    if (const auto it = statements_.find(sql); it != statements_.end()) return it->second;
    std::string name = "s" + std::to_string(statements_.size());
    const std::string text(sql);
    const Result result(PQprepare(conn_.get(), name.c_str(), text.c_str(), 0, nullptr));
    Check(conn_.get(), result);
    return statements_.emplace(text, std::move(name)).first->second;
}

void PostgresConnection::Hold(std::string_view sql, SqlParams params) {
    Held held{&Prepared(sql), {}};
    // Text parameters: libpq reads each up to its zero byte, so every value is copied with one.
    held.values.reserve(params.size());
    for (const SqlValue& p : params) {
        if (const auto* n = std::get_if<std::int64_t>(&p)) {
            held.values.push_back(std::to_string(*n));
        } else {
            const auto text = std::get<std::string_view>(p);
            // PostgreSQL text holds no zero byte; cut short, the value would be another one.
            if (text.find('\0') != std::string_view::npos)
                throw StoreError("postgresql: a text holds a zero byte", false);
            held.values.emplace_back(text);
        }
    }
    held_.push_back(std::move(held));
}

std::vector<Row> PostgresConnection::Query(std::string_view sql, SqlParams params) {
    Hold(sql, params);
    return Send();
}

void PostgresConnection::Write(std::string_view sql, SqlParams params) { Hold(sql, params); }

std::vector<Row> PostgresConnection::Send() {
    pg_conn* conn = conn_.get();
    auto held = std::move(held_);
    held_.clear();
    if (held.empty()) return {};
    if (held.size() == 1) {
        const auto values = Pointers(held[0].values);
        const Result result(PQexecPrepared(conn, held[0].statement->c_str(), static_cast<int>(values.size()),
                                           values.data(), nullptr, nullptr, 0));
        Check(conn, result);
        return Rows(result.get());
    }
    // One pipeline: each statement's results end with a null, the whole with the sync's result.
    // After a failure the server skips the rest up to the sync; the first failure is the one told.
    // A pipeline that goes astray leaves the connection in no state to use again.
    const auto astray = [this] {
        broken_ = true;
        return Lost();
    };
    if (PQenterPipelineMode(conn) != 1) throw astray();
    for (const Held& h : held) {
        const auto values = Pointers(h.values);
        if (PQsendQueryPrepared(conn, h.statement->c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                nullptr, 0) != 1)
            throw astray();
    }
    if (PQpipelineSync(conn) != 1) throw astray();
    std::optional<StoreError> failure;
    std::vector<Row> rows;
    for (std::size_t ended = 0;;) {
        const Result result(PQgetResult(conn));
        if (PQstatus(conn) == CONNECTION_BAD) throw Lost();
        if (!result) {
            if (++ended > held.size()) throw astray();
            continue;
        }
        const auto status = PQresultStatus(result.get());
        if (status == PGRES_PIPELINE_SYNC) break;
        if (status == PGRES_PIPELINE_ABORTED) continue;
        if (!Succeeded(result.get())) {
            if (!failure) failure = Failure(conn, result.get());
        } else if (ended + 1 == held.size()) {
            rows = Rows(result.get());
        }
    }
    if (PQexitPipelineMode(conn) != 1) throw astray();
    if (failure) throw *failure;
    return rows;
}

void PostgresConnection::Execute(std::string_view script) {
    Send();
    const std::string text(script);
    const Result result(PQexec(conn_.get(), text.c_str()));
    Check(conn_.get(), result);
}

void PostgresConnection::Rollback() {
    held_.clear();
    // A BEGIN still held never reached the server: there is nothing to roll back.
    if (PQtransactionStatus(conn_.get()) != PQTRANS_IDLE) Execute("ROLLBACK");
}

}  // namespace server::store
