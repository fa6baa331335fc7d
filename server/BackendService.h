#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/backend/CipherConfig.h"
#include "server/Account.h"
#include "server/AccountScreenService.h"
#include "server/BackendStore.h"
#include "server/Catalogue.h"
#include "server/HttpReply.h"

namespace server {

// The backend protocol: one GET target (path and raw query) in, one reply out. Not thread-safe;
// the HTTP front serialises calls.
class BackendService {
public:
    struct UserFields {
        std::string a, b;  // member names of the account service's two profile fields
    };

    // Seconds of wall time, which refill stamina; the system clock unless a test sets one.
    using Clock = std::function<std::int64_t()>;

    BackendService(game::backend::CipherConfig config, Catalogue catalogue, BackendStore& store, UserFields fields,
                   Clock clock = {});

    // Never throws: a malformed request gets an error body.
    HttpReply Handle(std::string_view target);
    // From now on every account-service login fails with this code (tests reach the client's
    // error paths with it).
    void RefuseAccountLogins(int code) { refusedLogins_ = code; }

private:
    struct Session {
        std::string key;
        std::optional<Account> account;
    };

    HttpReply Dispatch(std::string_view target);
    HttpReply Identity(std::span<const std::string> v);
    HttpReply Operation(std::span<const std::string> v);
    HttpReply Profile(std::span<const std::string> v);
    HttpReply Settlement(std::span<const std::string> v);
    HttpReply ListOrClaim(std::span<const std::string> v, bool shop);
    HttpReply Gift(std::span<const std::string> v);
    HttpReply Equipment(std::span<const std::string> v);
    HttpReply AccountLogin(std::string_view target);

    // The session key inside a session value, and the account it opens (current or previous key).
    std::optional<Session> OpenSession(std::string_view sessionValue) const;
    // The account's object id behind a stored-form value (EncryptDefault of the id).
    std::optional<std::string> ObjectIdOfStored(const std::optional<std::string>& stored) const;
    std::string Plain(const Session& s, std::string_view value) const;
    // A request with the current key moves the account on to a new key; one with the previous
    // key is handed the current key, so replies arriving in any order leave a key that works.
    std::string HandOver(Account& account, std::string_view usedKey);
    std::string NewSessionKey() const;
    std::string ProfileText(const Account& account, std::string_view nextKey) const;
    std::int64_t& Balance(Account& account, std::string_view priceType) const;
    // The row of a part bought or won: at its start level, not equipped.
    OwnedPart Granted(const CatalogueItem& grant) const;
    // Stamina refilled by the time passed since it was last counted, up to its most.
    void Refill(Account& account) const;

    HttpReply SessionReply(std::string_view key, std::string_view plain) const;
    HttpReply FixedReply(std::string_view plain) const;

    game::backend::CipherConfig config_;
    Catalogue catalogue_;
    BackendStore& store_;
    UserFields fields_;
    Clock clock_;
    std::optional<int> refusedLogins_;
    AccountScreenService screen_;
};

}  // namespace server
