#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "WeaponRig.h"
#include "game/battle/planehit.h"

using namespace game;

namespace {

// The slot a module fills shows only in data: every damaging copy of its pool carries the shot
// tag of that slot, and the item catalogue (whose kinds group the codex) names the same slot.
// The catalogue's kind of `item`, or "".
std::string CatalogueKindOf(const std::string& item) {
    std::ifstream in(LANEWING_ASSETS_DIR "/catalogue.json");
    const auto catalogue = nlohmann::json::parse(in, nullptr, true, true);
    for (const auto& entry : catalogue["items"])
        if (entry["id"] == item) return entry["kind"];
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
    EXPECT_EQ(CatalogueKindOf(s.module), s.secondary ? "secondary" : "wingman");
}

INSTANTIATE_TEST_SUITE_P(SecondSet, SlotTags, ::testing::ValuesIn(kSecondSet));

}  // namespace
