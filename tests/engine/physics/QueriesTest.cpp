/*
 * Checks the ray, point and circle queries of Physics2D against small scenes whose distances can
 * be worked out by hand. Target places solid colliders, and most tests query straight away without
 * a tick, so they also show that queries see objects as they stand now. Where several colliders
 * qualify, the scenes are laid out so that a wrong choice would give a different collider.
 */
#include "PhysicsFixture.h"

namespace physicstest {
namespace {

struct Queries : PhysicsTest {
    // The box is one unit wide and the circle has radius 1, so a box at x = 3 has its near face at
    // 2.5 for a ray from the origin.
    GameObject& Target(const std::string& name, Vector2 pos, int layer = 0, bool circle = false) {
        GameObject& go = Object(name, pos);
        go.layer = layer;
        if (circle) Circle(go, 1.0f, false);
        else Box(go, {1, 1}, false);
        return go;
    }
    // Keeps the order of the hits, so comparing the text also checks how they are sorted.
    static std::string Names(const std::vector<RaycastHit2D>& hits) {
        std::string out;
        for (const auto& h : hits) out += (out.empty() ? "" : " ") + h.collider->gameObject().name;
        return out;
    }
};

TEST_F(Queries, RaycastFindsTheNearestHitWithPointNormalAndFraction) {
    Target("Far", {6, 0});
    GameObject& near = Target("Near", {3, 0});
    Target("Aside", {3, 3});
    // Distance is in world units along the unit direction: 2.5 to the face, not the 1.25 multiples
    // of (2, 0). The fraction is 2.5 / 10 = 0.25.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10);  // the direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near.GetComponent<Collider2D>());
    EXPECT_EQ(hit.point, (Vector2{2.5f, 0}));
    EXPECT_EQ(hit.normal, (Vector2{-1, 0}));
    EXPECT_EQ(hit.distance, 2.5f);
    EXPECT_EQ(hit.fraction, 0.25f);
    // Just short of the face at 2.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), "Near Far");
    EXPECT_EQ(Names(Physics2D::RaycastAll({10, 0}, {-1, 0})), "Far Near");
}

TEST_F(Queries, NormalsOfEachFaceAndOfCircles) {
    struct Case {
        Vector2 origin, direction, normal;
        float distance;
    };
    GameObject& box = Target("Box", {0, 0});
    box.transform().SetRotation(90);  // a square turned a quarter: the same faces
    // Each ray starts 5 from the centre along its axis and the face lies at 0.5, which leaves 4.5.
    // The small sideways shifts keep the rays off the middle of the faces.
    const Case cases[] = {
        {{-5, 0.2f}, {1, 0}, {-1, 0}, 4.5f},
        {{5, -0.2f}, {-1, 0}, {1, 0}, 4.5f},
        {{0.1f, 5}, {0, -1}, {0, 1}, 4.5f},
        {{0.1f, -5}, {0, 1}, {0, -1}, 4.5f},
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5f);
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        EXPECT_EQ(hit.fraction, 0.0f);  // an endless ray
    }
    Destroy(box);
    engine.Tick(0.02f);
    // Radius 1 around (5, 0): the ray from y = -4 meets it at y = -1, where the normal points back
    // down.
    Target("Ball", {5, 0}, 0, true);
    RaycastHit2D hit = Physics2D::Raycast({5, -4}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.point, (Vector2{5, -1}));
    EXPECT_EQ(hit.normal, (Vector2{0, -1}));
    // Along a turned box's diagonal the ray meets its corner.
    GameObject& diamond = Target("Diamond", {0, 5});
    // Half the diagonal of a unit square is 0.7071, so the corner is at x = -0.7071.
    diamond.transform().SetRotation(45);
    hit = Physics2D::Raycast({-5, 5}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, -0.70710678f, 1e-5f);
}

TEST_F(Queries, RayStartingInsideHitsAtZero) {
    GameObject& box = Target("Box", {0, 0});
    RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.1f}, {0, 1}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box.GetComponent<Collider2D>());
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.fraction, 0.0f);
    EXPECT_EQ(hit.point, (Vector2{0.2f, 0.1f}));
    // With no face crossed, the normal is the reversed ray direction.
    EXPECT_EQ(hit.normal, (Vector2{0, -1}));
}

