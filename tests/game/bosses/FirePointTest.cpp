/*
 * Checks that no boss fires a bullet that already touches a boundary object when it appears. Each
 * test pairs a boss's reach with a list of fire points, and ExpectInside spawns a bullet from the
 * boss's pool for every combination of reach corner and offset corner. The points are functions
 * that read the position when called, because the muzzles and markers move with the boss. The
 * points hold references to the boss, so it has to outlive them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "BossFixture.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/Texts.h"
#include "game/bosses/ahlwControl.h"
#include "game/bosses/arsControl.h"
#include "game/bosses/damowang.h"
#include "game/bosses/huimie.h"
#include "game/bosses/yaojing.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;

namespace {

// Where a boss can stand while it fires: its drift's bounds, one drift step past them. The
// zigzag bosses slide at up to 0.6 units/s between their frame bounds at the height they stopped
// at (2.5, or the 2.75 the form change glides to); yaojing at up to 1.6 between -1 and 1.1; the
// nine-mode drift stops once |x| >= 0.75 or |y - 2.75| >= 1, a step of at most 1.4 by 1.0 on.
struct Reach {
    float left, right, low, high;
};
// The length of one step in seconds; times a drift speed it gives how far a boss can overshoot a
// bound before the bound is noticed.
constexpr float kStep = 0.02f;
// The overshoot is 0.6 * 0.02 = 0.012, so bounds of -1.15 and 1.15 become -1.162 and 1.162. The
// lower height leaves 0.1 below the stopping height of 2.5.
Reach Zigzag(float left, float right) { return {left - 0.6f * kStep, right + 0.6f * kStep, 2.4f, 2.75f}; }
// At 1.6 units/s a step is 0.032 long, which widens the range to -1.032 and 1.132.
constexpr Reach kYaojing{-1 - 1.6f * kStep, 1.1f + 1.6f * kStep, 2.4f, 2.75f};
// One step adds 0.028 sideways and 0.02 up or down: x runs from -0.778 to 0.778 and y from 1.73 to
// 3.77.
constexpr Reach kNineModes{-0.75f - 1.4f * kStep, 0.75f + 1.4f * kStep, 1.75f - 1.0f * kStep, 3.75f + 1.0f * kStep};

// A point bullets leave from, as an attack reads it, and the box of offsets the attack adds to
// it (a fixed offset, or every value a draw can give).
struct FirePoint {
    // The key has to exist in the pool of the boss under test. It is a view, so it must refer to
    // text that outlives the point, as the key constants do.
    std::string_view key;
    std::function<Vector3()> at;
    // Left at zero, the box is a single point. A fixed offset sets lo and hi to the same value; a
    // drawn one sets them to the ends of its range.
    Vector2 lo{}, hi{};
};

struct FirePoints : BossTest {
    // Every bullet of every point, with the boss at each corner of its reach, starts clear of
    // every boundary object of the battle.
    void ExpectInside(BossFrame& boss, Reach reach, const std::vector<FirePoint>& points) {
        // Corners are enough here: a bullet's start is the boss's position plus an offset, so its
        // furthest values in x and y come from the ends of both ranges. Each fire point is tried 4
        // * 4 = 16 times.
        std::vector<engine::Bounds2D> edges;
        for (engine::GameObject* g : e().FindAllWithTag(battle::BoundaryTag))
            edges.push_back(g->GetComponent<engine::Collider2D>()->bounds());
        // Without this check an empty list would let every bullet pass, as there would be nothing
        // to intersect. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(edges.size(), 4u);
        for (float x : {reach.left, reach.right})
            for (float y : {reach.low, reach.high}) {
                boss.transform().SetPosition({x, y, 0});
                for (const FirePoint& p : points)
                    for (float dx : {p.lo.x, p.hi.x})
                        for (float dy : {p.lo.y, p.hi.y}) {
                            // The point is read after the boss has been moved, so it belongs to
                            // the corner being tried.
                            const Vector3 at = p.at() + Vector3{dx, dy, 0};
                            engine::GameObject* b = boss.BulletPool->SpawnFromPool(p.key, at, 0);
                            ASSERT_NE(b, nullptr) << p.key;
                            // The collider's box is compared, not the spawn point, so the size of
                            // the bullet counts too.
                            const engine::Bounds2D box = b->GetComponent<engine::Collider2D>()->bounds();
                            for (const engine::Bounds2D& edge : edges)
                                EXPECT_FALSE(box.Intersects(edge))
                                    << boss.gameObject().name << " at (" << x << ", " << y << "): " << p.key
                                    << " from (" << at.x << ", " << at.y << ")";
                            b->SetActive(false);
                        }
            }
    }
    // The lambda keeps a reference to the ObjectRef passed in, so that has to be a member of the
    // living boss; a temporary would be gone by the time the point is read.
    static std::function<Vector3()> Of(const engine::ObjectRef<engine::Transform>& t) {
        return [&t] { return t->position(); };
    }
    static std::function<Vector3()> Muzzle(const BossFrame& boss, std::size_t i) {
        // The index is captured by value because the parameter ends with this call. A muzzle the
        // boss does not have makes at() throw when the point is read.
        return [&boss, i] { return boss.muzzles.at(i)->position(); };
    }
};

TEST_F(FirePoints, FuyingsBulletsStartInsideTheScreenWhereverItStands) {
    fuying& boss = FromTemplate<fuying>("fuying");
    ExpectInside(boss, Zigzag(-1.15f, 1.15f),
                 {{bosses::MqSprayKey, [&] { return boss.transform().position(); }},
                  {bosses::MqStreamKey, Muzzle(boss, 0)},
                  {bosses::MqStreamKey, Muzzle(boss, 1)},
                  {bosses::MqFanKey, Of(boss.Pos1)},
                  {bosses::MqFanKey, Of(boss.Pos2)}});
}

TEST_F(FirePoints, HuimiesBulletsStartInsideTheScreenWhereverItStands) {
    huimie& boss = FromTemplate<huimie>("huimie");
    std::vector<FirePoint> points{{bosses::YhhjBulletKey, Of(boss.Pos1)},
                                  {bosses::YhhjBulletKey, Of(boss.Pos2)},
                                  {bosses::YhhjBulletKeyB, Muzzle(boss, 4)}};
    for (std::size_t m = 0; m <= 4; ++m) points.push_back({bosses::YhhjBulletKey, Muzzle(boss, m)});
    // Attack8's columns.
    for (std::size_t m : {2u, 3u}) points.push_back({bosses::YhhjBulletKey, Muzzle(boss, m), {0, -0.2f}, {0, 0.2f}});
    // The bounds differ from boss to boss and are not symmetric here: with the overshoot the boss
    // stands between -0.762 and 0.812.
    ExpectInside(boss, Zigzag(-0.75f, 0.8f), points);
}

TEST_F(FirePoints, ArsControlsBulletsStartInsideTheScreenWhereverItStands) {
    arsControl& boss = FromTemplate<arsControl>("arsControl");
    std::vector<FirePoint> points{{bosses::ArsBulletKeyA, Of(boss.Pos1)},
                                  {bosses::ArsBulletKeyA, Of(boss.Pos2)},
                                  {bosses::ArsBulletKeyA, Muzzle(boss, 2)},
                                  {bosses::ArsBulletKeyB, Muzzle(boss, 2)},
                                  {bosses::ArsBulletKeyC, Muzzle(boss, 2)},
                                  // Attack52 and Attack53's offsets.
                                  {bosses::ArsBulletKeyD, Muzzle(boss, 2), {-0.2f, -0.5f}, {0.2f, -0.5f}},
                                  {bosses::ArsBulletKeyD, Muzzle(boss, 3), {-0.2f, -0.2f}, {0.2f, 0.2f}},
                                  {bosses::ArsBulletKeyD, Muzzle(boss, 4), {-0.2f, -0.2f}, {0.2f, 0.2f}}};
    for (std::size_t m = 3; m <= 8; ++m) points.push_back({bosses::ArsBulletKeyD, Muzzle(boss, m)});
    ExpectInside(boss, Zigzag(-0.35f, 0.5f), points);
}

TEST_F(FirePoints, YaojingsBulletsStartInsideTheScreenWhereverItStandsAndWhateverItDraws) {
    yaojing& boss = FromTemplate<yaojing>("yaojing");
    // This one returns the position itself, not a function, so that a point below can take its x
    // from one muzzle and its height from another.
    auto m = [&boss](std::size_t i) { return boss.muzzles.at(i)->position(); };
    std::vector<FirePoint> points{// Attack2's column: 0 or 1 to the left of muzzle 1 or 2, 0.11 to 0.66 below it.
                                  {bosses::YaojingBulletKeyA, Muzzle(boss, 1), {-1, -0.66f}, {0, -0.11f}},
                                  {bosses::YaojingBulletKeyA, Muzzle(boss, 2), {-1, -0.66f}, {0, -0.11f}},
                                  {bosses::YaojingBulletKeyA, Muzzle(boss, 0)},
                                  // Attack42: muzzle 9 moved by -2 to 1, 0.1 below it.
                                  {bosses::YaojingBulletKeyB,
                                   [m] {
                                       return Vector3{m(9).x, m(9).y - 0.1f, 0};
                                   },
                                   {-2, 0},
                                   {1, 0}},
                                  // Attack11 and Attack12 at muzzle 0's height.
                                  {bosses::YaojingBulletKeyC,
                                   [m] {
                                       return Vector3{m(1).x, m(0).y, 0};
                                   },
                                   {-0.35f, 0},
                                   {0.7f, 0}},
                                  {bosses::YaojingBulletKeyC,
                                   [m] {
                                       return Vector3{m(2).x, m(0).y, 0};
                                   },
                                   {-0.7f, 0},
                                   {0.35f, 0}}};
    // Attack41's height comes from muzzle 9 for all six muzzles; only x follows muzzle i. The
    // lambda copies i, since the loop variable changes before the point is read.
    for (std::size_t i = 3; i <= 8; ++i) {
        points.push_back({bosses::YaojingBulletKeyD, Muzzle(boss, i)});
        // Attack41: the muzzle's x moved by a band's draw, -1.5 to 2, below muzzle 9.
        points.push_back({bosses::YaojingBulletKeyB,
                          [m, i] {
                              return Vector3{m(i).x, m(9).y - 0.15f, 0};
                          },
                          {-1.5f, 0},
                          {2, 0}});
    }
    ExpectInside(boss, kYaojing, points);
}

// The same points serve damowang and ahlwControl.
std::vector<FirePoint> NineModePoints(damowang& boss) {
    // Both helpers return functions that refer to the boss passed in, so the list stays usable
    // after this function returns for as long as that boss exists.
    auto muzzle = [&boss](std::size_t i) { return [&boss, i] { return boss.muzzles.at(i)->position(); }; };
    auto of = [](const engine::ObjectRef<engine::Transform>& t) { return [&t] { return t->position(); }; };
    std::vector<FirePoint> points{{bosses::FanBulletKey, muzzle(2)},
                                  {bosses::SpreadBulletKeyA, muzzle(2)},
                                  {bosses::SpreadBulletKeyB, muzzle(2)},
                                  {bosses::SweepBulletKey, muzzle(2)},
                                  {bosses::PairBulletKey, muzzle(2)},
                                  {bosses::SpiralBulletKey, muzzle(7)},
                                  {bosses::SpiralBulletKey, muzzle(8)},
                                  // Attack6 and Attack12.
                                  {bosses::ScatterBulletKey, of(boss.Pos1), {-0.7f, 0}, {-0.7f, 0}},
                                  {bosses::ScatterBulletKey, of(boss.Pos2), {0.7f, 0}, {0.7f, 0}},
                                  {bosses::SideFanBulletKey, of(boss.Pos1)},
                                  {bosses::SideFanBulletKey, of(boss.Pos2)}};
    // Attack11's three groups: the downward row, the sideways row, and both again shifted by 0.4
    // (the downward one without Pos17).
    const std::vector<engine::ObjectRef<engine::Transform>*> down{&boss.Pos11, &boss.Pos12, &boss.Pos13, &boss.Pos14,
                                                                  &boss.Pos15, &boss.Pos16, &boss.Pos17};
    const std::vector<engine::ObjectRef<engine::Transform>*> side{&boss.Pos21, &boss.Pos22, &boss.Pos23, &boss.Pos24,
                                                                  &boss.Pos25, &boss.Pos26, &boss.Pos27};
    // Passing *p binds the point to the boss's own member, not to the pointer p, which ends with
    // each pass of the loop.
    for (auto* p : down) points.push_back({bosses::GridBulletKey, of(*p)});
    for (auto* p : side) points.push_back({bosses::GridBulletKey, of(*p)});
    // The shifted groups use two keys, so each shifted position is tried with both. Six downward
    // and seven sideways points per key make 26, moved 0.4 to the right and 0.4 down.
    for (std::string_view key : {bosses::GridBulletKeyA, bosses::GridBulletKeyB}) {
        for (std::size_t i = 0; i < 6; ++i) points.push_back({key, of(*down[i]), {0.4f, 0}, {0.4f, 0}});
        for (auto* p : side) points.push_back({key, of(*p), {0, -0.4f}, {0, -0.4f}});
    }
    for (auto* p : {&boss.Pos31, &boss.Pos32, &boss.Pos33, &boss.Pos34, &boss.Pos35})
        points.push_back({bosses::FireLockBulletKey, of(*p)});
    // The list comes to 56 points: 11 at the top, 14 in the two plain rows, 26 shifted and 5 here.
    // With 16 tries each, that is 896 bullets for one boss.
    return points;
}

TEST_F(FirePoints, DamowangsBulletsStartInsideTheScreenWhereverItStands) {
    damowang& boss = FromTemplate<damowang>("damowang");
    ExpectInside(boss, kNineModes, NineModePoints(boss));
}

TEST_F(FirePoints, AhlwControlsBulletsStartInsideTheScreenWhereverItStands) {
    ahlwControl& boss = FromTemplate<ahlwControl>("ahlwControl");
    // ahlwControl is passed as a damowang, so the shared points read the members it inherits, and
    // its own judgement bullets are added from muzzles 7 and 8. Their keys are looked up in the
    // pool that this boss holds.
    std::vector<FirePoint> points = NineModePoints(boss);
    for (std::size_t m : {7u, 8u}) points.push_back({bosses::JudgementBulletKey, Muzzle(boss, m)});
    ExpectInside(boss, kNineModes, points);
}

}  // namespace
