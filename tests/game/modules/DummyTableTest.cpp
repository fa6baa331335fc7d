#include <gtest/gtest.h>

#include <string>

#include "WeaponRig.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/hitTest.h"
#include "game/modules/WeaponModule.h"

using namespace game;

namespace {

// Each module of the set in front of the damage test dummy at full power: its damage lands in
// the total of its slot (secondary weapon or wingman) and nowhere else.
class DummyTable : public ModuleTest, public ::testing::WithParamInterface<SlotOf> {};

TEST_P(DummyTable, TheDummyCountsTheModulesDamageUnderItsSlot) {
    const SlotOf& m = GetParam();
    engine::GameObject& target = e().CreateGameObject("Dummy");
    target.tag = std::string(battle::EnemyTag);
    target.transform().SetPosition({0, 2, 0});
    auto& box = target.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {3, 0.5f};
    auto& dummy = target.AddComponent<hitTest>();
    dummy.OKKK = true;
    dummy.Max = true;
    MakePool(m.pool);
    const WeaponModule& module = *Make(std::string("part_") + m.module, {0, -3, 0}).GetComponent<WeaponModule>();
    Seconds(6);
    EXPECT_GT(module.volleysAt(5), 0);
    EXPECT_EQ(module.failedRoutines(), 0);
    EXPECT_GT(m.secondary ? dummy.FUWUQI : dummy.LIAOJI, 0);
    EXPECT_EQ(m.secondary ? dummy.LIAOJI : dummy.FUWUQI, 0);
    EXPECT_EQ(dummy.PLANE + dummy.HUDUN, 0);
    EXPECT_EQ(LogLinesWith("Error in"), 0);
}

INSTANTIATE_TEST_SUITE_P(SecondSet, DummyTable, ::testing::ValuesIn(kSecondSet));

}  // namespace
