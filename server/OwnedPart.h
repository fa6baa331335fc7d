#pragma once

#include <cstdint>
#include <string>

namespace server {

// A part an account owns; level 0 or an absent row means not owned.
struct OwnedPart {
    std::string category;
    std::string name;
    std::int64_t level = 0;
    bool equipped = false;
};

}  // namespace server
