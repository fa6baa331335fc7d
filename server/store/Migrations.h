#pragma once

#include "server/store/Connection.h"
#include "server/store/Transaction.h"

namespace server::store {

// The schema's versions, applied in order at start and each recorded in schema_version. A file of
// the loopback server from before versions were kept reads as version 0 and keeps its rows.
inline constexpr int kSchemaVersion = 2;

// Brings the database to kSchemaVersion inside one transaction that the caller opened and holds
// alone (SQLite: the writer's lock; PostgreSQL: an advisory lock this takes, so servers starting
// together migrate once). Returns the version found. Throws StoreError for a database newer than
// this server.
int Migrate(Connection& c, Dialect dialect);

}  // namespace server::store
