#include "server/store/Migrations.h"

#include <limits>
#include <string>

namespace server::store {

namespace {

// Version 1: the loopback server's tables as it first kept them (kept with IF NOT EXISTS, so an
// older file is taken as it is).
constexpr std::string_view BaseTables = R"(
CREATE TABLE IF NOT EXISTS accounts(
  object_id TEXT PRIMARY KEY, name TEXT NOT NULL,
  session_key TEXT NOT NULL, previous_key TEXT NOT NULL,
  gold BIGINT NOT NULL, zuanshi BIGINT NOT NULL, jinghe BIGINT NOT NULL, shengjin BIGINT NOT NULL,
  buff BIGINT NOT NULL, points BIGINT NOT NULL, tili BIGINT NOT NULL, note TEXT NOT NULL,
  tili_since BIGINT NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS accounts_session ON accounts(session_key);
CREATE INDEX IF NOT EXISTS accounts_previous ON accounts(previous_key);
CREATE TABLE IF NOT EXISTS parts(
  object_id TEXT NOT NULL, category TEXT NOT NULL, name TEXT NOT NULL,
  level BIGINT NOT NULL, equipped BIGINT NOT NULL,
  PRIMARY KEY(object_id, category, name));
CREATE TABLE IF NOT EXISTS claims(
  object_id TEXT NOT NULL, what TEXT NOT NULL, item TEXT NOT NULL,
  PRIMARY KEY(object_id, what, item));
CREATE TABLE IF NOT EXISTS service_users(
  device TEXT PRIMARY KEY, object_id TEXT NOT NULL UNIQUE, field_a TEXT NOT NULL, field_b TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS named_users(
  device TEXT NOT NULL, name TEXT NOT NULL, object_id TEXT NOT NULL UNIQUE, field_a TEXT NOT NULL,
  field_b TEXT NOT NULL, PRIMARY KEY(device, name));
CREATE TABLE IF NOT EXISTS screen_users(
  name TEXT PRIMARY KEY, salt TEXT NOT NULL, hash TEXT NOT NULL, save TEXT NOT NULL);
)";

// Version 2: what the server counts of play (for the achievements), the first reply of each
// request that booked something, and every balance within the 32-bit range the client reads.
constexpr std::string_view CountsAndReplies = R"(
ALTER TABLE accounts ADD COLUMN battles BIGINT NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN upgrades BIGINT NOT NULL DEFAULT 0;
CREATE TABLE replies(
  object_id TEXT NOT NULL, address TEXT NOT NULL, session_key TEXT NOT NULL, body TEXT NOT NULL,
  PRIMARY KEY(object_id, address));
)";

constexpr std::string_view Balances[] = {"gold", "zuanshi", "jinghe", "shengjin", "buff", "points", "tili"};

bool HasColumn(Connection& c, Dialect dialect, std::string_view table, std::string_view column) {
    if (dialect == Dialect::Sqlite)
        return !c.Query("SELECT 1 FROM pragma_table_info($1) WHERE name = $2", {table, column}).empty();
    return !c.Query(
                 "SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema() "
                 "AND table_name = $1 AND column_name = $2",
                 {table, column})
                .empty();
}

void Base(Connection& c, Dialect dialect) {
    c.Execute(BaseTables);
    // A file from before stamina refilled over time lacks the column.
    if (!HasColumn(c, dialect, "accounts", "tili_since"))
        c.Execute("ALTER TABLE accounts ADD COLUMN tili_since BIGINT NOT NULL DEFAULT 0");
}

void Counts(Connection& c, Dialect) {
    c.Execute(CountsAndReplies);
    // Balances booked before the range was kept (an unchecked settlement could reach 2^63).
    const std::string most = std::to_string(std::numeric_limits<std::int32_t>::max());
    std::string clamp = "UPDATE accounts SET ";
    for (const auto column : Balances) {
        const std::string name(column);
        if (clamp.back() != ' ') clamp += ", ";
        clamp += name + " = CASE WHEN " + name + " < 0 THEN 0 WHEN " + name + " > " + most + " THEN " + most +
                 " ELSE " + name + " END";
    }
    c.Execute(clamp);
}

constexpr void (*Steps[])(Connection&, Dialect) = {Base, Counts};
static_assert(std::size(Steps) == kSchemaVersion);

}  // namespace

int Migrate(Connection& c, Dialect dialect) {
    // One key for every lanewing server, held until the transaction ends.
    if (dialect == Dialect::Postgres) c.Query("SELECT pg_advisory_xact_lock(7254190133)");
    c.Execute("CREATE TABLE IF NOT EXISTS schema_version(version BIGINT PRIMARY KEY)");
    const int found = static_cast<int>(c.Query("SELECT COALESCE(MAX(version), 0) FROM schema_version").front().Int(0));
    if (found > kSchemaVersion)
        throw StoreError("the database's schema is version " + std::to_string(found) + "; this server knows up to " +
                             std::to_string(kSchemaVersion) + " (a newer server made it)",
                         false);
    for (int v = found; v < kSchemaVersion; ++v) {
        Steps[v](c, dialect);
        c.Query("INSERT INTO schema_version(version) VALUES($1)", {std::int64_t{v + 1}});
    }
    return found;
}

}  // namespace server::store
