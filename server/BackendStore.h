#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Account.h"
#include "server/Database.h"
#include "server/OwnedPart.h"

namespace server {

// The backend's SQLite file: accounts, their parts, what they claimed, and the stand-in
// account service's users. Every write is committed when it returns.
class BackendStore {
public:
    explicit BackendStore(const std::filesystem::path& file);

    std::optional<Account> FindAccount(std::string_view objectId) const;
    // The account whose current or previous session key this is.
    std::optional<Account> FindBySessionKey(std::string_view key) const;
    bool SessionKeyInUse(std::string_view key) const;
    void CreateAccount(const Account& account);
    void SetSessionKeys(std::string_view objectId, std::string_view current, std::string_view previous);
    void SaveBalances(const Account& account);

    std::optional<OwnedPart> FindPart(std::string_view objectId, std::string_view category,
                                      std::string_view name) const;
    std::vector<OwnedPart> EquippedParts(std::string_view objectId) const;
    void SavePart(std::string_view objectId, const OwnedPart& part);
    // Equips the part and takes every other part of its category off.
    void Equip(std::string_view objectId, std::string_view category, std::string_view name);

    // False when this account already claimed it.
    bool Claim(std::string_view objectId, std::string_view what, std::string_view item);

    struct ServiceUser {
        std::string objectId, fieldA, fieldB;
    };
    std::optional<ServiceUser> FindServiceUser(std::string_view device) const;
    void CreateServiceUser(std::string_view device, const ServiceUser& user);
    // A device's accounts chosen by name, beside its own.
    std::optional<ServiceUser> FindNamedUser(std::string_view device, std::string_view name) const;
    void CreateNamedUser(std::string_view device, std::string_view name, const ServiceUser& user);
    bool IsIssuedObjectId(std::string_view objectId) const;

    // The account screen's users: a password hash and salt (Base64) and the save, empty until
    // one is uploaded.
    struct ScreenUser {
        std::string name, salt, hash, save;
    };
    std::optional<ScreenUser> FindScreenUser(std::string_view name) const;
    void CreateScreenUser(const ScreenUser& user);
    void SetScreenSave(std::string_view name, std::string_view save);

    // Runs body inside one transaction, rolled back if it throws.
    template <class F>
    auto InTransaction(F&& body) {
        db_.Exec("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                db_.Exec("COMMIT");
            } else {
                auto result = body();
                db_.Exec("COMMIT");
                return result;
            }
        } catch (...) {
            db_.Exec("ROLLBACK");
            throw;
        }
    }

private:
    Database db_;
};

}  // namespace server
