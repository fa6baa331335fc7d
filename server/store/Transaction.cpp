/*
 * Maps the rows of the store to SQL that both databases accept, written with $N parameters and run
 * on the connection the transaction borrows. Account reads pick a locking or a plain SELECT by the
 * flag set in the constructor, and a lookup that finds nothing gives nullopt. Nothing here begins,
 * commits or rolls back; whoever built the transaction does that. Replies are tied to session
 * keys, so rotating an account's keys goes together with ForgetReplies.
 */
#include "server/store/Transaction.h"

#include <charconv>

namespace server::store {

namespace {

// The order is a contract: ReadAccount picks columns by position, and InsertAccount numbers its
// values the same way. A new column has to be added at the same place in each, in UpdateAccount
// and in both parameter lists. The note column holds Account::text.
#define LANEWING_ACCOUNT_COLUMNS                                                                              \
    "object_id, name, session_key, previous_key, gold, zuanshi, jinghe, shengjin, buff, points, tili, note, " \
    "tili_since, battles, upgrades"

constexpr std::string_view SelectById = "SELECT " LANEWING_ACCOUNT_COLUMNS " FROM accounts WHERE object_id = $1";
// FOR UPDATE makes a second writer wait here until the first transaction ends, so it then reads
// the balances the first one wrote instead of overwriting them.
constexpr std::string_view SelectByIdLocked =
    "SELECT " LANEWING_ACCOUNT_COLUMNS " FROM accounts WHERE object_id = $1 FOR UPDATE";
// Each key by its own index: PostgreSQL reads "a = $1 OR b = $1" of a small table row by row, and
// a table whose keys rotate at every request is many pages of dead rows. The key is asked again of
// the row itself, so that a row locked after another request rotated its keys is read only while
// the key is still one of them.
#define LANEWING_ACCOUNT_BY_KEY                                                                          \
    " FROM accounts WHERE object_id = (SELECT object_id FROM accounts WHERE session_key = $1 UNION ALL " \
    "SELECT object_id FROM accounts WHERE previous_key = $1 LIMIT 1) AND (session_key = $1 OR previous_key = $1)"
constexpr std::string_view SelectByKey = "SELECT " LANEWING_ACCOUNT_COLUMNS LANEWING_ACCOUNT_BY_KEY;
constexpr std::string_view SelectByKeyLocked = "SELECT " LANEWING_ACCOUNT_COLUMNS LANEWING_ACCOUNT_BY_KEY " FOR UPDATE";
#undef LANEWING_ACCOUNT_BY_KEY
constexpr std::string_view InsertAccount = "INSERT INTO accounts(" LANEWING_ACCOUNT_COLUMNS
                                           ") VALUES($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, "
                                           "$14, $15)";
// Numbered like the INSERT, with the id as $1 although it is used last, so CreateAccount and
// SaveAccount pass the same list.
constexpr std::string_view UpdateAccount =
    "UPDATE accounts SET name = $2, session_key = $3, previous_key = $4, gold = $5, zuanshi = $6, jinghe = $7, "
    "shengjin = $8, buff = $9, points = $10, tili = $11, note = $12, tili_since = $13, battles = $14, upgrades = $15 "
    "WHERE object_id = $1";

#undef LANEWING_ACCOUNT_COLUMNS

// Aggregate initialisation: the members of Account must stay in the order of the selected columns,
// from object_id at 0 to upgrades at 14.
Account ReadAccount(const Row& r) {
    return Account{r.Text(0), r.Text(1), r.Text(2), r.Text(3),  r.Int(4),  r.Int(5),  r.Int(6), r.Int(7),
                   r.Int(8),  r.Int(9),  r.Int(10), r.Text(11), r.Int(12), r.Int(13), r.Int(14)};
}

std::optional<Account> OneAccount(const std::vector<Row>& rows) {
    if (rows.empty()) return std::nullopt;
    return ReadAccount(rows.front());
}

}  // namespace

// The whole text must be one number in the 64-bit range: "-12" gives -12, while "", "12a" and
// "1.5" throw. The error is marked as not worth a retry, since the same row would fail again.
std::int64_t Row::Int(std::size_t i) const {
    const std::string& text = Text(i);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw StoreError("a whole-number column holds something else", false);
    return value;
}

Transaction::Transaction(Connection& connection, Dialect dialect, Access access)
    // SQLite has no row locks: its writer holds the whole file.
    : c_(connection), lockRows_(dialect == Dialect::Postgres && access == Access::Write) {}

std::optional<Account> Transaction::FindAccount(std::string_view objectId) {
    return OneAccount(c_.Query(lockRows_ ? SelectByIdLocked : SelectById, {objectId}));
}

// The key is bound once, and each $1 in the statement refers to that one value.
std::optional<Account> Transaction::FindBySessionKey(std::string_view key) {
    return OneAccount(c_.Query(lockRows_ ? SelectByKeyLocked : SelectByKey, {key}));
}

// Looks at previous keys too, because FindBySessionKey accepts both. It locks no row in either
// dialect.
bool Transaction::SessionKeyInUse(std::string_view key) {
    return !c_.Query(
                  "SELECT 1 FROM accounts WHERE session_key = $1 UNION ALL "
                  "SELECT 1 FROM accounts WHERE previous_key = $1 LIMIT 1",
                  {key})
                .empty();
}

void Transaction::CreateAccount(const Account& a) {
    c_.Write(InsertAccount, {a.objectId, a.name, a.sessionKey, a.previousKey, a.gold, a.zuanshi, a.jinghe, a.shengjin,
                             a.buff, a.points, a.tili, a.text, a.tiliSince, a.battles, a.upgrades});
}

// The row has to exist already: an UPDATE for an unknown id matches nothing and creates nothing.
void Transaction::SaveAccount(const Account& a) {
    c_.Write(UpdateAccount, {a.objectId, a.name, a.sessionKey, a.previousKey, a.gold, a.zuanshi, a.jinghe, a.shengjin,
                             a.buff, a.points, a.tili, a.text, a.tiliSince, a.battles, a.upgrades});
}

std::optional<OwnedPart> Transaction::FindPart(std::string_view objectId, std::string_view category,
                                               std::string_view name) {
    const auto rows = c_.Query(
        "SELECT category, name, level, equipped FROM parts WHERE object_id = $1 AND category = $2 AND name = $3",
        {objectId, category, name});
    if (rows.empty()) return std::nullopt;
    const Row& r = rows.front();
    // The equipped flag is stored as the integer 0 or 1, so it is read as a number and compared.
    return OwnedPart{r.Text(0), r.Text(1), r.Int(2), r.Int(3) != 0};
}

std::vector<OwnedPart> Transaction::EquippedParts(std::string_view objectId) {
    std::vector<OwnedPart> parts;
    // The query keeps equipped rows only, so the flag is filled in as true below without being
    // selected. The ordering makes the list the same on every call.
    for (const Row& r : c_.Query("SELECT category, name, level FROM parts WHERE object_id = $1 AND equipped = 1 "
                                 "ORDER BY category, name",
                                 {objectId}))
        parts.push_back(OwnedPart{r.Text(0), r.Text(1), r.Int(2), true});
    return parts;
}

std::int64_t Transaction::OwnedPartCount(std::string_view objectId) {
    // COUNT gives one row even when nothing matches, so front() has a row to read. Rows kept at
    // level 0 are left out, as they mean not owned.
    return c_.Query("SELECT COUNT(*) FROM parts WHERE object_id = $1 AND level > 0", {objectId}).front().Int(0);
}

// Inserts the part or, when the account already has a row for that category and name, overwrites
// its level and flag. The conflict target needs a unique index over those three columns. Other
// parts of the category keep their flags; Equip is what clears them.
void Transaction::SavePart(std::string_view objectId, const OwnedPart& p) {
    c_.Write(
        "INSERT INTO parts(object_id, category, name, level, equipped) VALUES($1, $2, $3, $4, $5) "
        "ON CONFLICT(object_id, category, name) DO UPDATE SET level = excluded.level, equipped = excluded.equipped",
        {objectId, p.category, p.name, p.level, std::int64_t{p.equipped ? 1 : 0}});
}

// One statement sets the whole category: with parts A, B and C and the name B, the flags become 0,
// 1, 0. A name without a row takes every part of the category off.
void Transaction::Equip(std::string_view objectId, std::string_view category, std::string_view name) {
    c_.Write("UPDATE parts SET equipped = CASE WHEN name = $3 THEN 1 ELSE 0 END WHERE object_id = $1 AND category = $2",
             {objectId, category, name});
}

// RETURNING gives a row only for a real insert. The first claim of an item gets one row back and
// is true; a repeat hits the conflict, gets none and is false. Testing and recording in one
// statement leaves no gap for two requests to claim the same item.
bool Transaction::Claim(std::string_view objectId, std::string_view what, std::string_view item) {
    return !c_.Query("INSERT INTO claims(object_id, what, item) VALUES($1, $2, $3) ON CONFLICT DO NOTHING RETURNING 1",
                     {objectId, what, item})
                .empty();
}

// The session key is not checked here: a record stays readable until ForgetReplies deletes it.
std::optional<std::string> Transaction::RecordedReply(std::string_view objectId, std::string_view address) {
    auto rows = c_.Query("SELECT body FROM replies WHERE object_id = $1 AND address = $2", {objectId, address});
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().columns.front());
}

