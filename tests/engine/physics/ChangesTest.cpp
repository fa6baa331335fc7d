/*
 * Checks that a change made by game code to a collider, transform or body takes effect in the very
 * next step, even after several steps without one. Shot builds a box on the chosen carrier, Settle
 * runs steps that must report nothing, then a test makes one change and compares the next Step's
 * report or the new pose. In the reports + is an enter, = a stay, - an exit and * a solid
 * collision, with the listener on the left. The table tests destroy their objects and step once
 * more, so that a case does not meet the leftovers of the one before.
 */
#include <functional>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

constexpr float kDt = 0.02f;

// Colliders and bodies that have kept still or kept moving for some steps, then changed by game
// code: a change counts from the next step, as it does before the first.
struct Changes : PhysicsTest {
    enum class Carrier { None, Static, Kinematic, Dynamic };
    // A recorded box on `carrier`, moving up slowly unless it has no body or a static one.
    BoxCollider2D& Shot(Carrier carrier, Vector2 pos = {0, 0}) {
        GameObject& go = BoxAt("Shot", pos);
        if (carrier != Carrier::None) {
            auto& b = go.AddComponent<Rigidbody2D>();
            b.gravityScale = 0;
            if (carrier == Carrier::Static) b.bodyType = RigidbodyType2D::Static;
            if (carrier == Carrier::Kinematic) b.bodyType = RigidbodyType2D::Kinematic;
            // Moves 0.01 per step, so the carrier is in motion while settling but drifts just 0.06
            // in six steps.
            if (carrier != Carrier::Static) b.velocity = {0, 0.5f};
        }
        return *go.GetComponent<BoxCollider2D>();
    }
    void Settle(int steps = 6) {
        // A failed ASSERT leaves this helper but not the test that called it.
        for (int i = 0; i < steps; ++i) ASSERT_EQ(Step(), "");
    }
};

TEST_F(Changes, ColliderFieldsSetAfterSettlingMeetFromTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider2D& shot, CircleCollider2D& target)> change;
    };
    const Case cases[] = {
        {"offset",
         [](BoxCollider2D& s, CircleCollider2D&) {
             // Each change closes the gap to the target at x = 3: the offset puts the box on it, a
             // width of 6 reaches x = 3, and a radius of 2.6 brings the circle back to x = 0.4.
             s.offset = {3, 0};
         }},
        {"size",
         [](BoxCollider2D& s, CircleCollider2D&) {
             s.size = {6, 1};
         }},
        {"radius", [](BoxCollider2D&, CircleCollider2D& t) { t.radius = 2.6f; }},
    };
    for (const Case& c : cases)
        for (Carrier carrier : {Carrier::None, Carrier::Static, Carrier::Kinematic, Carrier::Dynamic}) {
            SCOPED_TRACE(testing::Message() << c.name << " on carrier " << int(carrier));
            BoxCollider2D& shot = Shot(carrier);
            GameObject& target = CircleAt("Target", {3, 0});
            Settle();
            c.change(shot, *target.GetComponent<CircleCollider2D>());
            EXPECT_EQ(Step(), "Shot+Target Target+Shot");
            // The second step must report a stay, so the change is not taken for a new contact
            // again.
            EXPECT_EQ(Step(), "Shot=Target Target=Shot");
            Destroy(shot.gameObject());
            Destroy(target);
            Step();
        }
}

TEST_F(Changes, ATriggerMadeSolidAfterSettlingEndsItsContactAndCollides) {
    for (Carrier carrier : {Carrier::None, Carrier::Kinematic, Carrier::Dynamic}) {
        SCOPED_TRACE(int(carrier));
        BoxCollider2D& shot = Shot(carrier);
        // One trigger is enough to make the pair a trigger contact. Once the target turns solid
        // too, the same step ends that contact and reports a collision.
        shot.isTrigger = false;
        GameObject& target = BoxAt("Target", {0.5f, 0});
        EXPECT_EQ(Step(), "Shot+Target Target+Shot");
        for (int i = 0; i < 5; ++i) ASSERT_EQ(Step(), "Shot=Target Target=Shot");
        target.GetComponent<BoxCollider2D>()->isTrigger = false;
        EXPECT_EQ(Step(), "Shot-Target Target-Shot Shot*Target Target*Shot");
        Destroy(shot.gameObject());
        Destroy(target);
        Step();
    }
}

TEST_F(Changes, ASettledColliderMovedTurnedScaledOrReparentedByCodeMeetsFromTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Transform& shot, Transform& holder)> change;
    };
    const Case cases[] = {
        {"moved",
         [](Transform& s, Transform&) {
             // The move lands on the target. The other changes reach x = 3 from the origin:
             // turned, the box extends 3 along x; scaled, its width is 0.2 * 30 = 6; reparented
             // with false, it keeps its local place and so jumps to the holder.
             s.SetPosition({3, 0, 0});
         }},
        {"turned", [](Transform& s, Transform&) { s.SetRotation(90); }},  // the 0.2 x 6 box lies along x
        {"scaled",
         [](Transform& s, Transform&) {
             s.SetLocalScale({30, 1, 1});
         }},
        {"reparented", [](Transform& s, Transform& h) { s.SetParent(&h, false); }},
    };
    for (const Case& c : cases)
        for (Carrier carrier : {Carrier::None, Carrier::Static, Carrier::Kinematic, Carrier::Dynamic}) {
            SCOPED_TRACE(testing::Message() << c.name << " on carrier " << int(carrier));
            BoxCollider2D& shot = Shot(carrier);
            // Only 0.1 to either side of its centre, so the box does not touch the target while it
            // settles.
            shot.size = {0.2f, 6};
            GameObject& holder = Object("Holder", {3, 0});
            GameObject& target = CircleAt("Target", {3, 0});
            Settle();
            c.change(shot.transform(), holder.transform());
            EXPECT_EQ(Step(), "Shot+Target Target+Shot");
            Destroy(shot.gameObject());
            Destroy(holder);
            Destroy(target);
            Step();
        }
}

