#pragma once

#include <cstdint>
#include <string>

// The rows the backend keeps, as the service reads and writes them.
namespace server::store {

// One player: the keys of the session, the balances of the profile reply and what the server
// counted of the player's play.
struct Account {
    std::string objectId;
    std::string name;
    std::string sessionKey;
    std::string previousKey;
    std::int64_t gold = 0;
    std::int64_t zuanshi = 0;
    std::int64_t jinghe = 0;
    std::int64_t shengjin = 0;
    std::int64_t buff = 0;
    std::int64_t points = 0;
    std::int64_t tili = 0;
    std::string text;
    std::int64_t tiliSince = 0;  // when stamina was last counted, in seconds of wall time
    std::int64_t battles = 0;    // settlements booked
    std::int64_t upgrades = 0;   // upgrades sold

    bool operator==(const Account&) const = default;
};

// A part an account owns; level 0 or an absent row means not owned.
struct OwnedPart {
    std::string category;
    std::string name;
    std::int64_t level = 0;
    bool equipped = false;
};

// A user of the stand-in account service.
struct ServiceUser {
    std::string objectId, fieldA, fieldB;
};

// A user of the account screen: a password hash and salt (Base64) and the save, empty until one
// is uploaded.
struct ScreenUser {
    std::string name, salt, hash, save;
};

}  // namespace server::store
