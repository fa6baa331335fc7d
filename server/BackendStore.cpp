/*
 * Keeps accounts, parts, one-time claims and login users in one SQLite database. The constructor
 * prepares the tables, after which each method prepares its own statement, binds its values and
 * runs it, so nothing is cached between calls. Lookups give nullopt when no row matches. The
 * object id ties accounts, parts, claims and two of the login tables together, but no foreign key
 * enforces it. No method opens a transaction, so a change made through several calls is several
 * separate writes.
 */
#include "server/BackendStore.h"

namespace server {

namespace {

// Runs on every open, hence IF NOT EXISTS throughout. An edit to a table here does not reach files
// that already have that table; those need an ALTER as in the constructor. The key of claims spans
// all its columns, so a row's existence is the whole record.
constexpr std::string_view Schema = R"(
CREATE TABLE IF NOT EXISTS accounts(
  object_id TEXT PRIMARY KEY, name TEXT NOT NULL,
  session_key TEXT NOT NULL, previous_key TEXT NOT NULL,
  gold INTEGER NOT NULL, zuanshi INTEGER NOT NULL, jinghe INTEGER NOT NULL, shengjin INTEGER NOT NULL,
  buff INTEGER NOT NULL, points INTEGER NOT NULL, tili INTEGER NOT NULL, note TEXT NOT NULL,
  tili_since INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS accounts_session ON accounts(session_key);
CREATE INDEX IF NOT EXISTS accounts_previous ON accounts(previous_key);
CREATE TABLE IF NOT EXISTS parts(
  object_id TEXT NOT NULL, category TEXT NOT NULL, name TEXT NOT NULL,
  level INTEGER NOT NULL, equipped INTEGER NOT NULL,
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

// The order here is a contract with ReadAccount and CreateAccount, which go by position. Reads
// count from 0 and binds from 1: gold is column 4 when read and parameter 5 when inserted.
constexpr std::string_view AccountColumns =
    "object_id, name, session_key, previous_key, gold, zuanshi, jinghe, shengjin, buff, points, tili, note, tili_since";

// Needs a statement whose Step has just returned a row. The values also have to follow the field
// order of Account, since neighbouring integers swapped by mistake would still compile.
Account ReadAccount(const Statement& s) {
    return Account{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4),  s.Int(5),  s.Int(6),
                   s.Int(7),  s.Int(8),  s.Int(9),  s.Int(10), s.Text(11), s.Int(12)};
}

}  // namespace

BackendStore::BackendStore(const std::filesystem::path& file) : db_(file) {
    // WAL mode stays with the file and lets readers work while a write is under way. Recent writes
    // may sit in the -wal file beside the database, so a copy of the main file alone can miss
    // them.
    db_.Exec("PRAGMA journal_mode=WAL");
    // Goes before the column check so that accounts exists by then. A new file gets tili_since
    // here and skips the ALTER; in an older file existing rows start with 0.
    db_.Exec(Schema);
    // A file from before stamina refilled over time lacks the column.
    if (!db_.Prepare("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'tili_since'").Step())
        db_.Exec("ALTER TABLE accounts ADD COLUMN tili_since INTEGER NOT NULL DEFAULT 0");
}

std::optional<Account> BackendStore::FindAccount(std::string_view objectId) const {
    auto s = db_.Prepare("SELECT " + std::string(AccountColumns) + " FROM accounts WHERE object_id = ?1");
    s.Bind(1, objectId);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
}

// With current key K2 and previous K1, both find the account; after SetSessionKeys(id, K3, K2), K1
// no longer does. Each side of the OR has its own index.
std::optional<Account> BackendStore::FindBySessionKey(std::string_view key) const {
    auto s = db_.Prepare("SELECT " + std::string(AccountColumns) +
                         " FROM accounts WHERE session_key = ?1 OR previous_key = ?1 LIMIT 1");
    s.Bind(1, key);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
}

// Counts previous keys too, so a new key cannot match one that still opens another account.
bool BackendStore::SessionKeyInUse(std::string_view key) const { return FindBySessionKey(key).has_value(); }

// A plain INSERT: an object id already present violates the primary key instead of overwriting
// that account.
void BackendStore::CreateAccount(const Account& a) {
    db_.Prepare("INSERT INTO accounts(" + std::string(AccountColumns) +
                ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)")
        .Bind(1, a.objectId)
        .Bind(2, a.name)
        .Bind(3, a.sessionKey)
        .Bind(4, a.previousKey)
        .Bind(5, a.gold)
        .Bind(6, a.zuanshi)
        .Bind(7, a.jinghe)
        .Bind(8, a.shengjin)
        .Bind(9, a.buff)
        .Bind(10, a.points)
        .Bind(11, a.tili)
        .Bind(12, a.text)
        .Bind(13, a.tiliSince)
        .Run();
}

// Both keys change in one statement, so no reader sees the new current key beside an outdated
// previous one. An unknown id changes nothing and gives no sign.
void BackendStore::SetSessionKeys(std::string_view objectId, std::string_view current, std::string_view previous) {
    db_.Prepare("UPDATE accounts SET session_key = ?2, previous_key = ?3 WHERE object_id = ?1")
        .Bind(1, objectId)
        .Bind(2, current)
        .Bind(3, previous)
        .Run();
}

// Writes absolute values, not differences, so the account passed in must be up to date or newer
// balances are lost. Name, note and session keys are left alone. The stamina and the time it was
// counted at go together, otherwise the same elapsed time could be credited twice.
void BackendStore::SaveBalances(const Account& a) {
    db_.Prepare(
           "UPDATE accounts SET gold = ?2, zuanshi = ?3, jinghe = ?4, shengjin = ?5, buff = ?6, points = ?7, "
           "tili = ?8, tili_since = ?9 WHERE object_id = ?1")
        .Bind(1, a.objectId)
        .Bind(2, a.gold)
        .Bind(3, a.zuanshi)
        .Bind(4, a.jinghe)
        .Bind(5, a.shengjin)
        .Bind(6, a.buff)
        .Bind(7, a.points)
        .Bind(8, a.tili)
        .Bind(9, a.tiliSince)
        .Run();
}

std::optional<OwnedPart> BackendStore::FindPart(std::string_view objectId, std::string_view category,
                                                std::string_view name) const {
    auto s = db_.Prepare(
        "SELECT category, name, level, equipped FROM parts WHERE object_id = ?1 AND category = ?2 AND name = ?3");
    s.Bind(1, objectId).Bind(2, category).Bind(3, name);
    if (!s.Step()) return std::nullopt;
    return OwnedPart{s.Text(0), s.Text(1), s.Int(2), s.Int(3) != 0};
}

// SavePart and Equip store only 0 or 1, so the test for 1 finds every equipped part. The order of
// the result is unspecified.
std::vector<OwnedPart> BackendStore::EquippedParts(std::string_view objectId) const {
    auto s = db_.Prepare("SELECT category, name, level, equipped FROM parts WHERE object_id = ?1 AND equipped = 1");
    s.Bind(1, objectId);
    std::vector<OwnedPart> parts;
    while (s.Step()) parts.push_back(OwnedPart{s.Text(0), s.Text(1), s.Int(2), true});
    return parts;
}

// Replaces the stored level rather than adding to it: saving level 3 over 5 leaves 3. Setting
// equipped here does not clear the category's other parts; Equip does that.
void BackendStore::SavePart(std::string_view objectId, const OwnedPart& p) {
    db_.Prepare(
           "INSERT INTO parts(object_id, category, name, level, equipped) VALUES(?1, ?2, ?3, ?4, ?5) "
           "ON CONFLICT(object_id, category, name) DO UPDATE SET level = excluded.level, equipped = excluded.equipped")
        .Bind(1, objectId)
        .Bind(2, p.category)
        .Bind(3, p.name)
        .Bind(4, p.level)
        .Bind(5, std::int64_t{p.equipped ? 1 : 0})
        .Run();
}

// The comparison yields 1 for the named part and 0 for the rest of the category, so one statement
// both equips and unequips. With A equipped, choosing B gives A 0 and B 1. A name not owned leaves
// the category with nothing equipped.
void BackendStore::Equip(std::string_view objectId, std::string_view category, std::string_view name) {
    db_.Prepare("UPDATE parts SET equipped = (name = ?3) WHERE object_id = ?1 AND category = ?2")
        .Bind(1, objectId)
        .Bind(2, category)
        .Bind(3, name)
        .Run();
}

// True the first time, false on each repeat. RETURNING yields a row only when the insert took
// place, so test and record are one step with no gap between them.
bool BackendStore::Claim(std::string_view objectId, std::string_view what, std::string_view item) {
    auto s = db_.Prepare("INSERT OR IGNORE INTO claims(object_id, what, item) VALUES(?1, ?2, ?3) RETURNING 1");
    s.Bind(1, objectId).Bind(2, what).Bind(3, item);
    const bool inserted = s.Step();
    s.Run();
    return inserted;
}

std::optional<BackendStore::ServiceUser> BackendStore::FindServiceUser(std::string_view device) const {
    auto s = db_.Prepare("SELECT object_id, field_a, field_b FROM service_users WHERE device = ?1");
    s.Bind(1, device);
    if (!s.Step()) return std::nullopt;
    return ServiceUser{s.Text(0), s.Text(1), s.Text(2)};
}

void BackendStore::CreateServiceUser(std::string_view device, const ServiceUser& user) {
    db_.Prepare("INSERT INTO service_users(device, object_id, field_a, field_b) VALUES(?1, ?2, ?3, ?4)")
        .Bind(1, device)
        .Bind(2, user.objectId)
        .Bind(3, user.fieldA)
        .Bind(4, user.fieldB)
        .Run();
}

// The same name on two devices means two different users, unlike service users, which are one per
// device.
std::optional<BackendStore::ServiceUser> BackendStore::FindNamedUser(std::string_view device,
                                                                    std::string_view name) const {
    auto s = db_.Prepare("SELECT object_id, field_a, field_b FROM named_users WHERE device = ?1 AND name = ?2");
    s.Bind(1, device).Bind(2, name);
    if (!s.Step()) return std::nullopt;
    return ServiceUser{s.Text(0), s.Text(1), s.Text(2)};
}

void BackendStore::CreateNamedUser(std::string_view device, std::string_view name, const ServiceUser& user) {
    db_.Prepare("INSERT INTO named_users(device, name, object_id, field_a, field_b) VALUES(?1, ?2, ?3, ?4, ?5)")
        .Bind(1, device)
        .Bind(2, name)
        .Bind(3, user.objectId)
        .Bind(4, user.fieldA)
        .Bind(5, user.fieldB)
        .Run();
}

// Does not look in accounts, so an id counts as issued before its account exists. UNION ALL
// suffices because one hit from either table settles it.
bool BackendStore::IsIssuedObjectId(std::string_view objectId) const {
    auto s = db_.Prepare(
        "SELECT 1 FROM service_users WHERE object_id = ?1 UNION ALL SELECT 1 FROM named_users WHERE object_id = ?1");
    s.Bind(1, objectId);
    return s.Step();
}

// Hands back salt and hash as stored; checking a password against them is up to the caller.
std::optional<BackendStore::ScreenUser> BackendStore::FindScreenUser(std::string_view name) const {
    auto s = db_.Prepare("SELECT name, salt, hash, save FROM screen_users WHERE name = ?1");
    s.Bind(1, name);
    if (!s.Step()) return std::nullopt;
    return ScreenUser{s.Text(0), s.Text(1), s.Text(2), s.Text(3)};
}

void BackendStore::CreateScreenUser(const ScreenUser& user) {
    db_.Prepare("INSERT INTO screen_users(name, salt, hash, save) VALUES(?1, ?2, ?3, ?4)")
        .Bind(1, user.name)
        .Bind(2, user.salt)
        .Bind(3, user.hash)
        .Bind(4, user.save)
        .Run();
}

// Replaces the whole save. An unknown name updates no row and is not reported.
void BackendStore::SetScreenSave(std::string_view name, std::string_view save) {
    db_.Prepare("UPDATE screen_users SET save = ?2 WHERE name = ?1").Bind(1, name).Bind(2, save).Run();
}

}  // namespace server
