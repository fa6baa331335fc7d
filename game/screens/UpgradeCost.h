#pragma once

#include <vector>

#include "engine/core/Reflection.h"

namespace game::menus {

// The cost bands of one item tier, read from assets/menus/upgrade_cost.json.
struct UpgradeCostRow {
    int tier = 0;
    int below60 = 0, from60 = 0, from80 = 0, from90 = 0;
    static void Reflect(engine::Reflection<UpgradeCostRow>& r) {
        r.field("tier", &UpgradeCostRow::tier)
            .field("below60", &UpgradeCostRow::below60)
            .field("from60", &UpgradeCostRow::from60)
            .field("from80", &UpgradeCostRow::from80)
            .field("from90", &UpgradeCostRow::from90);
    }
};

struct UpgradeCostTable {
    std::vector<UpgradeCostRow> rows;
    static void Reflect(engine::Reflection<UpgradeCostTable>& r) { r.field("rows", &UpgradeCostTable::rows); }
};

inline constexpr const char* UpgradeCostFile = "menus/upgrade_cost.json";
inline constexpr const char* UpgradeCostMember = "upgradeCost";

// The next upgrade's cost for an item of `tier` at `level`; 0 for a tier the table lacks.
int UpgradeCost(int tier, int level);

}  // namespace game::menus