TEST_F(Queries, LayerMasksChooseWhatRaysSee) {
    Target("Enemy", {3, 0}, 8);
    Target("Wall", {2, 0}, 9);
    // It stands nearest to the origin, so any mask that saw it would report it first. Since 40 is
    // 32 + 8, a shift count that wrapped round would also make it answer to the Enemy's mask, 1 <<
    // 8.
    Target("Odd", {1, 0}, 40);  // outside 0..31: no mask sees it
    struct Case {
        int mask;
        const char* first;
    };
    for (const Case& c : {Case{Physics2D::AllLayers, "Wall"}, Case{1 << 8, "Enemy"}, Case{1 << 9, "Wall"},
                          Case{(1 << 8) | (1 << 9), "Wall"}, Case{1 << 0, nullptr}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.mask);
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, c.mask);
        if (!c.first) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name, c.first);
    }
    // The layer is read as it stands.
    engine.Find("Enemy")->layer = 0;
    // The same mask found nothing in the table above; no tick runs in between.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10, 1 << 0));
}

TEST_F(Queries, TriggersAreHitDisabledAndInactiveAreNot) {
    GameObject& trigger = Object("Trigger", {1, 0});
    Box(trigger, {1, 1}, true);
    // Off begins at x = 0 and Hidden at -0.3, both before the trigger's face at 0.5, so either
    // would be the first hit if it counted.
    GameObject& off = Target("Off", {0.5f, 0});
    off.GetComponent<Collider2D>()->SetEnabled(false);
    GameObject& hidden = Target("Hidden", {0.2f, 0});
    hidden.SetActive(false);
    RaycastHit2D hit = Physics2D::Raycast({-3, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, trigger.GetComponent<Collider2D>());
    // Queries see a transform moved since the last step.
    trigger.transform().SetPosition({-1, 0, 0});
    EXPECT_EQ(Physics2D::Raycast({-3, 0}, {1, 0}).distance, 1.5f);
    Destroy(trigger);
    // A destroyed object is gone from the queries at once, before the next tick.
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}));
}

TEST_F(Queries, DegenerateRaysHitNothing) {
    // A sound ray from (-3, 0) along +x would meet this box at -0.5, so each miss comes from the
    // bad argument: no direction, a NaN, or a negative length.
    Target("Box", {0, 0});
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {0, 0}));
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {std::nanf(""), 0}));
    EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, -1));
    EXPECT_TRUE(Physics2D::RaycastAll({-3, 0}, {0, 0}).empty());
}

TEST_F(Queries, OverlapPointPicksTheColliderUnderTheFinger) {
    GameObject& player = Object("Player", {0, -3});
    Box(player, {1, 1}, true);
    GameObject& shield = Object("Shield", {0, -3});
    Circle(shield, 1.0f, true);
    shield.layer = 5;
    GameObject& enemy = Target("Enemy", {2, 2}, 0, true);
    // The point is 0.57 from the shared centre, so it lies in both the box and the circle; the
    // player was created first.
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, -2.6f}), player.GetComponent<Collider2D>());  // lower id of two
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, -2.5f}), player.GetComponent<Collider2D>());  // edges count
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, -3}), shield.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, -2.6f}, 1 << 5), shield.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 2.5f}), enemy.GetComponent<Collider2D>());
    // It is 0.8 from the centre on each axis, but 1.13 in a straight line, beyond the radius of 1.
    EXPECT_EQ(Physics2D::OverlapPoint({2.8f, 2.8f}), nullptr);  // inside the circle's box, outside the circle
    EXPECT_EQ(Physics2D::OverlapPoint({9, 9}), nullptr);
    player.GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, -2.6f}), shield.GetComponent<Collider2D>());
}

TEST_F(Queries, OverlapCircle) {
    GameObject& enemy = Target("Enemy", {3, 0});
    // The enemy's near face is at 2.5, so the gap from x = 1 is 1.5: a radius of 1.4 misses and
    // 1.5 just touches, which counts.
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 1.4f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 1.5f), enemy.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 1.5f, 1 << 3), nullptr);
    // A negative radius does not cancel the query when its centre lies in the box.
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, -1), enemy.GetComponent<Collider2D>());
}

}  // namespace
}  // namespace physicstest
