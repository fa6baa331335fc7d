#pragma once

#include <cstdint>
#include <string>

namespace server {

// One player's row: the keys of the session and the balances of the profile reply.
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
};

}  // namespace server
