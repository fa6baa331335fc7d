#pragma once

#include <string>

#include "server/store/ConnectionPool.h"
#include "server/store/Store.h"

namespace server::store {

// A PostgreSQL database that any number of servers share. A transaction locks the account rows
// it reads (READ COMMITTED with SELECT ... FOR UPDATE), so two servers booking for one account
// take turns; a transaction that loses a race (deadlock, serialisation failure, a row another
// made first) runs again.
class PostgresStore final : public Store {
public:
    // `address`: a libpq connection URI (postgresql://user@host:port/database?options). The
    // password is best kept out of it (PGPASSWORD, or a ~/.pgpass file).
    explicit PostgresStore(std::string address);

    std::string Describe() const override { return description_; }
    int FoundVersion() const override { return found_; }

private:
    void Run(Access access, const std::function<void(Transaction&)>& body) override;

    std::string address_;
    std::string description_;
    ConnectionPool pool_;
    int found_ = 0;
};

}  // namespace server::store
