#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "server/store/Transaction.h"

namespace server::store {

// Where the backend keeps its rows: an SQLite file for one server, or a PostgreSQL database that
// any number of servers share. Safe to use from many threads; every request runs in one
// transaction of its own.
class Store {
public:
    virtual ~Store() = default;

    // Runs body(Transaction&) as one transaction: committed when it returns, rolled back when it
    // throws. When the database refuses it for a race with another transaction it is rolled back
    // and run again from the start (a few times), so body must keep nothing of a run that failed.
    template <class F>
    auto Transact(F&& body, Access access = Access::Write) {
        using Result = std::invoke_result_t<F&, Transaction&>;
        if constexpr (std::is_void_v<Result>) {
            Run(access, [&](Transaction& t) { body(t); });
        } else {
            std::optional<Result> result;
            Run(access, [&](Transaction& t) { result.emplace(body(t)); });
            return std::move(*result);
        }
    }

    // For the operator's log: which database, never a password.
    virtual std::string Describe() const = 0;
    // The schema version the database had when this opened it (it now has kSchemaVersion).
    virtual int FoundVersion() const = 0;

protected:
    virtual void Run(Access access, const std::function<void(Transaction&)>& body) = 0;
};

// A postgresql:// (or postgres://) address, rather than a file.
bool IsPostgresAddress(std::string_view db);

// Opens the store --db names and brings its schema up to date. Throws StoreError with a clear
// message when it cannot (the file is in use by another server, the database is unreachable).
std::unique_ptr<Store> OpenStore(std::string_view db);

}  // namespace server::store
