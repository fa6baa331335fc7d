#pragma once

#include <array>

#include "engine/time/Engine.h"
#include "game/enemies/PatternEnemyProfile.h"

namespace game {

// The seven tier profiles of the regular enemies, read once per engine from assets/enemies/tiers.json.
class EnemyTiers : public engine::Service {
public:
    static constexpr int kTiers = 7;

    // The current engine's tiers, read on first use; throws DataError for a bad file.
    static EnemyTiers& Get();
    // Tier 1 to 7.
    static const PatternEnemyProfile& Of(int tier);

    const PatternEnemyProfile& tier(int tier) const;

private:
    void Load();
    std::array<PatternEnemyProfile, kTiers> tiers_;
};

}  // namespace game