void Transaction::RecordReply(std::string_view objectId, std::string_view sessionKey, std::string_view address,
                              std::string_view body) {
    c_.Write(
        "INSERT INTO replies(object_id, address, session_key, body) VALUES($1, $2, $3, $4) "
        "ON CONFLICT DO NOTHING",
        {objectId, address, sessionKey, body});
}

// Expects the account with its keys already rotated. If K3 is current and K2 previous, records
// under K1 go and those under K2 and K3 stay; with the keys from before the rotation, K1 would
// stay as well.
void Transaction::ForgetReplies(const Account& a) {
    c_.Write("DELETE FROM replies WHERE object_id = $1 AND session_key <> $2 AND session_key <> $3",
             {a.objectId, a.sessionKey, a.previousKey});
}

std::optional<ServiceUser> Transaction::FindServiceUser(std::string_view device) {
    const auto rows = c_.Query("SELECT object_id, field_a, field_b FROM service_users WHERE device = $1", {device});
    if (rows.empty()) return std::nullopt;
    return ServiceUser{rows[0].Text(0), rows[0].Text(1), rows[0].Text(2)};
}

void Transaction::CreateServiceUser(std::string_view device, const ServiceUser& u) {
    c_.Write("INSERT INTO service_users(device, object_id, field_a, field_b) VALUES($1, $2, $3, $4)",
             {device, u.objectId, u.fieldA, u.fieldB});
}

