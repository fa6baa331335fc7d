#pragma once

#include <string>
#include <string_view>

namespace engine {

// The state an animator plays: normalizedTime counts whole loops (2.25 = a quarter into the third).
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at speed 1
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

}  // namespace engine
