#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server::store {

// A parameter of a statement; always bound, never spliced into the SQL.
using SqlValue = std::variant<std::int64_t, std::string_view>;
using SqlParams = std::initializer_list<SqlValue>;

// One result row, every column as text (the statements select no NULLs).
struct Row {
    std::vector<std::string> columns;

    const std::string& Text(std::size_t i) const { return columns.at(i); }
    std::int64_t Int(std::size_t i) const;
};

// A failure of the database. `retry`: the transaction lost a race with another one (a
// serialisation failure, a deadlock, a row another made first, a busy file) and may run again
// from its start.
struct StoreError : std::runtime_error {
    StoreError(const std::string& what, bool mayRetry) : std::runtime_error(what), retry(mayRetry) {}
    bool retry;
};

// One open database connection, used by one thread at a time. SQL is written once for both
// databases: parameters are $1, $2, ... and types are the ones both know (BIGINT, TEXT).
class Connection {
public:
    virtual ~Connection() = default;
    // Runs one statement and returns its rows; statements are prepared once per connection.
    virtual std::vector<Row> Query(std::string_view sql, SqlParams params = {}) = 0;
    // Runs a statement whose rows nobody reads. It may be held back and sent with the next Query,
    // in the same round trip; its failure is then reported there.
    virtual void Write(std::string_view sql, SqlParams params = {}) { Query(sql, params); }
    // Runs statements without parameters (transaction control, migrations).
    virtual void Execute(std::string_view script) = 0;
    // Ends the transaction without its changes; writes held back are dropped unsent.
    virtual void Rollback() { Execute("ROLLBACK"); }
    // False once the connection is lost; the pool then drops it.
    virtual bool Usable() const = 0;
};

}  // namespace server::store
