#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/store/Connection.h"

struct pg_conn;

namespace server::store {

// A libpq connection. Throws StoreError when it cannot connect; the message names the server,
// never the password.
class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const std::string& address);
    ~PostgresConnection() override;

    std::vector<Row> Query(std::string_view sql, SqlParams params = {}) override;
    // Held until the next Query, Execute or Rollback: a transaction's BEGIN goes with its first
    // read, and its writes with its COMMIT.
    void Write(std::string_view sql, SqlParams params = {}) override;
    void Execute(std::string_view script) override;
    void Rollback() override;
    bool Usable() const override;

private:
    struct Finish {
        void operator()(pg_conn* c) const;
    };
    // A prepared statement with its parameters as text, not yet sent.
    struct Held {
        const std::string* statement;
        std::vector<std::string> values;
    };
    const std::string& Prepared(std::string_view sql);
    void Hold(std::string_view sql, SqlParams params);
    // Sends every held statement in one round trip; the rows of the last.
    std::vector<Row> Send();

    std::unique_ptr<pg_conn, Finish> conn_;
    std::vector<Held> held_;
    bool broken_ = false;
    // Statement names by the statement's text.
    std::map<std::string, std::string, std::less<>> statements_;
};

}  // namespace server::store
