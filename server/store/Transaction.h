#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/Connection.h"
#include "server/store/Rows.h"

namespace server::store {

enum class Dialect { Sqlite, Postgres };
// A request that only reads takes no writer's lock and locks no row.
enum class Access { Read, Write };

// What one request reads and writes, inside the one transaction a Store runs it in. Reading an
// account locks its row until the transaction ends (SQLite: the whole file is the writer's), so
// what a request reads of an account is what it writes back.
class Transaction {
public:
    Transaction(Connection& connection, Dialect dialect, Access access);

    std::optional<Account> FindAccount(std::string_view objectId);
    // The account whose current or previous session key this is.
    std::optional<Account> FindBySessionKey(std::string_view key);
    bool SessionKeyInUse(std::string_view key);
    void CreateAccount(const Account& account);
    // Writes every column but the id.
    void SaveAccount(const Account& account);

    std::optional<OwnedPart> FindPart(std::string_view objectId, std::string_view category, std::string_view name);
    std::vector<OwnedPart> EquippedParts(std::string_view objectId);
    std::int64_t OwnedPartCount(std::string_view objectId);
    void SavePart(std::string_view objectId, const OwnedPart& part);
    // Equips the part and takes every other part of its category off.
    void Equip(std::string_view objectId, std::string_view category, std::string_view name);
    // False when this account already claimed it.
    bool Claim(std::string_view objectId, std::string_view what, std::string_view item);

    // The body first sent for this address of the account's, while the key it was sealed with is
    // still the current or the previous one.
    std::optional<std::string> RecordedReply(std::string_view objectId, std::string_view address);
    void RecordReply(std::string_view objectId, std::string_view sessionKey, std::string_view address,
                     std::string_view body);
    // Drops the records of keys the account no longer accepts.
    void ForgetReplies(const Account& account);

    std::optional<ServiceUser> FindServiceUser(std::string_view device);
    void CreateServiceUser(std::string_view device, const ServiceUser& user);
    // A device's accounts chosen by name, beside its own.
    std::optional<ServiceUser> FindNamedUser(std::string_view device, std::string_view name);
    void CreateNamedUser(std::string_view device, std::string_view name, const ServiceUser& user);
    bool IsIssuedObjectId(std::string_view objectId);

    std::optional<ScreenUser> FindScreenUser(std::string_view name);
    void CreateScreenUser(const ScreenUser& user);
    void SetScreenSave(std::string_view name, std::string_view save);

    Connection& connection() { return c_; }

private:
    Connection& c_;
    bool lockRows_;
};

}  // namespace server::store
