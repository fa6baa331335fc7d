/*
 * Gives access to the boss stages and checks their data. A row is found by the name of its
 * operation, and an index is first turned into that name through CreateBossMethod, so neither
 * lookup depends on the order of the rows. Check lets no two rows share an operation, which is why
 * the search can stop at its first match.
 */
#include "game/enemies/StageRows.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/time/DataRecord.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/Texts.h"

namespace game {

const StageRows& StageRows::Get() { return engine::DataRecord<StageRows>(enemies::StagesFile, enemies::StagesMember); }

const StageRow& StageRows::OfOperation(std::string_view create) const {
    for (const StageRow& row : rows)
        if (row.create == create) return row;
    throw std::out_of_range("no stage row names " + std::string(create));
}

const StageRow& StageRows::OfOperation(std::size_t index) const {
    // An index past the last operation makes at() throw std::out_of_range, the same type an
    // unknown name gives.
    return OfOperation(enemies::CreateBossMethod.at(index));
}

void StageRows::Check(engine::LoadContext& ctx) const {
    if (rows.size() != std::size_t(EnemyAll::kBossStages))
        ctx.Fail("lists the " + std::to_string(EnemyAll::kBossStages) + " stages that end in a boss");
    std::array<bool, EnemyAll::kBossStages> named{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::LoadContext::Scope s(ctx, std::to_string(i));
        const StageRow& row = rows[i];
        auto fail = [&](const char* field, const std::string& why) {
            engine::LoadContext::Scope f(ctx, field);
            ctx.Fail(why);
        };
        // Rows count from 0 and stages from 1, so row 2 must be stage 3.
        if (row.stage != int(i) + 1) fail("stage", "row " + std::to_string(i) + " is stage " + std::to_string(i + 1));
        if (row.threshold < 0) fail("threshold", "a wave count is never below 0");
        if (row.warning.empty()) fail("warning", "a stage's warning has a text");
        if (row.name.empty()) fail("name", "a boss has a name");
        if (!row.boss) fail("boss", "a stage's boss has a template");
        auto op = std::find(enemies::CreateBossMethod.begin(), enemies::CreateBossMethod.end(), row.create);
        if (op == enemies::CreateBossMethod.end()) fail("create", "'" + row.create + "' is no boss-creation operation");
        // Relies on fail not returning: for an unknown operation, op is the end iterator and gives
        // no valid index.
        auto& seen = named[std::size_t(op - enemies::CreateBossMethod.begin())];
        if (seen) fail("create", "'" + row.create + "' is named by two stages");
        seen = true;
        // Compares with earlier rows only, so a repeated name is reported at the later row.
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].name == row.name) fail("name", "'" + row.name + "' names two bosses");
    }
}

}  // namespace game