std::optional<ServiceUser> Transaction::FindNamedUser(std::string_view device, std::string_view name) {
    const auto rows =
        c_.Query("SELECT object_id, field_a, field_b FROM named_users WHERE device = $1 AND name = $2", {device, name});
    if (rows.empty()) return std::nullopt;
    return ServiceUser{rows[0].Text(0), rows[0].Text(1), rows[0].Text(2)};
}

void Transaction::CreateNamedUser(std::string_view device, std::string_view name, const ServiceUser& u) {
    c_.Write("INSERT INTO named_users(device, name, object_id, field_a, field_b) VALUES($1, $2, $3, $4, $5)",
             {device, name, u.objectId, u.fieldA, u.fieldB});
}

// Ids are handed out through two tables, so both are searched; a row from either is enough.
bool Transaction::IsIssuedObjectId(std::string_view objectId) {
    return !c_.Query(
                  "SELECT 1 FROM service_users WHERE object_id = $1 UNION ALL "
                  "SELECT 1 FROM named_users WHERE object_id = $1",
                  {objectId})
                .empty();
}

std::optional<ScreenUser> Transaction::FindScreenUser(std::string_view name) {
    const auto rows = c_.Query("SELECT name, salt, hash, save FROM screen_users WHERE name = $1", {name});
    if (rows.empty()) return std::nullopt;
    return ScreenUser{rows[0].Text(0), rows[0].Text(1), rows[0].Text(2), rows[0].Text(3)};
}

void Transaction::CreateScreenUser(const ScreenUser& u) {
    c_.Write("INSERT INTO screen_users(name, salt, hash, save) VALUES($1, $2, $3, $4)",
             {u.name, u.salt, u.hash, u.save});
}

// Changes the save alone, so the salt and hash stay as they were. An unknown name changes nothing
// and raises no error.
void Transaction::SetScreenSave(std::string_view name, std::string_view save) {
    c_.Write("UPDATE screen_users SET save = $2 WHERE name = $1", {name, save});
}

}  // namespace server::store
