#include "server/store/PostgresStore.h"

#include <libpq-fe.h>

#include <chrono>
#include <random>
#include <thread>

#include "server/store/Migrations.h"
#include "server/store/PostgresConnection.h"

namespace server::store {

namespace {

constexpr int kAttempts = 8;

// "PostgreSQL host:port/database" from the address, or the address's kind alone when libpq cannot
// read it (the connection then says why).
std::string Description(const std::string& address) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(address.c_str(), &error);
    if (!options) {
        PQfreemem(error);
        return "PostgreSQL";
    }
    std::string host, port, db;
    for (auto* o = options; o->keyword; ++o) {
        const std::string key = o->keyword;
        const std::string value = o->val ? o->val : "";
        if (key == "host") host = value;
        if (key == "port") port = value;
        if (key == "dbname") db = value;
    }
    PQconninfoFree(options);
    return "PostgreSQL " + (host.empty() ? "localhost" : host) + (port.empty() ? "" : ":" + port) + "/" + db;
}

// A pause before the next attempt that grows with the attempts and differs between the racers.
void Backoff(int attempt) {
    thread_local std::minstd_rand random{std::random_device{}()};
    const unsigned most = 2u << std::min(attempt, 6);
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (1 + static_cast<int>(random() % most))));
}

void RollBack(Connection& c) {
    if (!c.Usable()) return;
    try {
        c.Rollback();
    } catch (const StoreError&) {
        // The connection is then dropped with its lease; the first error is the one to report.
    }
}

}  // namespace

PostgresStore::PostgresStore(std::string address)
    : address_(std::move(address)),
      description_(Description(address_)),
      pool_([this] { return std::make_unique<PostgresConnection>(address_); }) {
    auto c = pool_.Take();
    c->Execute("BEGIN");
    try {
        found_ = Migrate(*c, Dialect::Postgres);
        c->Execute("COMMIT");
    } catch (...) {
        RollBack(*c);
        throw;
    }
}

void PostgresStore::Run(Access access, const std::function<void(Transaction&)>& body) {
    for (int attempt = 1;; ++attempt) {
        auto c = pool_.Take();
        bool committing = false;
        try {
            // BEGIN goes with the first read, and the writes with COMMIT: a round trip each saved.
            c->Write(access == Access::Read ? "BEGIN ISOLATION LEVEL READ COMMITTED READ ONLY"
                                            : "BEGIN ISOLATION LEVEL READ COMMITTED");
            Transaction t(*c, Dialect::Postgres, access);
            body(t);
            committing = true;
            c->Query("COMMIT");
            return;
        } catch (const StoreError& e) {
            RollBack(*c);
            // A connection lost during COMMIT may have committed: that one is not run again.
            if (!e.retry || (committing && !c->Usable()) || attempt >= kAttempts) throw;
        } catch (...) {
            RollBack(*c);
            throw;
        }
        Backoff(attempt);
    }
}

}  // namespace server::store
