/*
 * Checks how a Rigidbody2D moves and how its fields are read from scene files. The Bodies tests
 * set fields on a body, tick the engine by one fixed step at a time and compare the body and its
 * transform with values computed beside it. Many comparisons are exact, so the expected arithmetic
 * must keep the same order of float operations as the step. The BodyData tests write JSON scenes
 * to a temporary folder and load them with an engine of their own.
 */
#include "PhysicsFixture.h"
#include "TempAssets.h"

namespace physicstest {
namespace {

constexpr float kDt = 0.02f;

struct Bodies : PhysicsTest {
    Rigidbody2D& Body(const std::string& name, Vector2 pos = {0, 0}) {
        return Object(name, pos).AddComponent<Rigidbody2D>();
    }
    static Vector2 Pos(const Rigidbody2D& b) { return b.transform().position().xy(); }
};

// The expected values are worked out here step by step in floats, the way the step does it.
TEST_F(Bodies, GravityFollowsSemiImplicitEulerInFloats) {
    // The negative scale makes the body rise, so the sign of the scale is covered too.
    for (float scale : {1.0f, 0.25f, -0.1f}) {
        SCOPED_TRACE(scale);
        Rigidbody2D& b = Body("Falling", {0, 3});
        b.gravityScale = scale;
        float vy = 0, y = 3;
        for (int i = 0; i < 50; ++i) {
            engine.Tick(kDt);
            // Velocity is updated first and the position uses the new value. At scale 1 the first
            // step gives vy = -9.81 * 0.02 = -0.1962 and y = 3 - 0.003924 = 2.996076. The zero
            // term is force over mass.
            vy = vy + (-9.81f * scale + 0.0f / 1.0f) * kDt;
            y = y + vy * kDt;
            ASSERT_EQ(b.velocity->y, vy) << "step " << i;
            ASSERT_EQ(Pos(b).y, y) << "step " << i;
            ASSERT_EQ(Pos(b).x, 0.0f);
        }
        Destroy(b.gameObject());
    }
}

TEST_F(Bodies, ImpulseChangesVelocityAtOnceForceActsForOneStep) {
    Rigidbody2D& b = Body("Crystal");
    b.gravityScale = 0;
    b.mass = 2;
    // Divided by the mass of 2, this adds (1, 1.5) to the velocity without waiting for a tick.
    b.AddForce({2, 3}, ForceMode2D::Impulse);
    EXPECT_EQ(b.velocity, (Vector2{1, 1.5f}));
    engine.Tick(kDt);
    float x = 0 + 1.0f * kDt, y = 0 + 1.5f * kDt;
    EXPECT_EQ(Pos(b), (Vector2{x, y}));

    b.AddForce({4, 0});
    EXPECT_EQ(b.velocity, (Vector2{1, 1.5f}));  // a force waits for the step
    engine.Tick(kDt);
    // Gravity adds nothing at scale 0; the force adds 4 / 2 * 0.02 = 0.04, so vx becomes 1.04. The
    // next tick must leave it there, as a force lasts one step.
    float vx = 1.0f + (0.0f * 0.0f + 4.0f / 2.0f) * kDt;
    x = x + vx * kDt;
    y = y + 1.5f * kDt;
    EXPECT_EQ(b.velocity->x, vx);
    EXPECT_EQ(Pos(b), (Vector2{x, y}));
    engine.Tick(kDt);
    EXPECT_EQ(b.velocity->x, vx);  // used up
}

TEST_F(Bodies, DragSlowsByOneOverOnePlusDtDrag) {
    Rigidbody2D& b = Body("Dragged");
    b.gravityScale = 0;
    b.drag = 3;
    b.velocity = {5, 0};
    float v = 5, x = 0;
    for (int i = 0; i < 10; ++i) {
        engine.Tick(kDt);
        // The factor is 1 / 1.06, about 0.943, and is applied before the move: the first step
        // slows 5 to about 4.717.
        v = v * (1.0f / (1.0f + kDt * 3.0f));
        x = x + v * kDt;
    }
    EXPECT_EQ(b.velocity->x, v);
    EXPECT_EQ(Pos(b).x, x);
}

TEST_F(Bodies, BodyTypesAndConstraints) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        RigidbodyConstraints2D constraints;
        // What one step should change, given the same starting velocity and spin in each case.
        // falls means that gravity took part.
        bool movesX, movesY, turns, falls;
    };
    const Case cases[] = {
        {"dynamic", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::None, true, true, true, true},
        {"kinematic", RigidbodyType2D::Kinematic, RigidbodyConstraints2D::None, true, true, true, false},
        {"static", RigidbodyType2D::Static, RigidbodyConstraints2D::None, false, false, false, false},
        {"frozen x", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezePositionX, false, true, true, true},
        {"frozen y", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezePositionY, true, false, true, false},
        {"frozen turn", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezeRotation, true, true, false, true},
        {"frozen all", RigidbodyType2D::Kinematic, RigidbodyConstraints2D::FreezeAll, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody2D& b = Body(c.name, {1, 1});
        b.bodyType = c.type;
        b.constraints = c.constraints;
        b.velocity = {2, 1};
        b.angularVelocity = 90;
        engine.Tick(kDt);
        Vector2 p = Pos(b);
        // The body starts at (1, 1), so a coordinate that differs from 1 has moved.
        EXPECT_EQ(p.x != 1, c.movesX);
        EXPECT_EQ(p.y != 1, c.movesY);
        EXPECT_EQ(b.transform().rotation() != 0, c.turns);
        // Velocity alone would lift y to 1.02; with gravity it reaches about 1.016. A body frozen
        // at y = 1 would also be below 1.02 and look as if it fell, so it is left out.
        if (c.movesY) {
            EXPECT_EQ(p.y < 1 + 1.0f * kDt, c.falls);
        }
        if (c.turns) {
            EXPECT_EQ(b.transform().rotation(), 90.0f * kDt);
        }
        Destroy(b.gameObject());
    }
}

TEST_F(Bodies, ForcesOnlyMoveDynamicBodies) {
    Rigidbody2D& b = Body("Kinematic");
    b.bodyType = RigidbodyType2D::Kinematic;
    // A kinematic body ignores both kinds of force: the impulse does not touch its velocity and
    // the force is not applied in the step.
    b.AddForce({1, 1}, ForceMode2D::Impulse);
    b.AddForce({100, 0});
    engine.Tick(kDt);
    EXPECT_EQ(b.velocity, (Vector2{0, 0}));
    EXPECT_EQ(Pos(b), (Vector2{0, 0}));
}

TEST_F(Bodies, MassBelowTheMinimumStaysFinite) {
    // Zero, negative and NaN masses are all taken as 0.0001, so an impulse of 1 gives a speed of
    // about 10000 rather than infinity or NaN.
    for (float m : {0.0f, -1.0f, std::nanf("")}) {
        Rigidbody2D& b = Body("Weightless");
        b.mass = m;
        b.AddForce({1, 0}, ForceMode2D::Impulse);
        EXPECT_EQ(b.velocity->x, 1.0f / 0.0001f);
        Destroy(b.gameObject());
    }
}

// The transform is the truth: moving it moves the body, which carries on from there.
TEST_F(Bodies, CodeThatMovesTheTransformMovesTheBody) {
    Rigidbody2D& b = Body("Shot");
    b.bodyType = RigidbodyType2D::Kinematic;
    b.velocity = {0, 10};
    engine.Tick(kDt);
    EXPECT_EQ(Pos(b), (Vector2{0, 10 * kDt}));
    b.transform().SetPosition({-2, -5, 7});
    // The body reports the new place before a step has run; the next step then adds 0.2 to y from
    // there.
    EXPECT_EQ(b.position(), (Vector2{-2, -5}));
    engine.Tick(kDt);
    EXPECT_EQ(b.transform().position(), (Vector3{-2, -5 + 10 * kDt, 7}));  // z is kept
    // The body's own setters write through to the transform at once and leave its z of 7 alone.
    b.SetPosition({3, 3});
    b.SetRotation(30);
    EXPECT_EQ(b.transform().position(), (Vector3{3, 3, 7}));
    EXPECT_EQ(b.rotation(), 30.0f);
    engine.Tick(kDt);
    EXPECT_EQ(b.position(), (Vector2{3, 3 + 10 * kDt}));
    EXPECT_EQ(b.rotation(), 30.0f);
}

// Pooled shots: a kinematic body at rest that game code moves and turns, then sets going.
TEST_F(Bodies, KinematicBodyAtRestFollowsCodeThatMovesItAndSetsOffFromThere) {
    Rigidbody2D& b = Body("Shot");
    b.bodyType = RigidbodyType2D::Kinematic;
    b.velocity = {0, 10};
    engine.Tick(kDt);
    b.velocity = {};
    for (Vector2 p : {Vector2{1, 2}, Vector2{-1, 4}}) {
        b.transform().SetPosition({p.x, p.y, 0});
        b.transform().SetRotation(p.x * 45);
        // With no velocity the step must leave the pose set by code, not put back the one it last
        // computed. The angles tried are 45 and then -45 degrees.
        engine.Tick(kDt);
        EXPECT_EQ(b.position(), p);
        EXPECT_EQ(b.rotation(), p.x * 45);
        EXPECT_EQ(Pos(b), p);
    }
    // The first moving step starts from the last pose set, (-1, 4), and ends at y = 4.2.
    b.velocity = {0, 10};
    engine.Tick(kDt);
    EXPECT_EQ(b.position(), (Vector2{-1, 4 + 10 * kDt}));
    EXPECT_EQ(Pos(b), (Vector2{-1, 4 + 10 * kDt}));
    b.velocity = {};
    b.transform().SetPosition({5, 5, 0});
    engine.Tick(kDt);
    // Spin alone must also wake a resting body from its current pose: -45 + 100 * 0.02 = -43
    // degrees, with the position still (5, 5).
    b.angularVelocity = 100;
    engine.Tick(kDt);
    EXPECT_EQ(b.rotation(), -45 + 100 * kDt);
    EXPECT_EQ(b.transform().rotation(), -45 + 100 * kDt);
    EXPECT_EQ(Pos(b), (Vector2{5, 5}));
}

TEST_F(Bodies, ChildBodyMovesInWorldSpace) {
    GameObject& parent = Object("Pool", {10, 0});
    // The turned parent tells world from local motion: five steps at speed 10 add 1 to world y,
    // whereas a velocity taken in the parent's axes would move the shot along world x. Going
    // through the parent's rotation rounds, hence the tolerance.
    parent.transform().SetRotation(90);
    GameObject& shot = Object("Shot", {10, 1}, &parent.transform());
    Rigidbody2D& b = shot.AddComponent<Rigidbody2D>();
    b.gravityScale = 0;
    b.velocity = {0, 10};
    for (int i = 0; i < 5; ++i) engine.Tick(kDt);
    EXPECT_NEAR(shot.transform().position().x, 10, 1e-5f);
    EXPECT_NEAR(shot.transform().position().y, 2, 1e-5f);
}

TEST_F(Bodies, DisabledOrInactiveBodiesStandStill) {
    Rigidbody2D& b = Body("Idle", {0, 0});
    b.SetEnabled(false);
    engine.Tick(kDt);
    EXPECT_EQ(Pos(b), (Vector2{0, 0}));
    b.SetEnabled(true);
    b.gameObject().SetActive(false);
    engine.Tick(kDt);
    EXPECT_EQ(Pos(b), (Vector2{0, 0}));
    // Gravity pulls it down once it is active again, which shows that the two earlier ticks stood
    // still because of the switches.
    b.gameObject().SetActive(true);
    engine.Tick(kDt);
    EXPECT_LT(Pos(b).y, 0.0f);
}

struct BodyData : ::testing::Test {
    TempAssets assets;
    Journal journal;
};

TEST_F(BodyData, TemplatesSetEveryDesignerField) {
    assets.Write("scenes/crystals.json", R"({"objects": [{"name": "Crystal", "position": [1, 2, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 2, "drag": 1,
         "velocity": [1, 2], "angularVelocity": 45, "constraints": ["FreezePositionX", "FreezeRotation"]},
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true, "offset": [0.1, 0]},
        {"type": "BoxCollider2D", "size": [2, 1], "enabled": false}]},
      {"name": "Rock", "components": [{"type": "Rigidbody2D", "bodyType": 2, "constraints": 7}]}]})");
    // The engine reads its scenes from the temporary folder, and the physics types must be
    // registered before a scene that names them is loaded.
    Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
    RegisterPhysicsTypes(e.registry());
    e.LoadSceneNow("crystals");
    GameObject* go = e.Find("Crystal");
    ASSERT_NE(go, nullptr);
    auto* rb = go->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->gravityScale, 0.5f);
    EXPECT_EQ(rb->mass, 2.0f);
    EXPECT_EQ(rb->drag, 1.0f);
    EXPECT_EQ(rb->velocity, (Vector2{1, 2}));
    EXPECT_EQ(rb->angularVelocity, 45.0f);
    // A list of names is combined into one set of flags. Rock covers the numeric forms: 2 is
    // Static and 7 is FreezeAll.
    EXPECT_EQ(rb->constraints, RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    auto* circle = go->GetComponent<CircleCollider2D>();
    EXPECT_EQ(circle->radius, 0.3f);
    EXPECT_TRUE(circle->isTrigger);
    EXPECT_EQ(circle->offset, (Vector2{0.1f, 0}));
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    EXPECT_FALSE(go->GetComponent<BoxCollider2D>()->IsEnabled());
    auto* rock = e.Find("Rock")->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rock->bodyType, RigidbodyType2D::Static);
    EXPECT_EQ(rock->constraints, RigidbodyConstraints2D::FreezeAll);
    // The circle's centre is (1.1, 2) and its radius 0.3, so the point lies 0.2 inside its reach.
    // The disabled box would cover it too but must not answer. No tick has run: loaded colliders
    // can be queried right away.
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 2.2f}), circle);
}

