/*
 * Follows a PatternEnemy through its life: flying in, choosing a pattern, firing volleys, taking
 * damage, dying and going back to its pool, with the reading of its health label at the end. Tests
 * of a settled enemy use Place, which waits until it is active and cancels its first choice, so
 * nothing fires unless the test starts it. They then start a pattern directly, step frames of 0.02
 * s and read the bullets recorded since a remembered firedCount.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/core/LoadContext.h"
#include "engine/render/TextMesh.h"
#include "game/battle/EnemyHit.h"
#include "game/enemies/Texts.h"
#include "game/enemies/enB1.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// In degrees; 0 is straight down, because bullets fly along their own down axis.
float Heading(const GameObject& b) { return b.transform().rotation(); }

// Looks through the direct children, so an inactive bar is found as well. It throws when there is
// none, since a reference cannot be empty.
GameObject& HpBar(PatternEnemy& enemy) {
    for (engine::Transform* child : enemy.transform().children())
        if (child->gameObject().name == enemies::EnemyHpBarName) return child->gameObject();
    throw engine::MissingObject("no health bar");
}
enB1& Mover(GameObject& b) { return *b.GetComponent<enB1>(); }

TEST_F(EnemyTest, FliesIntoItsPlaceAndOnlyThenTakesHitsAndChoosesPatterns) {
    PatternEnemy& enemy = Spawn(1);
    GameObject& body = enemy.gameObject();
    // A piercing shot riding on the enemy overlaps it all the way down.
    GameObject& shot = MakeShot(battle::PlaneShotTag, body.transform().position(), 10, true);
    shot.transform().SetParent(&body.transform(), true);
    Step(2);  // initialised at the second frame
    EXPECT_GE(enemy.entrySpeed, 5);
    EXPECT_LE(enemy.entrySpeed, 10);
    EXPECT_GE(enemy.hoverOffset, -0.3f);
    EXPECT_LE(enemy.hoverOffset, 0.8f);
    // The stopping height is 2.4 plus the drawn offset, so it lies between 2.1 and 3.2.
    float stop = enemy.hoverOffset + 2.4f;
    int steps = 0;
    while (enemy.entering && steps < 400) {
        EXPECT_FALSE(enemy.active);
        Step();
        ++steps;
    }
    float y = body.transform().position().y;
    EXPECT_LE(y, stop);
    // The enemy stops on the first step that reaches the height, so it can pass it by less than
    // one step. At speed 10 that is 10 * 0.02 = 0.2.
    EXPECT_GT(y, stop - enemy.entrySpeed * 0.02f - 1e-4f);
    EXPECT_FALSE(enemy.active) << "active one step after the entry ends";
    // The shot has overlapped the enemy during the whole flight, so zero damage shows that an
    // inactive enemy ignores hits.
    EXPECT_EQ(enemy.damageTaken, 0);
    Step();
    EXPECT_TRUE(enemy.active);
    EXPECT_TRUE(enemy.IsInvoking(enemies::HitCenterMethod));
    // The same contact counts from now on, since a piercing shot does its damage while it stays.
    Step();
    EXPECT_GT(enemy.damageTaken, 0);
    EXPECT_EQ(body.transform().position().y, y) << "it never moves after its entry";
}

TEST_F(EnemyTest, ChoosesItsPatternsByBandsOfOneDraw) {
    PatternEnemy& enemy = Place(1);
    // Patterns can be scheduled without filling the scene with bullets.
    gm->EnFIRE = false;
    for (int i = 0; i < 300; ++i) {
        enemy.CancelInvoke();
        // The draw HitCenter is about to use, seen in advance. The bands give patterns 1 to 5
        // shares of 20, 10, 30, 20 and 20 percent; a draw of 7.5 picks the second.
        float r = PeekRange(0, 10);
        int expected = r > 8 ? 0 : r > 7 ? 1 : r > 4 ? 2 : r > 2 ? 3 : 4;
        enemy.HitCenter();
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(enemy.IsInvoking(enemies::AttackMethod[std::size_t(k)]), k == expected) << "r " << r;
    }
    // An inactive enemy must do more than refuse a new choice: the call queued below has to be
    // cancelled too, or it would choose again five seconds later.
    enemy.active = false;
    enemy.CancelInvoke();
    enemy.Invoke(enemies::HitCenterMethod, 5);
    enemy.HitCenter();
    EXPECT_FALSE(enemy.IsInvoking()) << "an enemy out of place cancels its choices";
}

TEST_F(EnemyTest, FansRowsAndRingsTakeTheirTiersShapes) {
    struct Case {
        int tier;
        std::vector<float> fan;
        std::vector<float> row;
        int ring;
        std::string_view ringKey;
    };
    // Shapes shared by several tiers. The order matters, because bullets are compared in the order
    // they were recorded.
    const std::vector<float> four{15, 5, -5, -15};
    const std::vector<float> three{0.35f, 0, -0.35f};
    const std::vector<Case> cases{
        {1, {8, -8}, {0.2f, -0.2f}, 6, enemies::RingShotKeyA},
        {2, {8, 0, -8}, {0.3f, -0.3f}, 8, enemies::RingShotKeyA},
        {3, four, {0.4f, 0, -0.4f}, 8, enemies::RingShotKeyB},
        {4, four, {0.45f, 0, -0.45f}, 9, enemies::RingShotKeyB},
        {5, four, {0.55f, 0, -0.55f}, 10, enemies::RingShotKeyC},
        {6, four, three, 12, enemies::RingShotKeyC},
        {7, four, three, 12, enemies::RingShotKeyC},
    };
    for (const Case& c : cases) {
        PatternEnemy& enemy = Place(c.tier, {0, 6, 0});
        // Bullet positions are measured from here; the enemy no longer moves once placed.
        Vector3 at = enemy.transform().position();

        int from = enemy.firedCount;
        enemy.HIT3CEN();
        // The call only schedules the pattern and this frame fires the first volley. Volleys are
        // at least 0.2 s apart, so a single frame records exactly one.
        Step();
        auto fan = Recorded(enemy, from);
        ASSERT_EQ(fan.size(), c.fan.size()) << "tier " << c.tier;
        for (std::size_t i = 0; i < fan.size(); ++i) {
            EXPECT_FLOAT_EQ(Heading(*fan[i]), c.fan[i]) << "tier " << c.tier;
            EXPECT_EQ(fan[i]->name, enemies::StraightShotKey);
            EXPECT_EQ(fan[i]->transform().position().z, 1);
        }
        // Stops the remaining volleys, which would otherwise mix into the next pattern's bullets.
        enemy.CancelInvoke();

        from = enemy.firedCount;
        enemy.HIT4CEN();
        Step();
        auto row = Recorded(enemy, from);
        ASSERT_EQ(row.size(), c.row.size()) << "tier " << c.tier;
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_EQ(Heading(*row[i]), 0);
            EXPECT_NEAR(row[i]->transform().position().x, at.x + c.row[i], 1e-4f) << "tier " << c.tier;
        }
        enemy.CancelInvoke();

        from = enemy.firedCount;
        enemy.HIT5CEN();
        Step();
        auto ring = Recorded(enemy, from);
        ASSERT_EQ(int(ring.size()), c.ring) << "tier " << c.tier;
        EXPECT_EQ(Heading(*ring[0]), 0) << "the first ring bullet heads straight down";
        for (std::size_t i = 0; i < ring.size(); ++i) {
            // The bullets divide the full circle evenly: with six of them the headings are 0, 60,
            // 120 and so on.
            EXPECT_NEAR(Heading(*ring[i]), 360.0f * float(i) / float(c.ring), 1e-3f);
            EXPECT_EQ(ring[i]->GetComponent<EnemyHit>()->hit, enemy.profile().ring.damage);
        }
        EXPECT_TRUE(bullets().queues.contains(std::string(c.ringKey)));
        // At least, not exactly, because bullets of an earlier tier with the same key may still be
        // flying.
        EXPECT_EQ(ActiveCopies(bullets(), c.ringKey) >= c.ring, true);
        enemy.CancelInvoke();
        enemy.gameObject().SetActive(false);
    }
}

TEST_F(EnemyTest, AimedShotsPointAtTheAnchorAndKeepTheirTiersSpeed) {
    struct Case {
        int tier;
        float speed;
        int damage;
    };
    for (const Case& c : std::vector<Case>{{1, 3, 80}, {5, 6, 220}}) {
        PatternEnemy& enemy = Place(c.tier, {1.1f, 6, 0});
        int from = enemy.firedCount;
        enemy.HIT1CEN();
        Step();
        auto shot = Recorded(enemy, from);
        ASSERT_EQ(shot.size(), 1u);
        GameObject* anchor = e().FindWithTag(battle::AnchorTag);
        // Measured from the bullet, which has perhaps already moved. Moving along its aim does not
        // change the direction to the anchor.
        engine::Vector2 toAnchor = (anchor->transform().position() - shot[0]->transform().position()).xy().normalized();
        engine::Vector2 down = -shot[0]->transform().up();
        EXPECT_NEAR(down.x, toAnchor.x, 1e-4f);
        EXPECT_NEAR(down.y, toAnchor.y, 1e-4f);
        EXPECT_EQ(Mover(*shot[0]).speed, c.speed);
        EXPECT_FALSE(Mover(*shot[0]).IsInvoking(enemies::RampStepMethod));
        EXPECT_EQ(shot[0]->GetComponent<EnemyHit>()->hit, c.damage);
        // 30 frames are 0.6 s, enough for a ramp to have changed the speed many times.
        Step(30);
        EXPECT_EQ(Mover(*shot[0]).speed, c.speed);
        enemy.CancelInvoke();
        enemy.gameObject().SetActive(false);
    }
}

TEST_F(EnemyTest, AnAimedShotWithoutAnAnchorGoesStraightDownUnset) {
    PatternEnemy& enemy = Place(1);
    // An inactive anchor is not found by its tag, so the enemy has nothing to aim at.
    e().FindWithTag(battle::AnchorTag)->SetActive(false);
    GameObject& copy = *bullets().queues.at(std::string(enemies::AimedShotKey)).copies.front();
    // A mark on the copy the pool will hand out next. It survives only if the shot leaves the
    // speed alone.
    Mover(copy).speed = 1.25f;
    int from = enemy.firedCount;
    enemy.HIT1CEN();
    Step();
    auto shot = Recorded(enemy, from);
    ASSERT_EQ(shot.size(), 1u);
    // Makes sure the marked copy was the one fired; otherwise the speed check below would prove
    // nothing.
    EXPECT_EQ(shot[0], &copy);
    EXPECT_EQ(Heading(copy), 0);
    EXPECT_EQ(Mover(copy).speed, 1.25f);
}

TEST_F(EnemyTest, StraightShotsAreNamedAndRamped) {
    PatternEnemy& enemy = Place(2);
    int from = enemy.firedCount;
    enemy.HIT2CEN();
    Step();
    auto shot = Recorded(enemy, from);
    ASSERT_EQ(shot.size(), 1u);
    EXPECT_EQ(shot[0]->name, enemies::StraightShotKey);
    EXPECT_EQ(Heading(*shot[0]), 0);
    // Still the start speed, since the ramp's first tick comes in the frame after the shot.
    EXPECT_EQ(Mover(*shot[0]).speed, 1);
    EXPECT_FLOAT_EQ(Mover(*shot[0]).endspeed, 3.5f);
    EXPECT_FLOAT_EQ(Mover(*shot[0]).bc, 0.2f);
    EXPECT_EQ(shot[0]->GetComponent<EnemyHit>()->hit, 70);
}

TEST_F(EnemyTest, WithEnemyFireOffAPatternRunsItsVolleysUnfiredAndHandsOverOnTime) {
    PatternEnemy& enemy = Place(5);
    gm->EnFIRE = false;
    int from = enemy.firedCount;
    enemy.HIT1CEN();  // three volleys 0.38 s apart, then 1.8 s
    // The third volley comes at 2 * 0.38 = 0.76 s and the next choice 1.8 s later, at 2.56 s or
    // frame 128. Frame 127 is the last one in which that choice is still waiting.
    Step(127);
    EXPECT_EQ(enemy.firedCount, from);
    // Volleys are counted even when nothing is fired, so the pattern still ends on time.
    EXPECT_EQ(enemy.volleyCounter[0], 3);
    EXPECT_FALSE(enemy.IsInvoking(enemies::AttackMethod[0]));
    EXPECT_TRUE(enemy.IsInvoking(enemies::HitCenterMethod));
    Step();
    EXPECT_FALSE(enemy.IsInvoking(enemies::HitCenterMethod)) << "the next choice at 2.56 s";
}

TEST_F(EnemyTest, ATierSevenPatternFillsItsRingAsThePartCounts) {
    PatternEnemy& enemy = Place(7);
    int from = enemy.firedCount;
    enemy.HIT5CEN();
    // Two rings 0.4 s apart both fit into half a second.
    Seconds(0.5f);
    EXPECT_EQ(enemy.firedCount - from, 24) << "two rings of 12";
    enemy.CancelInvoke();
    from = enemy.firedCount;
    enemy.HIT3CEN();
    // Three fans 0.2 s apart come at about 0, 0.2 and 0.4 s, so the last one is included as well.
    Seconds(0.5f);
    EXPECT_EQ(enemy.firedCount - from, 12) << "three fans of 4";
}

TEST_F(EnemyTest, TheBulletRingSkipsSlotZeroAfterItsFirstPass) {
    PatternEnemy& enemy = Place(1);
    std::vector<GameObject*> made;
    // One more than the 100 slots, to force a single wrap.
    for (int i = 0; i < 101; ++i) {
        made.push_back(&e().CreateGameObject("b" + std::to_string(i)));
        enemy.RecordBullet(*made.back());
    }
    EXPECT_EQ(enemy.firedBullets[0].get(), made[0]);
    // Bullet 100 goes to slot 1 and slot 0 keeps the very first bullet. firedCount is the next
    // slot to fill, so it ends at 2 and is not a total.
    EXPECT_EQ(enemy.firedBullets[1].get(), made[100]);
    EXPECT_EQ(enemy.firedBullets[99].get(), made[99]);
    EXPECT_EQ(enemy.firedCount, 2);
}

TEST_F(EnemyTest, DamageGoesBySourceThroughEnterAndStay) {
    struct Case {
        std::string_view tag;
        int source;
        bool piercing;
        bool showsBar;
    };
    const std::vector<Case> cases{
        {battle::PlaneShotTag, 1, false, true}, {battle::PlaneShotTag, 1, true, true},
        {battle::HuDunShotTag, 2, false, true}, {battle::FuwuqiShotTag, 3, false, true},
        {battle::LiaojiShotTag, 4, true, true}, {battle::FlatShotTag, 5, false, false},
        {battle::FlatShotTag, 5, true, false},  {battle::EnemyTag, 0, false, false},
    };
    const int h = 40;
    for (const Case& c : cases) {
        PatternEnemy& enemy = Place(7);
        // Sources 1 and 2 add the shot's own hit value to what PlayerDamage returns; 3 to 5 do
        // not. Source 0 stands for a contact that does no damage.
        float per = c.source == 0 ? 0 : gm->PlayerDamage(h, c.source) + (c.source <= 2 ? float(h) : 0.0f);
        GameObject& bar = HpBar(enemy);
        GameObject& shot = MakeShot(c.tag, enemy.transform().position(), h, c.piercing);
        // An ordinary shot does its damage in this frame, once. A piercing one does nothing on
        // entry and then hits in each frame it stays, so the three frames below make three hits.
        Step();  // the contact begins
        EXPECT_FLOAT_EQ(enemy.damageTaken, c.piercing ? 0 : per) << c.tag << (c.piercing ? " piercing" : "");
        Step(3);  // it stays
        EXPECT_FLOAT_EQ(enemy.damageTaken, c.piercing ? 3 * per : per) << c.tag << (c.piercing ? " piercing" : "");
        // Flat damage lowers the health without showing the bar.
        EXPECT_EQ(bar.activeSelf(), c.showsBar) << c.tag;
        shot.SetActive(false);
        enemy.gameObject().SetActive(false);
        // Lets the contact end before the next case puts an enemy and a shot in the same place.
        Step();
    }
}

TEST_F(EnemyTest, DiesOnlyAboveItsMaximumHealthThenPaysItsCrystalsAndGoesBack) {
    struct Case {
        int tier;
        int small, medium, large;
    };
    for (const Case& c : std::vector<Case>{{1, 3, 0, 0}, {7, 14, 5, 3}}) {
        PatternEnemy& enemy = Place(c.tier);
        // Counted beforehand, because crystals of the previous case may still lie in the field.
        int before[3] = {ActiveCopies(fx(), battle::SmallGemKey), ActiveCopies(fx(), battle::MediumGemKey),
                         ActiveCopies(fx(), battle::LargeGemKey)};
        // Source 5 takes the amount as given, so this lands exactly on the maximum. Death needs
        // more than that, which is why one further point kills.
        enemy.TakeDamage(5, enemy.maxHP);  // flat damage: exactly the maximum
        EXPECT_TRUE(enemy.alive);
        EXPECT_TRUE(enemy.active);
        enemy.TakeDamage(5, 1);
        EXPECT_FALSE(enemy.alive);
        EXPECT_FALSE(enemy.active);
        EXPECT_EQ(ActiveCopies(fx(), battle::SmallGemKey) - before[0], c.small) << "tier " << c.tier;
        EXPECT_EQ(ActiveCopies(fx(), battle::MediumGemKey) - before[1], c.medium) << "tier " << c.tier;
        EXPECT_EQ(ActiveCopies(fx(), battle::LargeGemKey) - before[2], c.large) << "tier " << c.tier;
        EXPECT_EQ(Played("explosion"), 1);
        EXPECT_TRUE(enemy.IsInvoking(enemies::RealDieMethod));
        // The enemy is still in the scene while it waits to go back, so later hits can reach it.
        // They must not pay out again.
        enemy.TakeDamage(5, 1000);
        EXPECT_EQ(ActiveCopies(fx(), battle::SmallGemKey) - before[0], c.small) << "the death runs once";
        // The 39 frames here and the one below make 40 * 0.02 = 0.8 s.
        Step(39);
        EXPECT_TRUE(enemy.gameObject().activeSelf());
        Step();
        EXPECT_FALSE(enemy.gameObject().activeSelf()) << "back in the pool 0.8 s after its death";
        EXPECT_EQ(enemy.transform().position(), (Vector3{-5, -5, 0}));
        // The next case expects one explosion again, so the list of played sounds starts empty.
        played.clear();
    }
}

TEST_F(EnemyTest, AtFullPowerADyingEnemyDissolvesItsBulletsBelowItLetsThemFly) {
    for (int level : {4, 5}) {
        PatternEnemy& enemy = Place(1);
        gm->LEVEL = level;
        enemy.HIT5CEN();
        Step();
        // A new life starts recording at slot 0, so the whole ring of six is read from there.
        auto ring = Recorded(enemy, 0);
        ASSERT_EQ(ring.size(), 6u);
        int dissolves = ActiveCopies(fx(), battle::DissolveEffectKey);
        enemy.TakeDamage(5, enemy.maxHP + 1);
        int gone = 0;
        // A returned bullet is inactive and adds one to the count.
        for (GameObject* b : ring) gone += !b->activeSelf();
        EXPECT_EQ(gone, level == 5 ? 6 : 0) << "level " << level;
        EXPECT_EQ(ActiveCopies(fx(), battle::DissolveEffectKey) - dissolves, level == 5 ? 6 : 0);
        // The record is emptied at either level, even when the bullets fly on.
        EXPECT_EQ(enemy.firedCount, 0);
        // Longer than the 0.8 s a dead enemy needs to go back to its pool.
        Seconds(1);
    }
}

TEST_F(EnemyTest, TheBoundaryTakesBackAPlacedEnemyWithoutLootOrDeath) {
    PatternEnemy& enemy = Place(1, {2.2f, 6, 0});
    int gems = ActiveCopies(fx(), battle::SmallGemKey);
    GameObject& boundary = e().CreateGameObject("edge");
    boundary.tag = battle::BoundaryTag;
    boundary.transform().SetPosition(enemy.transform().position());
    // A trigger at the enemy's own place, so contact begins in the next frame.
    boundary.AddComponent<engine::CircleCollider2D>().isTrigger = true;
    Step();
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_EQ(enemy.transform().position(), (Vector3{-5, -5, 0}));
    // Going back this way is not a death: the enemy stays alive, and neither crystals nor an
    // explosion follow.
    EXPECT_TRUE(enemy.alive);
    EXPECT_EQ(ActiveCopies(fx(), battle::SmallGemKey), gems);
    EXPECT_EQ(Played("explosion"), 0);
    EXPECT_EQ(LogLinesWith(enemies::DespawnLog), 1);
}

TEST_F(EnemyTest, WingmanHitsAreLoggedByTheTiersThatSaySoOnEntryOnly) {
    struct Case {
        int tier;
        bool piercing;
        int lines;
    };
    for (const Case& c : std::vector<Case>{{1, false, 0}, {2, false, 1}, {2, true, 0}}) {
        // Lines are counted over the whole log, so those of the previous case have to go.
        e().log().Clear();
        PatternEnemy& enemy = Place(c.tier);
        GameObject& shot = MakeShot(battle::LiaojiShotTag, enemy.transform().position(), 5, c.piercing);
        // The shot stays in contact beyond its entry, yet tier 2 logs one line. A piercing shot
        // does its damage while staying and logs none.
        Step(3);
        EXPECT_EQ(LogLinesWith(enemies::WingmanHitLog), c.lines) << "tier " << c.tier;
        shot.SetActive(false);
        enemy.gameObject().SetActive(false);
    }
}

TEST_F(EnemyTest, AHealthLabelThatIsNoPositiveWholeNumberFailsTheLoad) {
    struct Case {
        std::string label;
        bool loads;
    };
    // Spaces around the number are accepted. Zero, a sign, a fraction, letters and an empty label
    // are refused, and so is 99999999999, which does not fit a 32-bit int.
    const std::vector<Case> cases{{"1200", true}, {" 35 ", true}, {"0", false},    {"-5", false},
                                  {"abc", false}, {"", false},    {"12.5", false}, {"99999999999", false}};
    engine::Template base = e().assets().GetTemplate("enemy_tier1");
    for (const Case& c : cases) {
        // Each case edits its own copy, so the template the other cases start from keeps its
        // label.
        auto data = std::make_shared<engine::TemplateData>(*base.data());
        for (auto& comp : data->node["components"])
            if (comp["type"] == "TextMesh") comp["text"] = c.label;
        engine::Template t("bad_label", data);
        if (c.loads) {
            GameObject& g = engine::Instantiate(t, {0, 6, 0}, 0);
            Step(2);
            // std::stoi skips leading spaces and stops at trailing ones, so " 35 " gives 35.
            EXPECT_EQ(g.GetComponent<PatternEnemy>()->maxHP, std::stoi(c.label));
        } else {
            try {
                // The error has to come from the instantiation itself, not from a later frame.
                engine::Instantiate(t, {0, 6, 0}, 0);
                ADD_FAILURE() << "label '" << c.label << "' loaded";
            } catch (const engine::DataError& err) {
                // The message must name the field, so that a bad label can be found in the data.
                EXPECT_NE(std::string(err.what()).find("hpLabel"), std::string::npos) << err.what();
            }
        }
    }
}

TEST_F(EnemyTest, ALabelChangedInBattleKeepsTheLastGoodMaximum) {
    PatternEnemy& enemy = Place(1);
    int good = enemy.maxHP;
    enemy.GetComponent<engine::TextMesh>()->text = "0";
    // Reads the label again as at the start of a new life. A bad label is fatal while loading, but
    // here the enemy keeps its previous maximum and logs one line.
    enemy.initAll();
    EXPECT_EQ(enemy.maxHP, good);
    EXPECT_EQ(LogLinesWith(enemies::BadHealthLabelLog), 1);
}

}  // namespace
