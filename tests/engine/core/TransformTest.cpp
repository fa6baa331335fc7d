/*
 * Checks how a transform turns local position, rotation and scale into a world placement and back,
 * alone, under a parent and after changes. Results worked out by hand are compared within a
 * tolerance, while the tests about reused placements ask for equal values or equal float bits.
 * Those bit tests bring a second transform to the same state by another route, either a new root
 * given the same local values or a twin moved in world space. A read may leave behind a placement
 * that later calls reuse, so the order of changes and reads is part of what each case tests.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Engine.h"

using namespace engine;

namespace {

// Every test gets an engine of its own, so objects made in one test cannot act as parents or
// leftovers in another.
struct TransformTest : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
};

// The tolerance is absolute, which suits coordinates of a few units. From 128 upwards neighbouring
// floats already lie further apart than 1e-5, so larger values would need a wider one.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(TransformTest, WorldPlacementFollowsTheParent) {
    Transform& p = engine.CreateGameObject("p").transform();
    Transform& c = engine.CreateGameObject("c", &p).transform();
    p.SetLocalPosition({1, 2, 0});
    p.SetLocalRotation(90);
    p.SetLocalScale({2, 2, 1});
    c.SetLocalPosition({1, 0, -1});
    // Scale comes first, then rotation, then position: (1, 0) is doubled to (2, 0), turned by 90
    // degrees to (0, 2) and moved by (1, 2) to (1, 4). The z of -1 is not touched by the turn.
    ExpectNear(c.position(), {1, 4, -1});
    EXPECT_FLOAT_EQ(c.rotation(), 90);
    ExpectNear(Vector3(c.up()), {-1, 0, 0});
    c.SetPosition({0, 0, 0});
    // Setting a world position undoes the parent's steps in reverse order: (0, 0) less (1, 2) is
    // (-1, -2), turned by -90 degrees it is (-2, 1), and divided by the scale of 2 it is (-1,
    // 0.5).
    ExpectNear(c.localPosition(), {-1, 0.5f, 0});
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(TransformTest, SetParentKeepsOrDropsWorldPlacement) {
    Transform& p = engine.CreateGameObject("p").transform();
    p.SetLocalPosition({5, 0, 0});
    p.SetLocalRotation(45);
    Transform& c = engine.CreateGameObject("c").transform();
    c.SetLocalPosition({1, 1, 0});
    // With true the local values are rewritten so that the world placement stays: the local angle
    // has to become -45 to cancel the parent's 45.
    c.SetParent(&p, true);
    ExpectNear(c.position(), {1, 1, 0});
    EXPECT_NEAR(c.rotation(), 0, 1e-5f);
    c.SetParent(nullptr, false);
    c.SetParent(&p, false);
    EXPECT_NE(c.position(), Vector3(1, 1, 0));
}

TEST_F(TransformTest, TranslateRotateAroundAndUp) {
    Transform& t = engine.CreateGameObject("t").transform();
    t.SetRotation(90);
    t.Translate({0, 1, 0});  // along its own up, which now points to -x
    ExpectNear(t.position(), {-1, 0, 0});
    t.Translate({0, 1, 0}, Space::World);
    ExpectNear(t.position(), {-1, 1, 0});
    t.SetPosition({1, 0, 0});
    t.SetRotation(0);
    // The turn moves the object and also turns it: (1, 0) goes a quarter circle round the origin
    // to (0, 1), and the object's own angle grows by the same 90 degrees.
    t.RotateAround({0, 0, 0}, 90);
    ExpectNear(t.position(), {0, 1, 0});
    EXPECT_NEAR(t.rotation(), 90, 1e-5f);
    t.SetRotation(-30);
    // The angle comes back in the range from 0 to 360, so -30 reads as 330. Floats near 330 are
    // about 3e-5 apart, hence the wider tolerance.
    EXPECT_NEAR(t.eulerZ(), 330, 1e-4f);
    t.SetUp({1, 0});
    ExpectNear(Vector3(t.up()), {1, 0, 0});
}

// The direction reads give exactly the sine and cosine of the world angle, whatever the scale and
// whether the placement they may reuse is fresh or cached.
TEST_F(TransformTest, DirectionsAreTheWorldAngleAtAnyScale) {
    struct Case {
        float rotation;
        Vector3 scale;
        bool parented;
    };
    // The x scales are chosen so that the directions cannot be taken straight from the placed x
    // axis: 2 stretches it, -1 flips it and 0 leaves no direction in it at all.
    const Case cases[] = {
        {0, {1, 1, 1}, false},    {37.5f, {1, 1, 1}, false}, {-123, {1, 3, 1}, false}, {37.5f, {2, 1, 1}, false},
        {210, {-1, 1, 1}, false}, {60, {0, 1, 1}, false},    {37.5f, {1, 1, 1}, true},
    };
    Transform& p = engine.CreateGameObject("p").transform();
    p.SetLocalRotation(20);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rotation);
        Transform& t = engine.CreateGameObject("t", k.parented ? &p : nullptr).transform();
        t.SetLocalRotation(k.rotation);
        t.SetLocalScale(k.scale);
        for (int read = 0; read < 2; ++read) {
            // The expected values repeat the conversion to radians and the order of the products
            // in float. Another order could round differently in the last bit and fail the
            // equality below.
            float r = t.rotation() * Mathf::Deg2Rad;
            float cs = std::cos(r), sn = std::sin(r);
            EXPECT_EQ(t.up(), Vector2(-sn, cs));
            EXPECT_EQ(t.right(), Vector2(cs, sn));
            EXPECT_EQ(t.TransformDirection({2, 3}), Vector2(cs * 2 - sn * 3, sn * 2 + cs * 3));
        }
    }
}

// Every read of a root, bit for bit, after a history of changes and reads in between: what a fresh
// root with the same local values gives (a placement may reuse what its last one computed).
std::vector<std::uint32_t> PlacementBits(const Transform& t) {
    std::vector<std::uint32_t> bits;
    // Bits tell apart what == does not: 0.0f equals -0.0f, but their words differ. A NaN, which
    // never equals itself, would match here if its bits are the same.
    auto add = [&](float f) { bits.push_back(std::bit_cast<std::uint32_t>(f)); };
    // The point has no zero coordinate, so position, angle and every scale axis all have a part in
    // its result.
    for (Vector3 v : {t.position(), t.lossyScale(), t.TransformPoint({2, 3, 1})}) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    for (Vector2 v : {t.up(), t.right(), t.TransformDirection({2, 3})}) {
        add(v.x);
        add(v.y);
    }
    add(t.rotation());
    return bits;
}

TEST_F(TransformTest, ARootPlacedAgainIsPlacedAfresh) {
    Transform& parent = engine.CreateGameObject("parent").transform();
    parent.SetLocalScale({2, 1, 1});
    struct Case {
        const char* what;
        std::vector<std::function<void(Transform&)>> steps;  // each followed by a read
    };
    // Each case aims at one way to reuse too much. For the zero angles, -0.0f == 0.0f holds, yet
    // the sine of -0.0f is -0.0f, so a reuse decided by == would give zeros of the wrong sign. In
    // the last case nothing of the parent's x scale of 2 may remain once the object is a root.
    const Case cases[] = {
        {"moved at the same angle",
         {[](Transform& t) { t.SetLocalRotation(30); },
          [](Transform& t) {
              t.Translate({0, 1, 0});
          }}},
        {"turned", {[](Transform& t) { t.SetLocalRotation(30); }, [](Transform& t) { t.Rotate(15); }}},
        {"scaled in x and back",
         {[](Transform& t) { t.SetLocalRotation(30); },
          [](Transform& t) {
              t.SetLocalScale({2, 1, 1});
          },
          [](Transform& t) {
              t.SetLocalPosition({1, 0, 0});
          },
          [](Transform& t) {
              t.SetLocalScale({1, 1, 1});
          }}},
        {"zero angle of the other sign",
         {[](Transform& t) { t.SetLocalRotation(0); }, [](Transform& t) { t.SetLocalRotation(-0.0f); }}},
        {"last placed under a scaled parent",
         {[&](Transform& t) {
              t.SetParent(&parent, false);
              t.SetLocalRotation(30);
          },
          [](Transform& t) { t.SetParent(nullptr, false); }}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Transform& t = engine.CreateGameObject("t").transform();
        for (const auto& step : k.steps) {
            step(t);
            (void)PlacementBits(t);
        }
        // The new root takes over only the local values and has no earlier reads, so any differing
        // bit comes from the history of the other one.
        Transform& fresh = engine.CreateGameObject("fresh").transform();
        fresh.SetLocalPosition(t.localPosition());
        fresh.SetLocalRotation(t.localRotation());
        fresh.SetLocalScale(t.localScale());
        EXPECT_EQ(PlacementBits(t), PlacementBits(fresh));
    }
}

std::vector<std::uint32_t> PositionBits(const Transform& t) {
    std::vector<std::uint32_t> bits;
    // The local position is included because it is what a move changes and carries on: an error
    // there would add up over later moves.
    for (Vector3 v : {t.localPosition(), t.position()})
        for (float f : {v.x, v.y, v.z}) bits.push_back(std::bit_cast<std::uint32_t>(f));
    return bits;
}

// A move in self space is, bit for bit, the move in world space by the delta turned by the sine and
// cosine of the world angle, whether the placement it starts from is fresh, cached or stale, and
// after the angle or the scale changed between moves; and so are the directions read in between.
TEST_F(TransformTest, ASelfSpaceMoveIsTheDeltaTurnedByTheWorldAngle) {
    struct Case {
        const char* what;
        bool parented;
        float rotation;
        Vector3 scale;
        std::function<void(Transform&)> midway;  // applied to both after the second move
    };
    const auto nothing = [](Transform&) {};
    const Case cases[] = {
        {"root, unturned", false, 0, {1, 1, 1}, nothing},
        {"root, turned", false, 37.5f, {1, 1, 1}, nothing},
        {"root, negative zero angle", false, -0.0f, {1, 1, 1}, nothing},
        {"root, scaled in x", false, 37.5f, {2, 1, 1}, nothing},
        {"root, mirrored", false, 210, {-1, 1, 1}, nothing},
        {"root, scaled in y", false, -123, {1, 3, 1}, nothing},
        {"root, turned between moves", false, 37.5f, {1, 1, 1}, [](Transform& t) { t.Rotate(15); }},
        {"root, back to x scale 1 between moves",
         false,
         37.5f,
         {2, 1, 1},
         [](Transform& t) {
             t.SetLocalScale({1, 1, 1});
         }},
        {"root, to x scale 2 between moves",
         false,
         37.5f,
         {1, 1, 1},
         [](Transform& t) {
             t.SetLocalScale({2, 1, 1});
         }},
        {"root, placed elsewhere between moves",
         false,
         37.5f,
         {1, 1, 1},
         [](Transform& t) {
             t.SetLocalPosition({-4, 2, 1});
         }},
        {"child", true, 37.5f, {1, 1, 1}, nothing},
        {"child, scaled and turned between moves", true, -60, {1, 2, 1}, [](Transform& t) { t.Rotate(-5); }},
    };
    Transform& parent = engine.CreateGameObject("parent").transform();
    parent.SetLocalPosition({3, -1, 0.5f});
    parent.SetLocalRotation(20);
    parent.SetLocalScale({2, 0.5f, 1});
    // Neither 0.3 nor 1.7 has an exact float form, so a different order of operations is likely to
    // show in the last bits. The z part shows that depth is carried over without being turned.
    const Vector3 delta{0.3f, 1.7f, 0.25f};
    for (const Case& k : cases) {
        for (bool readBetween : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (readBetween ? ", read between moves" : ""));
            Transform* pair[2];
            // Both objects start from identical local values, and under the same parent if there
            // is one, so from here on they differ only in the space their moves are given in.
            for (Transform*& t : pair) {
                t = &engine.CreateGameObject("t", k.parented ? &parent : nullptr).transform();
                t->SetLocalPosition({1.25f, -2.5f, 0});
                t->SetLocalRotation(k.rotation);
                t->SetLocalScale(k.scale);
            }
            Transform& self = *pair[0];
            Transform& world = *pair[1];
            for (int move = 0; move < 4; ++move) {
                // The change falls between the second and third move, so two moves run before it
                // and two after it.
                if (move == 2) {
                    k.midway(self);
                    k.midway(world);
                }
                self.Translate(delta, Space::Self);
                // The angle is read anew for each move, after the midway change, because that
                // change may have turned the object. Only the twin is read here, which leaves the
                // state of the self-space object as its last move left it.
                float r = world.rotation() * Mathf::Deg2Rad;
                float cs = std::cos(r), sn = std::sin(r);
                world.Translate({cs * delta.x - sn * delta.y, sn * delta.x + cs * delta.y, delta.z}, Space::World);
                // Without these reads the self-space object goes through all four moves with no
                // test read in between, so each move has to cope with whatever the previous one
                // left.
                if (readBetween) {
                    // The directions first, while the placement is stale; then the reads that place.
                    float rs = self.rotation() * Mathf::Deg2Rad;
                    EXPECT_EQ(self.up(), Vector2(-std::sin(rs), std::cos(rs)));
                    EXPECT_EQ(self.right(), Vector2(std::cos(rs), std::sin(rs)));
                    EXPECT_EQ(PositionBits(self), PositionBits(world));
                    EXPECT_EQ(PlacementBits(self), PlacementBits(world));
                }
            }
            EXPECT_EQ(PositionBits(self), PositionBits(world));
        }
    }
}

TEST_F(TransformTest, VersionMovesWhenAnAncestorMoves) {
    Transform& p = engine.CreateGameObject("p").transform();
    Transform& c = engine.CreateGameObject("c", &p).transform();
    (void)c.position();
    // The position read before this brings the child up to date. After the parent moves, the
    // version is asked for before the position, so the change must show without a placement read
    // to trigger it.
    auto v = c.version();
    p.SetLocalPosition({1, 0, 0});
    EXPECT_NE(c.version(), v);
    ExpectNear(c.position(), {1, 0, 0});
}

}  // namespace
