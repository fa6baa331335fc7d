#include <gtest/gtest.h>

#include "engine/time/Engine.h"

using namespace engine;

namespace {

struct TransformTest : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
};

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
    ExpectNear(c.position(), {1, 4, -1});
    EXPECT_FLOAT_EQ(c.rotation(), 90);
    ExpectNear(Vector3(c.up()), {-1, 0, 0});
    c.SetPosition({0, 0, 0});
    ExpectNear(c.localPosition(), {-1, 0.5f, 0});
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(TransformTest, SetParentKeepsOrDropsWorldPlacement) {
    Transform& p = engine.CreateGameObject("p").transform();
    p.SetLocalPosition({5, 0, 0});
    p.SetLocalRotation(45);
    Transform& c = engine.CreateGameObject("c").transform();
    c.SetLocalPosition({1, 1, 0});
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
    t.RotateAround({0, 0, 0}, 90);
    ExpectNear(t.position(), {0, 1, 0});
    EXPECT_NEAR(t.rotation(), 90, 1e-5f);
    t.SetRotation(-30);
    EXPECT_NEAR(t.eulerZ(), 330, 1e-4f);
    t.SetUp({1, 0});
    ExpectNear(Vector3(t.up()), {1, 0, 0});
}

TEST_F(TransformTest, VersionMovesWhenAnAncestorMoves) {
    Transform& p = engine.CreateGameObject("p").transform();
    Transform& c = engine.CreateGameObject("c", &p).transform();
    (void)c.position();
    auto v = c.version();
    p.SetLocalPosition({1, 0, 0});
    EXPECT_NE(c.version(), v);
    ExpectNear(c.position(), {1, 0, 0});
}

}  // namespace
