/*
 * Finds the table row of an item's tier and returns the cost of the band its level falls in.
 */
#include "game/screens/UpgradeCost.h"

#include "engine/time/DataRecord.h"

namespace game::menus {

int UpgradeCost(int tier, int level) {
    const auto& table = engine::DataRecord<UpgradeCostTable>(UpgradeCostFile, UpgradeCostMember);
    for (const UpgradeCostRow& row : table.rows) {
        if (row.tier != tier) continue;
        // A bound belongs to the band above it: level 59 costs below60, level 60 costs from60.
        if (level < 60) return row.below60;
        if (level < 80) return row.from60;
        if (level < 90) return row.from80;
        return row.from90;
    }
    return 0;
}

}  // namespace game::menus