TEST_F(BodyData, BadValuesFailTheLoadWithFileAndPath) {
    struct Case {
        const char* component;
        // The place the error must name, with array elements by index: "Glue" is the second
        // constraint, so its path ends in /1. An unknown key such as "diameter" is an error as
        // well.
        const char* path;
    };
    const Case cases[] = {
        {R"({"type": "Rigidbody2D", "bodyType": "Floaty"})", "/objects/0/components/0/bodyType"},
        {R"({"type": "Rigidbody2D", "bodyType": 3})", "/objects/0/components/0/bodyType"},
        {R"({"type": "Rigidbody2D", "constraints": ["FreezeRotation", "Glue"]})",
         "/objects/0/components/0/constraints/1"},
        {R"({"type": "Rigidbody2D", "constraints": 8})", "/objects/0/components/0/constraints"},
        {R"({"type": "Rigidbody2D", "mass": "heavy"})", "/objects/0/components/0/mass"},
        {R"({"type": "BoxCollider2D", "size": [1]})", "/objects/0/components/0/size"},
        {R"({"type": "CircleCollider2D", "diameter": 1})", "/objects/0/components/0/diameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        assets.Write("scenes/bad.json",
                     std::string(R"({"objects": [{"name": "X", "components": [)") + c.component + "]}]}");
        Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
        RegisterPhysicsTypes(e.registry());
        try {
            e.LoadSceneNow("bad");
            // Reached when the load did not throw, which fails the case.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& err) {
            EXPECT_NE(std::string(err.what()).find("bad.json: " + std::string(c.path)), std::string::npos)
                << err.what();
        }
        // A failed load must not leave a half-built object behind.
        EXPECT_EQ(e.Find("X"), nullptr);
    }
}

}  // namespace
}  // namespace physicstest
