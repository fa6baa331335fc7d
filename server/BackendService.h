#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/CipherConfig.h"
#include "server/AccountScreenService.h"
#include "server/Catalogue.h"
#include "server/OperatorLog.h"
#include "server/http/HttpReply.h"
#include "server/store/Store.h"

namespace server {

using http::HttpReply;

// The backend protocol: one GET target (path and raw query) in, one reply out. Safe to call from
// many threads at once: each request is one transaction of the store, which locks the account
// it books for, so any number of servers on one database lose nothing.
class BackendService {
public:
    struct UserFields {
        std::string a, b;  // member names of the account service's two profile fields
    };

    // Seconds of wall time, which refill stamina; the system clock unless a test sets one.
    using Clock = std::function<std::int64_t()>;

    BackendService(game::backend::CipherConfig config, Catalogue catalogue, store::Store& store, UserFields fields,
                   Clock clock = {}, OperatorLog* log = nullptr);

    // Never throws: a malformed request gets an error body, a failure 500 (and a log line).
    HttpReply Handle(std::string_view target);
    // From now on every account-service login fails with this code (tests reach the client's
    // error paths with it).
    void RefuseAccountLogins(int code) { refusedLogins_ = code; }

private:
    struct Booking;
    // What a session request claims, read before its transaction: the key it was sealed with and
    // the account ids it names.
    struct Caller {
        std::string key;
        std::vector<std::string> ids;
    };
    using Book = std::function<std::string(Booking&)>;

    HttpReply Dispatch(std::string_view target);
    HttpReply Identity(std::span<const std::string> v);
    HttpReply Operation(std::span<const std::string> v);
    HttpReply Profile(std::string_view target, std::span<const std::string> v);
    HttpReply Settlement(std::string_view target, std::span<const std::string> v);
    HttpReply ListOrClaim(std::string_view target, std::span<const std::string> v, bool shop);
    HttpReply Gift(std::string_view target, std::span<const std::string> v);
    HttpReply Equipment(std::string_view target, std::span<const std::string> v);
    HttpReply AccountLogin(std::string_view target);

    // The session check every session request makes, and its one transaction: the account whose
    // key sealed the request, locked, must be the one it names, or the reply is the forced exit.
    // A request that booked something or moved the key on is recorded by its address: sent
    // again, it gets that first reply and books nothing.
    HttpReply InSession(std::string_view target, const Caller& caller, bool record, const Book& book);
    // The key a session value holds, or null when it is unreadable.
    std::optional<std::string> SessionKeyOf(std::string_view sessionValue) const;
    Caller SealedCaller(std::span<const std::string> v) const;
    // The account's object id behind a stored-form value (EncryptDefault of the id).
    std::optional<std::string> ObjectIdOfStored(const std::optional<std::string>& stored) const;
    std::string Plain(std::string_view key, std::string_view value) const;
    // A request with the current key moves the account on to a new key; one with the previous
    // key is handed the current key, so replies arriving in any order leave a key that works.
    std::string HandOver(Booking& b) const;
    std::string NewSessionKey(store::Transaction& tx) const;
    std::string ProfileText(store::Transaction& tx, const store::Account& account, std::string_view nextKey) const;
    // The row of a part bought or won: at its start level, not equipped.
    store::OwnedPart Granted(const CatalogueItem& grant) const;
    // Stamina refilled by the time passed since it was last counted, up to its most.
    void Refill(store::Account& account) const;
    bool Reached(store::Transaction& tx, const store::Account& account, const game::catalogue::Condition& c) const;

    HttpReply SessionReply(std::string_view key, std::string_view plain) const;
    HttpReply FixedReply(std::string_view plain) const;
    void Count(std::string_view reason, std::string_view kind) const;

    game::backend::CipherConfig config_;
    Catalogue catalogue_;
    store::Store& store_;
    UserFields fields_;
    Clock clock_;
    OperatorLog* log_;
    std::atomic<int> refusedLogins_{0};
    AccountScreenService screen_;
};

}  // namespace server
