/*
 * Reads the enemy profiles into a fixed array and serves them by tier number through one service
 * per engine. The file may list them in any order, because each entry's own number picks its slot,
 * but every tier must appear exactly once or the load fails.
 */
#include "game/enemies/EnemyTiers.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/DataFile.h"
#include "game/enemies/Texts.h"

namespace game {

EnemyTiers& EnemyTiers::Get() {
    engine::Engine& e = engine::Engine::Current();
    if (EnemyTiers* t = e.GetService<EnemyTiers>()) return *t;
    // Loaded before it joins the engine, so a bad file leaves no half-read tiers behind.
    auto fresh = std::make_unique<EnemyTiers>();
    fresh->Load();
    return e.AddService(std::move(fresh));
}

const PatternEnemyProfile& EnemyTiers::Of(int tier) { return Get().tier(tier); }

const PatternEnemyProfile& EnemyTiers::tier(int t) const {
    if (t < 1 || t > kTiers) throw std::out_of_range("no enemy tier " + std::to_string(t));
    return tiers_[std::size_t(t - 1)];
}

void EnemyTiers::Load() {
    engine::DataFile file(engine::Engine::Current().assets(), enemies::TiersFile);
    std::vector<PatternEnemyProfile> read;
    {
        engine::LoadContext::Scope s(file, "tiers");
        auto it = file.json().find("tiers");
        if (it == file.json().end()) file.Fail("missing");
        file.Read(*it, read);
        std::array<bool, kTiers> seen{};
        for (std::size_t i = 0; i < read.size(); ++i) {
            engine::LoadContext::Scope si(file, std::to_string(i));
            const PatternEnemyProfile& p = read[i];
            // The slot is used as an index without a bounds test, so the code below depends on
            // this check to refuse a tier outside 1 to 7.
            p.Check(file);
            std::size_t slot = std::size_t(p.tier - 1);
            if (seen[slot]) file.Fail("tier " + std::to_string(p.tier) + " is listed twice");
            seen[slot] = true;
            tiers_[slot] = p;
        }
        // Duplicates were refused above, so a file that passes here has exactly seven entries.
        for (int t = 1; t <= kTiers; ++t)
            if (!seen[std::size_t(t - 1)]) file.Fail("tier " + std::to_string(t) + " is missing");
    }
}

}  // namespace game
