/*
 * Chooses the backend by the prefix of the address: a PostgreSQL URI opens the shared database,
 * and any other text is taken as an SQLite file path.
 */
#include "server/store/Store.h"

#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace server::store {

bool IsPostgresAddress(std::string_view db) { return db.starts_with("postgresql://") || db.starts_with("postgres://"); }

std::unique_ptr<Store> OpenStore(std::string_view db) {
    if (IsPostgresAddress(db)) return std::make_unique<PostgresStore>(std::string(db));
    return std::make_unique<SqliteStore>(std::filesystem::path(db));
}

}  // namespace server::store
