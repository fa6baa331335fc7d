#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"

namespace game {

// One stage that ends in a boss: when it is due, what its warning says, which boss-creation
// operation makes the boss, from which template and under which name.
struct StageRow {
    int stage = 0;
    int threshold = 0;    // the boss is due once the stage's wave count is above this
    std::string warning;  // shown as both banner texts
    std::string create;   // the operation called by name 6 s after the warning
    engine::Template boss;
    std::string name;  // the boss keeps it for its whole life; its bullets find it by it

    static void Reflect(engine::Reflection<StageRow>& r) {
        r.field("stage", &StageRow::stage)
            .field("threshold", &StageRow::threshold)
            .field("warning", &StageRow::warning)
            .field("create", &StageRow::create)
            .field("boss", &StageRow::boss)
            .field("name", &StageRow::name);
    }
};

// The stages 1 to 5 in order, read once per engine from assets/enemies/stages.json.
struct StageRows {
    std::vector<StageRow> rows;

    // The current engine's rows; throws DataError for a bad file.
    static const StageRows& Get();
    // The row whose boss the operation (createBoss1 ... createBoss999) makes.
    const StageRow& OfOperation(std::string_view create) const;
    // The same by the operation's place in CreateBossMethod (0 for createBoss1).
    const StageRow& OfOperation(std::size_t index) const;

    void Check(engine::LoadContext& ctx) const;
};

}  // namespace game

template <>
struct engine::FieldCodec<game::StageRows> {
    static void Read(const nlohmann::json& j, game::StageRows& v, LoadContext& ctx) {
        FieldCodec<std::vector<game::StageRow>>::Read(j, v.rows, ctx);
    }
};
