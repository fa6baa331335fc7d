/*
 * Runs the shield modules in a small battle and checks the hit points, drops, revives and bursts
 * that follow. A test builds a part, which starts its module, lets a tagged box touch it for one
 * step, then advances the clock past the module's delayed check. Results come from module
 * counters, from gm and from what the pools handed out. Test and module share gm, so the moment a
 * test writes HuDunLevel or LEVEL decides which value a later check sees.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "ModuleFixture.h"
#include "game/battle/BattlePools.h"
#include "game/battle/planehit.h"
#include "game/modules/ModulePools.h"
#include "game/modules/SpiralShot.h"
#include "game/modules/Texts.h"
#include "game/modules/clzxControl.h"
#include "game/modules/cnzk5.h"
#include "game/modules/hlzx.h"
#include "game/modules/llss.h"
#include "game/modules/myzy.h"

using namespace game;

namespace {

struct Shields : ModuleTest {
    // A shield part from its template, started (it moves onto the player's hit box at (0, -3)).
    template <class M>
    M& Part(std::string_view name) {
        M& m = *Make(std::string("part_") + std::string(name), {1, 1, 0}).template GetComponent<M>();
        Step();
        return m;
    }
    // An object with `tag` touches the module for one step; then it leaves (gone) or stays.
    engine::GameObject& Touch(std::string_view tag, bool gone) {
        engine::GameObject& o = Box(tag, {0, -3, 0});
        // The contact happens inside this step, so the box must still be active here. Switching it
        // off afterwards is what the delayed checks later take as struck or collected.
        Step();
        if (gone) o.SetActive(false);
        return o;
    }
    // Counts only hand-outs since the previous call, because Since moves the mark forward: two
    // drops read as 1 and then 1, not as 1 and then 2.
    int Handed(std::string_view key) {
        auto& w = buffWatch;
        return int(Since(w, key).size());
    }
    Watch buffWatch{};
    void WatchPickups() { buffWatch = Mark(*buffPool::Instance()); }
};

TEST_F(Shields, EveryShieldAddsItsHitPointsAndMovesOntoThePlayerButThePlainOne) {
    auto& plain = *Make("part_hjzj", {1, 1, 0}).GetComponent<ShieldModule>();
    Step();
    EXPECT_EQ(gm->HP, 500);
    EXPECT_EQ(gm->lastHP, 500);
    EXPECT_EQ(plain.transform().position().x, 1) << "hjzj stays where it was made";
    // Lowered to tell a refill from an addition: hlzx raises HP by 300, which alone would bring
    // lastHP to 400, yet 800 is expected.
    gm->lastHP = 100;
    auto& healer = Part<hlzx>("hlzx");
    EXPECT_EQ(gm->HP, 800);
    EXPECT_EQ(gm->lastHP, 800);
    EXPECT_EQ(healer.transform().position().y, -3);
}

// initAll, 2 s after the start, reads the shield level's band once.
struct Band {
    float level;
    int charges;
    float heal;
    float chance;
};
std::ostream& operator<<(std::ostream& os, const Band& b) { return os << "level " << b.level; }
class Bands : public Shields, public ::testing::WithParamInterface<Band> {};

TEST_P(Bands, SetTheChargesHealingAndChanceOfTheShieldLevel) {
    const Band& b = GetParam();
    gm->HuDunLevel = b.level;
    auto& drops = Part<myzy>("myzy");
    auto& heals = Part<hlzx>("hlzx");
    auto& rolls = Part<cnzk5>("cnzk5");
    // The three Part calls took a step each, so the oldest module is at 0.06 + 1.9 = 1.96 s, short
    // of initAll. The 0.2 s further down carry even the youngest past 2 s.
    Seconds(1.9f);
    EXPECT_EQ(drops.charges(), 1);
    EXPECT_FLOAT_EQ(heals.healPerStep(), 0.01f);
    EXPECT_FLOAT_EQ(rolls.chance(), 1);
    Seconds(0.2f);
    EXPECT_EQ(drops.charges(), b.charges);
    EXPECT_NEAR(heals.healPerStep(), b.heal, 1e-5);
    EXPECT_NEAR(rolls.chance(), b.chance, 1e-5);
}

// 59.9 and 60 lie on the two sides of an edge: charges go from 1 to 2, and healing at 60 is 60 /
// 180 + 0.28 = 0.6133. Level 95 does not extend level 90's row: it has one charge and heals 95 /
// 900 + 0.15 = 0.2556.
INSTANTIATE_TEST_SUITE_P(Levels, Bands,
                         ::testing::Values(Band{5, 1, 5 / 180.0f + 0.25f, 5 / 900.0f + 0.3f},
                                           Band{59.9f, 1, 59.9f / 180 + 0.25f, 59.9f / 900 + 0.3f},
                                           Band{60, 2, 0.61333f, 60 / 900.0f + 0.3f},
                                           Band{79.5f, 2, 79.5f / 180 + 0.28f, 79.5f / 900 + 0.3f},
                                           Band{90, 3, 0.8f, 0.4f},
                                           Band{95, 1, 95 / 900.0f + 0.15f, 95 / 900.0f + 0.3f}));

TEST_F(Shields, MyzyDropsTwoLevelUpsWhenABulletStruckTheShipAndReArms) {
    auto& m = Part<myzy>("myzy");
    Seconds(2.1f);  // initAll: one charge at shield level 5
    WatchPickups();
    Touch(battle::EnemyBulletTag, true);
    EXPECT_FALSE(m.armed());
    Seconds(0.08f);
    EXPECT_EQ(Handed(battle::LevelUpPickupKey), 0) << "judged at 0.1 s";
    Seconds(0.06f);
    EXPECT_EQ(Handed(battle::LevelUpPickupKey), 1);
    Seconds(0.12f);
    EXPECT_EQ(Handed(battle::LevelUpPickupKey), 1);
    EXPECT_EQ(m.drops(), 2);
    EXPECT_EQ(m.charges(), 0);
    // 0.08 + 0.06 + 0.12 + 0.7 = 0.96 s after the contact, past the 0.8 s that re-arming takes.
    // The module is armed again, but its single charge is spent.
    Seconds(0.7f);
    EXPECT_TRUE(m.armed());
    Touch(battle::EnemyBulletTag, true);
    Seconds(0.5f);
    EXPECT_EQ(m.drops(), 2) << "no charge left";
}

TEST_F(Shields, MyzyIgnoresBulletsThatFlyOnOrMeetABubble) {
    auto& m = Part<myzy>("myzy");
    Seconds(2.1f);
    // The bullet stays active, so the check finds it flying and drops nothing. The contact alone
    // has still disarmed the module until the 0.8 s are over.
    engine::GameObject& passing = Touch(battle::EnemyBulletTag, false);
    Seconds(0.2f);
    EXPECT_EQ(m.drops(), 0);
    EXPECT_FALSE(m.armed());
    passing.SetActive(false);
    Seconds(0.7f);
    EXPECT_TRUE(m.armed()) << "re-armed 0.8 s after the contact";
    gm->hudunNumber = 1;
    Step();
    Touch(battle::EnemyBulletTag, true);
    EXPECT_TRUE(m.armed()) << "the bubble took it";
    Seconds(0.3f);
    EXPECT_EQ(m.drops(), 0);
}

TEST_F(Shields, MyzyJudgesTheLastBulletThatTouchedIt) {
    auto& m = Part<myzy>("myzy");
    Seconds(2.1f);
    engine::GameObject& first = Touch(battle::EnemyBulletTag, true);
    Step();
    engine::GameObject& second = Touch(battle::EnemyBulletTag, false);
    first.SetActive(false);
    // Now 0.02 + 0.02 + 0.1 = 0.14 s after the first contact, later than a 0.1 s check on it. Had
    // the module kept to the first bullet, it would have found it inactive and dropped.
    Seconds(0.1f);
    EXPECT_EQ(m.drops(), 0) << "the second bullet was still flying";
    second.SetActive(false);
}

TEST_F(Shields, AMyzyStrikeBeforeInitAllCancelsItAndKeepsNoChargeForTheBattle) {
    gm->HuDunLevel = 90;
    auto& m = Part<myzy>("myzy");
    Seconds(0.5f);
    Touch(battle::EnemyBulletTag, true);
    Seconds(0.3f);
    EXPECT_EQ(m.drops(), 2);
    EXPECT_FALSE(m.IsInvoking(modules::InitAllMethod));
    // Brings the clock past 2 s, when initAll would have set the charges to 3. The strike used up
    // the starting charge and cancelled that call, so the count remains 0.
    Seconds(1.3f);
    EXPECT_EQ(m.charges(), 0) << "initAll never ran: level 90's three charges never came";
    ASSERT_TRUE(m.armed());
    Touch(battle::EnemyBulletTag, true);
    Seconds(0.3f);
    EXPECT_EQ(m.drops(), 2);
}

TEST_F(Shields, HlzxHealsEveryStepUpToTheMaximum) {
    auto& h = Part<hlzx>("hlzx");
    gm->lastHP = 100;
    Step(10);
    EXPECT_NEAR(gm->lastHP, 100 + 10 * 0.01f, 1e-3);
    Seconds(2);
    // After initAll, level 5 heals 5 / 180 + 0.25 = 0.278 a step. Ten steps offer 2.78 for a gap
    // of 1, so the result must stop exactly at HP.
    gm->lastHP = gm->HP - 1;
    Step(10);
    EXPECT_EQ(gm->lastHP, gm->HP);
    EXPECT_GT(h.healed(), 1);
}

// A contact only starts a 0.14 s wait; LEVEL and whether the item is still active are looked at
// when it ends. The chance is still 1 here, so no draw can disturb the counts.
TEST_F(Shields, Cnzk5ReadsTheLevelWhenItJudgesNotAtTheContact) {
    auto& c = Part<cnzk5>("cnzk5");
    gm->LEVEL = 4;
    Touch(battle::LevelUpTag, true);
    gm->LEVEL = 5;
    Seconds(0.16f);
    EXPECT_EQ(c.drops(), 1) << "level 5 at 0.14 s";
    Touch(battle::MaxPickupTag, true);
    gm->LEVEL = 4;
    Seconds(0.16f);
    EXPECT_EQ(c.drops(), 1) << "level 4 at 0.14 s";
    gm->LEVEL = 5;
    Touch(battle::TuchuPickupTag, false);
    Seconds(0.16f);
    EXPECT_EQ(c.drops(), 1) << "the item was not collected";
}

TEST_F(Shields, ACnzk5DropBeforeInitAllCancelsItAndKeepsTheChanceAtOne) {
    gm->HuDunLevel = 90;
    auto& c = Part<cnzk5>("cnzk5");
    gm->LEVEL = 5;
    Touch(battle::LevelUpTag, true);
    Seconds(0.16f);
    ASSERT_EQ(c.drops(), 1) << "a chance of 1 always passes";
    EXPECT_FALSE(c.IsInvoking(modules::InitAllMethod));
    Seconds(2);
    EXPECT_EQ(c.chance(), 1) << "not level 90's 0.4";
    // At a chance of 0.4, five drops in a row would come about once in a hundred runs (0.4^5 =
    // 0.01), so a total of 1 + 5 shows that the chance stayed at 1.
    for (int i = 0; i < 5; ++i) {
        Touch(battle::MaxPickupTag, true);
        Seconds(0.16f);
    }
    EXPECT_EQ(c.drops(), 6);
}

TEST_F(Shields, LlssRevivesOnlyAfterInitAllAndOnce) {
    auto& l = Part<llss>("llss");
    ASSERT_TRUE(l.show);
    EXPECT_TRUE(l.show->activeSelf());
    EXPECT_FALSE(gm->fusu);
    Seconds(2.1f);
    EXPECT_TRUE(gm->fusu);
    gm->DamagePlayer(100000);
    EXPECT_FALSE(gm->IsGameOver());
    EXPECT_EQ(gm->lastHP, gm->HP);
    Seconds(0.6f);
    EXPECT_TRUE(l.show->activeSelf()) << "showCir first runs 1 s after initAll";
    Seconds(0.4f);
    EXPECT_FALSE(l.show->activeSelf());
    gm->DamagePlayer(100000);
    EXPECT_TRUE(gm->IsGameOver());
}

TEST_F(Shields, LlssGrantsNoReviveBeforeInitAll) {
    Part<llss>("llss");
    Seconds(1);
    gm->DamagePlayer(100000);
    EXPECT_TRUE(gm->IsGameOver());
}

// clzxControl's burst table: the first row from the top that a draw r matches.
struct Draw {
    float r;
    std::string_view key;
    std::size_t shots;
};
std::ostream& operator<<(std::ostream& os, const Draw& d) { return os << "r " << d.r; }
class Draws : public ::testing::TestWithParam<Draw> {};

TEST_P(Draws, PickTheBurstOfTheFirstMatchingRow) {
    const clzxControl::Burst& b = clzxControl::BurstFor(GetParam().r);
    EXPECT_EQ(b.key, GetParam().key);
    EXPECT_EQ(b.turns.size(), GetParam().shots);
}

// A draw of exactly 0.6 falls through to the four-shot row, so the six-shot row needs more than
// 0.6. The last two rows both fire two shots and differ only in their key, hence the separate
// check of the key.
INSTANTIATE_TEST_SUITE_P(Bursts, Draws,
                         ::testing::Values(Draw{0.61f, modules::SpiralSixKey, 6}, Draw{0.6f, modules::SpiralFourKey, 4},
                                           Draw{0.3f, modules::SpiralFourKey, 4},
                                           Draw{0.2f, modules::SpiralThreeKey, 3}, Draw{0.1f, modules::SpiralTwoKey, 2},
                                           Draw{0.05f, modules::SpiralTwoOtherKey, 2}));

struct Burst : Shields {
    KeyedPool* pool = nullptr;
    clzxControl* c = nullptr;
    Burst() {
        pool = &MakePool("clxx5Pool");
        c = &Part<clzxControl>("clzx");
    }
    // The burst shots out now, over every key.
    std::vector<engine::GameObject*> Out() {
        std::vector<engine::GameObject*> out;
        for (const auto& [key, q] : pool->queues)
            for (const auto& copy : q.copies)
                if (copy->activeSelf()) out.push_back(copy.get());
        return out;
    }
};

TEST_F(Burst, AFullPowerPickupFiresOneBurstPerCooldown) {
    Touch(battle::MaxPickupTag, true);
    EXPECT_EQ(c->bursts(), 1);
    EXPECT_FALSE(c->ready());
    const std::size_t first = Out().size();
    EXPECT_GE(first, 2u);
    Touch(battle::MaxPickupTag, true);
    EXPECT_EQ(c->bursts(), 1) << "cooling down";
    Seconds(c->CD);
    EXPECT_TRUE(c->ready());
}

TEST_F(Burst, LevelPickupsBurstAgainOnlyAtLevelFiveInFullPower) {
    Touch(battle::MaxPickupTag, true);
    gm->LEVEL = 4;
    gm->MAX = true;
    Touch(battle::LevelUpTag, true);
    Seconds(0.12f);
    EXPECT_EQ(c->bursts(), 1);
    gm->LEVEL = 5;
    Touch(battle::TuchuPickupTag, true);
    Seconds(0.12f);
    EXPECT_EQ(c->bursts(), 2) << "cooling down, but chargAgain does not ask";
}

TEST_F(Burst, ShotsThatMissTheOneShotRollCarryTheirOwnDamageNotZero) {
    c->GL = 0;
    Touch(battle::MaxPickupTag, true);
    for (engine::GameObject* s : Out()) EXPECT_EQ(s->GetComponent<planehit>()->hit, 30);
    Seconds(c->CD);
    c->GL = 11;
    Touch(battle::MaxPickupTag, true);
    // Out also returns shots of the earlier burst that are still flying with a hit of 30, so the
    // one-shots are counted instead of checking every shot. Even the smallest burst has two shots.
    int oneShots = 0;
    for (engine::GameObject* s : Out()) oneShots += s->GetComponent<planehit>()->hit == 9999999;
    EXPECT_GE(oneShots, 2);
    EXPECT_EQ(c->oneShots(), oneShots);
    Seconds(c->CD);
    c->GL = 0;
    c->BurstHit = 12;
    Touch(battle::MaxPickupTag, true);
    Step();
    for (engine::GameObject* s : Out()) {
        if (s->GetComponent<SpiralShot>()->outwardSpeed() > 2.1f) continue;  // an older burst
        EXPECT_EQ(s->GetComponent<planehit>()->hit, 12);
    }
}

TEST_F(Burst, ASpiralShotCatchesUpEveryTickOfALongFrame) {
    Touch(battle::MaxPickupTag, true);
    std::vector<engine::GameObject*> shots = Out();
    ASSERT_FALSE(shots.empty());
    SpiralShot& s = *shots[0]->GetComponent<SpiralShot>();
    Step();
    const float before = s.outwardSpeed();
    const engine::Vector3 anchor = engine::GameObject::FindWithTag(battle::AnchorTag)->transform().position();
    EXPECT_EQ(s.pivot().y, anchor.y);
    const engine::Vector3 at = s.transform().position();
    e().Tick(0.1f);  // five ticks owed in one frame
    EXPECT_NEAR(s.outwardSpeed(), before + 5 * 0.03f, 1e-5);
    const engine::Vector3 now = s.transform().position();
    const float moved = std::hypot(now.x - at.x, now.y - at.y);
    // At a speed of 2, five ticks of 0.1 s cover about 1 unit, while ticks of 0.02 s would cover
    // 0.2. The factor 0.9 leaves room for a curved path.
    EXPECT_GT(moved, 5 * 0.1f * before * 0.9f) << "each tick moves by the whole frame's time";
}

TEST_F(Burst, ASpiralShotGoesBackToItsPool1sAfterTheBoundary) {
    Touch(battle::MaxPickupTag, true);
    engine::GameObject& s = *Out()[0];
    engine::GameObject& edge = Box(battle::BoundaryTag, s.transform().position(), {0.5f, 0.5f});
    Step();
    // One contact is enough: the edge is gone long before the second is up, and the shot still
    // returns.
    engine::Destroy(edge);
    Seconds(0.9f);
    EXPECT_TRUE(s.activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(s.activeSelf());
    EXPECT_EQ(s.transform().position().x, -5) << "parked by clxx5Pool";
}

}  // namespace

namespace {

TEST_F(Shields, ABulletDestroyedBeforeTheCheckReadsAsGone) {
    auto& m = Part<myzy>("myzy");
    Seconds(2.1f);
    engine::GameObject& b = Touch(battle::EnemyBulletTag, false);
    // A bullet that was switched off counts as a strike; a destroyed one brings no drop, and the
    // check 0.1 s after the contact must not raise an error over the missing object.
    engine::Destroy(b);
    Seconds(0.2f);
    EXPECT_EQ(m.drops(), 0);
    EXPECT_EQ(LogLinesWith("Error in"), 0);
}

}  // namespace