// The expected values are worked out in floats the way a step does: v += a dt (with the drag's
// factor), p += v dt.
TEST_F(Changes, BodyFieldsSetAfterSettlingMoveFromTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody2D&)> change;
        Vector2 velocity;  // after the step, from (0, 0.5)
        float turn;        // degrees turned in the step
    };
    // Read from the engine's setting, so the expected values follow the gravity in use.
    const float g = Physics2D::gravity.y;
    const Case cases[] = {
        {"velocity",
         [](Rigidbody2D& b) {
             // The rows give the velocity after the step. Drag of 3 turns 0.5 into 0.5 / 1.06,
             // about 0.472; freezing y clears that velocity; a static body keeps its velocity but
             // stays put.
             b.velocity = {2, 0};
         },
         {2, 0},
         0},
        {"gravityScale", [](Rigidbody2D& b) { b.gravityScale = 2; }, {0, 0.5f + (g * 2) * kDt}, 0},
        {"drag", [](Rigidbody2D& b) { b.drag = 3; }, {0, (0.5f + (g * 0) * kDt) * (1.0f / (1.0f + kDt * 3))}, 0},
        {"constraints", [](Rigidbody2D& b) { b.constraints = RigidbodyConstraints2D::FreezePositionY; }, {0, 0}, 0},
        {"angularVelocity", [](Rigidbody2D& b) { b.angularVelocity = 90; }, {0, 0.5f}, 90 * kDt},
        {"bodyType", [](Rigidbody2D& b) { b.bodyType = RigidbodyType2D::Static; }, {0, 0.5f}, 0},
        {"force",
         [](Rigidbody2D& b) {
             // 4 / 2 * 0.02 adds 0.04 to x, so the mass set just before must count in the same
             // step.
             b.mass = 2;
             b.AddForce({4, 0});
         },
         {0 + (0 + 4.0f / 2) * kDt, 0.5f},
         0},
        {"impulse",
         [](Rigidbody2D& b) {
             b.AddForce({1, 0}, ForceMode2D::Impulse);
         },
         {1, 0.5f},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider2D& shot = Shot(Carrier::Dynamic);
        auto& body = *shot.GetComponent<Rigidbody2D>();
        Settle();
        // Taken after settling, as the body has drifted by then and one step's motion is to be
        // measured.
        Vector2 before = shot.transform().position().xy();
        float turned = shot.transform().rotation();
        c.change(body);
        Step();
        bool moves = body.bodyType != RigidbodyType2D::Static;
        Vector2 expected = moves ? before + c.velocity * kDt : before;
        EXPECT_EQ(body.velocity, c.velocity);
        EXPECT_EQ(shot.transform().position().xy(), expected);
        EXPECT_EQ(shot.transform().rotation(), turned + c.turn);
        // The shape went with it: a probe at the box's new centre finds it.
        EXPECT_EQ(Physics2D::OverlapPoint(expected), &shot);
        Destroy(shot.gameObject());
        Step();
    }
}

TEST_F(Changes, ASettledColliderOrBodyDestroyedEndsOrStopsInTheSameFrame) {
    // Destroying the collider ends the contact for both objects, whose recorders live on.
    // Destroying the body just stops the motion.
    for (bool body : {false, true}) {
        SCOPED_TRACE(body ? "its body destroyed" : "the collider destroyed");
        BoxCollider2D& shot = Shot(Carrier::Kinematic);
        GameObject& shotObject = shot.gameObject();
        GameObject& target = BoxAt("Target", {0, 0.25f});
        EXPECT_EQ(Step(), "Shot+Target Target+Shot");
        for (int i = 0; i < 5; ++i) ASSERT_EQ(Step(), "Shot=Target Target=Shot");
        // Compared after two steps, since a body that still moved the box would shift it by 0.01
        // in each.
        Vector2 at = shotObject.transform().position().xy();
        if (body) {
            Destroy(*shot.GetComponent<Rigidbody2D>());
            // Without its body it stays where it is, still touching.
            EXPECT_EQ(Step(), "Shot=Target Target=Shot");
            EXPECT_EQ(shotObject.transform().position().xy(), at);
            EXPECT_EQ(Step(), "Shot=Target Target=Shot");
            EXPECT_EQ(shotObject.transform().position().xy(), at);
        } else {
            Destroy(shot);
            EXPECT_EQ(Step(), "Shot-Target Target-Shot");
            EXPECT_EQ(Step(), "");
        }
        Destroy(shotObject);
        Destroy(target);
        Step();
    }
}

}  // namespace
}  // namespace physicstest
