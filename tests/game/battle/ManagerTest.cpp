/*
 * Tests the manager's rules for health, damage and the end of a battle. HP is full health and
 * lastHP is what remains; most tests set both directly, call one manager method and compare the
 * result with the bar or the stored score. Healing over time and the handover to the settlement
 * scene are scheduled, so those tests also count frames of 0.02 s. The last test loads its scenes
 * itself to check which manager GetInstance returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

using namespace game;
using engine::Vector3;

namespace {

float BarFill(const engine::ObjectRef<engine::GameObject>& bar) { return bar->transform().localScale().x; }

struct Manager : BattleScene {
    // Writes the fields only, so the bar keeps its old width until a manager method redraws it.
    void SetHealth(float hp, float last) {
        gm->HP = hp;
        gm->lastHP = last;
    }
};

TEST_F(Manager, PartsAddTheirHitPointsAndRefillHealth) {
    gm->AddMaxHp(1000);
    gm->lastHP = 300;
    // Health goes to the new full value of 1500, not to 300 + 500 = 800.
    gm->AddMaxHp(500);
    EXPECT_EQ(gm->HP, 1500);
    EXPECT_EQ(gm->lastHP, 1500);
}

TEST_F(Manager, HealStopsAtFullHealthAndShowsTheBar) {
    SetHealth(1000, 500);
    gm->Heal(300);
    EXPECT_EQ(gm->lastHP, 800);
    EXPECT_FLOAT_EQ(BarFill(gm->HPscaleTop), 0.8f);
    // 800 + 500 would be 1300; the result is cut to HP.
    gm->Heal(500);
    EXPECT_EQ(gm->lastHP, 1000);
    gm->addhp();
    EXPECT_EQ(gm->lastHP, 1000);
    EXPECT_FLOAT_EQ(BarFill(gm->HPscaleTop), 1);
}

TEST_F(Manager, HealOverTimeGivesTenPerStepFromATenthOfASecond) {
    SetHealth(1000, 100);
    gm->StartHealOverTime();
    // The budget is a quarter of HP, 1000 / 4 = 250, and each repeat takes ten from it.
    EXPECT_EQ(gm->lastHPAdd, 250);
    Step(4);
    EXPECT_EQ(gm->lastHP, 100);
    Step(1);
    EXPECT_EQ(gm->lastHP, 110);
    // Ten on the fifth step and ten on each of the next 24 use up the 250, giving 100 + 250 = 350.
    // The remaining steps show that nothing follows.
    Step(30);
    EXPECT_EQ(gm->lastHP, 350) << "a quarter of HP in all";
    EXPECT_FALSE(gm->IsInvoking("addhp"));
}

TEST_F(Manager, ASecondHealPickupResetsTheBudgetAndDoublesTheRate) {
    SetHealth(1000, 100);
    gm->StartHealOverTime();
    Step(5);                  // first step: 110, budget 240
    gm->StartHealOverTime();  // budget back to 250
    // The first repeat runs through all five steps and the second joins on the fifth: 60 healed,
    // 190 of the budget left.
    Step(5);                  // the second repeat starts now
    float before = gm->lastHP;
    Step(1);
    EXPECT_EQ(gm->lastHP, before + 20);
    // Both repeats draw on one budget, so a second pickup heals faster but does not add its own
    // 250 on top. The last ten go to a single repeat, and the cancellation must then also stop the
    // other.
    Step(40);
    // 250 more after the reset, in steps of ten, and one cancellation stopped both repeats.
    EXPECT_EQ(gm->lastHP, 110 + 250);
    EXPECT_FALSE(gm->IsInvoking("addhp"));
}

TEST_F(Manager, HealOverTimeStopsAtFullHealth) {
    SetHealth(1000, 985);
    gm->StartHealOverTime();
    Step(5);
    EXPECT_EQ(gm->lastHP, 995);
    // Health stops at 1000 although 995 + 10 is more, and the repeat ends with most of its budget
    // unused.
    Step(1);
    EXPECT_EQ(gm->lastHP, 1000);
    EXPECT_FALSE(gm->IsInvoking("addhp"));
}

TEST_F(Manager, PlayerDamageBandsInSinglePrecision) {
    struct Case {
        int source;
        float level;
        float maxLevel;
        float allDep;
        int hit;
        float damage;
        float factor;
    };
    // For sources 1 to 4 damage is hit times level factor times AllDep, as in 100 x 1.25 x 1.1 =
    // 137.5. Source 5 ignores the factor and deals 100 x 1.1 = 110, while 0 and 6 deal nothing;
    // all three still report a factor of 0.3. Between the listed levels the factor is
    // interpolated: for source 1, level 85 lies halfway between 1.5 at 80 and 2 at 90, which is
    // 1.75.
    const Case cases[] = {
        {1, 70, 90, 1.1f, 100, 137.5f, 1.25f},
        {1, 60, 90, 1, 100, 100, 1},
        {1, 80, 90, 1, 100, 150, 1.5f},
        {1, 90, 90, 1, 100, 200, 2},
        {1, 5, 90, 1, 1000, 175, 0.175f},
        {2, 70, 90, 1, 100, 125, 1.25f},
        {3, 80, 90, 1, 100, 150, 1.5f},
        {4, 85, 90, 1, 100, 175, 1.75f},
        // A higher cap moves the bands of sources 2 to 4 only.
        {1, 85, 100, 1, 100, 175, 1.75f},
        {3, 85, 100, 1, 100, 162.5f, 1.625f},
        {4, 95, 100, 1, 100, 225, 2.25f},
        {5, 70, 90, 1.1f, 100, 110, 0.3f},
        {0, 70, 90, 1, 100, 0, 0.3f},
        {6, 70, 90, 1, 100, 0, 0.3f},
    };
    for (const Case& c : cases) {
        // All four part levels get the same value, so a row needs no knowledge of which level its
        // source reads.
        gm->PlaneLevel = gm->HuDunLevel = gm->FuwuqiLevel = gm->LiaojiLevel = c.level;
        gm->MaxLevel = c.maxLevel;
        gm->AllDep = c.allDep;
        EXPECT_FLOAT_EQ(gm->PlayerDamage(c.hit, c.source), c.damage) << "source " << c.source << " level " << c.level;
        EXPECT_FLOAT_EQ(gm->LevelFactor(c.source), c.factor) << "source " << c.source << " level " << c.level;
    }
}

TEST_F(Manager, TheShieldPartReducesEveryHit) {
    struct Case {
        float enemyDep;
        float hudunLevel;
        int hit;
        float lost;
    };
    // The rows fit hit x EnemyDep x (1 - level / 180). In the first, 100 x 0.8 x 0.75 = 60; in the
    // last, 180 x 175 / 180 = 175. At level 90 half of a hit is lost.
    const Case cases[] = {
        {0.8f, 45, 100, 60},
        {1, 90, 100, 50},
        {1, 0, 100, 100},
        {1, 5, 180, 175},
    };
    for (const Case& c : cases) {
        SetHealth(1000, 1000);
        gm->EnemyDep = c.enemyDep;
        gm->HuDunLevel = c.hudunLevel;
        gm->DamagePlayer(c.hit);
        EXPECT_FLOAT_EQ(1000 - gm->lastHP, c.lost);
        EXPECT_FLOAT_EQ(BarFill(gm->HPscaleTop), gm->lastHP / 1000);
    }
}

TEST_F(Manager, HealthOfExactlyZeroNeitherRevivesNorEndsTheBattle) {
    SetHealth(100, 100);
    // Shield level 0 lets the hit through whole, so health lands on exactly 0. Reviving and game
    // over both need it below zero.
    gm->HuDunLevel = 0;
    gm->fusu = true;
    gm->DamagePlayer(100);
    EXPECT_EQ(gm->lastHP, 0);
    EXPECT_TRUE(gm->fusu);
    EXPECT_FALSE(gm->IsGameOver());
    EXPECT_FALSE(gm->IsInvoking("goJiesuan"));
    EXPECT_FLOAT_EQ(BarFill(gm->HPscaleTop), 0);
}

TEST_F(Manager, TheReviveRefillsHealthAndDropsFullPowerAndAShieldAtThePlayer) {
    SetHealth(500, 10);
    gm->fusu = true;
    gm->DamagePlayer(100);
    EXPECT_FALSE(gm->fusu);
    EXPECT_EQ(gm->lastHP, 500);
    EXPECT_FALSE(gm->IsGameOver());
    for (auto key : {battle::MaxPickupKey, battle::HudunPickupKey}) {
        auto drops = Active(key);
        ASSERT_EQ(drops.size(), 1u) << key;
        Vector3 at = drops[0]->transform().position();
        // Each drop may be scattered by up to 0.2 on either axis around the player.
        EXPECT_LE(std::abs(at.x - player->transform().position().x), 0.2f + 1e-5f);
        EXPECT_LE(std::abs(at.y - player->transform().position().y), 0.2f + 1e-5f);
    }
    // The revive is spent, so the next deadly hit ends the battle.
    gm->DamagePlayer(1000);
    EXPECT_TRUE(gm->IsGameOver());
}

TEST_F(Manager, GameOverStoresTheScoreShowsThePanelAndHandsOverOnce) {
    SetHealth(500, 10);
    gm->points = 4210;
    // A slowed game must be back at normal speed when the battle ends.
    engine::Time::SetTimeScale(0.4f);
    gm->DamagePlayer(100);
    EXPECT_TRUE(gm->IsGameOver());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    auto& store = engine::DeviceStores::Get().secure();
    EXPECT_EQ(store.GetString(battle::LastScoreKey, ""), "4210");
    EXPECT_FLOAT_EQ(BarFill(gm->HPscaleTop), 0);
    EXPECT_EQ(gm->msg->GetComponent<engine::Text>()->text, battle::GameOverText);
    EXPECT_TRUE(gm->MSG->GetComponent<engine::Animator>()->GetTrigger(battle::PopupShowTrigger));

    // Later hits change health but start nothing again: the stored score stays the first one.
    gm->points = 9999;
    gm->DamagePlayer(100);
    gm->DamagePlayer(100);
    EXPECT_EQ(store.GetString(battle::LastScoreKey, ""), "4210");

    // After 0.78 s the battle scene must still be there. The loop below then waits for the change,
    // with a limit of 200 frames so that a missing handover fails instead of hanging.
    Step(39);
    EXPECT_EQ(e().activeSceneName(), "battle");
    for (int i = 0; i < 200 && e().activeSceneName() == "battle"; ++i) Step();
    EXPECT_EQ(e().activeSceneName(), "settlement");
}

TEST_F(BattleTest, GetInstanceFindsTheNewScenesManager) {
    e().LoadSceneNow("battle");
    Step();
    // An ObjectRef turns false once its object is destroyed, so it can be tested after the reload,
    // where a plain reference would dangle.
    engine::ObjectRef<GameManager> first = &GameManager::GetInstance();
    // Marks the old manager; the 3 read below can then only come from a new one.
    first->LEVEL = 1;
    e().LoadScene("battle");
    // LoadScene takes effect in the next frame, unlike LoadSceneNow.
    Step();
    GameManager& second = GameManager::GetInstance();
    EXPECT_FALSE(first) << "the old scene's manager is gone";
    EXPECT_TRUE(second.IsAlive());
    EXPECT_EQ(second.LEVEL, 3);
    e().LoadSceneNow("settlement");
    EXPECT_THROW(GameManager::GetInstance(), engine::MissingObject);
}

}  // namespace
