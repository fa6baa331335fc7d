#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "WeaponRig.h"
#include "game/battle/planehit.h"

using namespace game;

namespace {

// The slot a module fills shows only in data: every damaging copy of its pool carries the shot
// tag of that slot, and the battle's codex lists the module under the same slot.
// The group of the scenes' codex that holds `entry`, or "".
std::string CodexGroupOf(const std::string& entry) {
    std::ifstream in(LANEWING_ASSETS_DIR "/templates/TJ_full.json");
    const auto codex = nlohmann::json::parse(in, nullptr, true, true);
    for (const auto& group : codex["children"])
        for (const auto& child : group.value("children", nlohmann::json::array()))
            if (child.value("template", "") == entry) return group["name"];
    return "";
}

class SlotTags : public ModuleTest, public ::testing::WithParamInterface<SlotOf> {};

TEST_P(SlotTags, ShotsCarryTheTagOfTheSlotTheCodexListsTheModuleUnder) {
    const SlotOf& s = GetParam();
    const KeyedPool& pool = MakePool(s.pool);
    const std::string_view tag = s.secondary ? battle::FuwuqiShotTag : battle::LiaojiShotTag;
    int damaging = 0;
    for (const auto& [key, q] : pool.queues)
        for (const auto& copy : q.copies) {
            if (!copy->GetComponent<planehit>()) continue;
            ++damaging;
            EXPECT_EQ(copy->tag, tag) << key;
        }
    EXPECT_GT(damaging, 0);
    EXPECT_EQ(CodexGroupOf(std::string("codex_") + s.module), s.secondary ? "Secondary" : "Wingmen");
}

INSTANTIATE_TEST_SUITE_P(SecondSet, SlotTags, ::testing::ValuesIn(kSecondSet));

}  // namespace
