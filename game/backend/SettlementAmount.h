#pragma once

#include <cstdint>

namespace game::backend {

// The gold a settlement's points are worth, as the settlement screen shows it and the backend
// books it: banded, truncating toward zero. Up to 10000 points one per 10, then one per 20 from
// 1000, above 50000 one per 25 from 3000.
constexpr std::int64_t SettlementAmount(std::int64_t points) {
    if (points <= 10000) return points / 10;
    if (points <= 50000) return (points - 10000) / 20 + 1000;
    return (points - 50000) / 25 + 3000;
}

}  // namespace game::backend
