/*
 * Exercises the special attack from the energy bar down to a single bullet. The tests set
 * GameManager's energy fields or call the volley methods directly, advance the game in steps of
 * 0.02 s, and count the live Bullet objects. Since those counts are read after a fixed number of
 * steps, changing the attack's timing or the bullets' lifetime shifts the expected numbers.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/Bullet.h"
#include "game/battle/Shoot.h"
#include "game/battle/liziControl.h"

using namespace game;

namespace {

struct Special : BattleScene {
    int Shots() { return int(e().FindObjectsOfType<Bullet>().size()); }
    Shoot& shoot() { return *e().Find("SpecialAttack")->GetComponent<Shoot>(); }
};

TEST_F(Special, EnergyFillsToItsCapacityAndArmsOnlyWhenFull) {
    gm->Energy_now = 798;
    // 798 + 4 would be 802, so the sum is cut to 800 and the bar's x scale stops at exactly 1.
    gm->AddEnergy(4);
    EXPECT_EQ(gm->Energy_now, 800);
    EXPECT_FLOAT_EQ(gm->HPscaleBot->transform().localScale().x, 1);
    gm->AddEnergy(3);
    EXPECT_EQ(gm->Energy_now, 800);

    // 799.9 must not be rounded up to full: the check arms the bar at 800.
    gm->Energy_now = 799.9f;
    gm->CheckEnergyFull();
    EXPECT_FALSE(gm->EnergyFull);
    gm->Energy_now = 800;
    gm->CheckEnergyFull();
    EXPECT_TRUE(gm->EnergyFull);
}

TEST_F(Special, AnArmedBarFiresNineVolleysOfFiveAndEmpties) {
    gm->Energy_now = 800;
    gm->EnergyFull = true;
    Step(3);
    EXPECT_EQ(Shots(), 0);
    Step(14);  // 0.3 s after the attack began
    EXPECT_EQ(Shots(), 5);
    Step(60);
    // Nine volleys of five, all still in flight, because a bullet lives 5 s.
    EXPECT_EQ(Shots(), 45);
    EXPECT_EQ(gm->Energy_now, 0);
    EXPECT_FALSE(gm->EnergyFull);
    auto* lizi = e().Find("SpecialAttack")->GetComponent<liziControl>();
    EXPECT_TRUE(lizi->armed);
    EXPECT_FALSE(lizi->IsInvoking("Cen"));
    for (Bullet* b : e().FindObjectsOfType<Bullet>()) EXPECT_EQ(b->speed, 10);

    // A full bar alone does not start another attack.
    gm->Energy_now = 800;
    Step(100);
    EXPECT_LE(Shots(), 45);
}

TEST_F(Special, TemplatesWrapBothWays) {
    Shoot& s = shoot();
    auto t = e().assets().GetTemplate("battle_special_shot");
    s.Prefabs = {t, t, t};
    // Index 2 is the last of three, so +1 wraps to 0 and -1 from there wraps back to 2.
    s.Prefab = 2;
    s.ChangeTemplate(1);
    EXPECT_EQ(s.Prefab, 0);
    s.ChangeTemplate(-1);
    EXPECT_EQ(s.Prefab, 2);
    s.Prefabs = {t};
    s.Prefab = 2;
    s.ChangeTemplate(0);
    EXPECT_EQ(s.Prefab, 0) << "the default 2 is brought into range";
    s.Prefabs.clear();
    auto* lizi = e().Find("SpecialAttack")->GetComponent<liziControl>();
    lizi->Cen();  // an empty list makes the volley a no-op
    EXPECT_EQ(Shots(), 0);
}

TEST_F(Special, ShotsFlyUpAndStopOnTheFirstEnemy) {
    shoot().FireVolley();
    Step();
    auto shots = e().FindObjectsOfType<Bullet>();
    ASSERT_EQ(shots.size(), 5u);
    Bullet* middle = nullptr;
    for (Bullet* b : shots)
        if (std::abs(b->transform().position().x) < 1e-4f) middle = b;
    ASSERT_NE(middle, nullptr);
    float y0 = middle->transform().position().y;
    Step(5);
    // Five steps of 0.02 s at speed 10 make 1 unit.
    EXPECT_NEAR(middle->transform().position().y - y0, 5 * 0.02f * 10, 1e-3f);
    engine::GameObject& enemy = e().CreateGameObject("enemy");
    enemy.tag = std::string(battle::EnemyTag);
    // The enemy's lower edge is 0.2 above the shot, which climbs 0.2 a step, so three steps are
    // enough to meet it.
    enemy.transform().SetPosition(middle->transform().position() + engine::Vector3{0, 0.3f, 0});
    enemy.AddComponent<engine::BoxCollider2D>().size = {1, 0.2f};
    // A raw pointer would dangle once the bullet is destroyed; the ObjectRef turns false instead.
    engine::ObjectRef<Bullet> ref = middle;
    Step(3);
    EXPECT_FALSE(ref) << "destroyed on the enemy";
    Step(250);
    EXPECT_TRUE(e().FindObjectsOfType<Bullet>().empty()) << "the others lived 5 s";
}

}  // namespace
