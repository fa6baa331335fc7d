#pragma once

#include <map>
#include <memory>
#include <string>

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
    void Execute(std::string_view script) override;
    bool Usable() const override;

private:
    struct Finish {
        void operator()(pg_conn* c) const;
    };
    const std::string& Prepared(std::string_view sql);

    std::unique_ptr<pg_conn, Finish> conn_;
    // Statement names by the statement's text.
    std::map<std::string, std::string, std::less<>> statements_;
};

}  // namespace server::store
