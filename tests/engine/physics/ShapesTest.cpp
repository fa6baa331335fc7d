/*
 * Checks that the shapes used for contacts and queries follow position, rotation, scale, parent
 * and offset. The box and circle cases run as one table, in which each row places A and B, steps
 * once and compares the journal, then asks OverlapCircle the same question. The tests below it
 * cover turned boxes, bounds, changed sizes and non-finite places. Most cases sit just inside or
 * just outside the limit, so a small geometric error flips the result.
 */
#include "PhysicsFixture.h"

namespace physicstest {
namespace {

// The defaults mean no turn, no scaling and no parent, so a table row can stop early: {{}, 45} is
// an object at the origin turned 45 degrees. The position is in world space, while rot and scale
// are local.
struct Placement {
    Vector2 pos{};
    float rot = 0;
    Vector3 scale{1, 1, 1};
    float parentRot = 0;
    Vector3 parentScale{1, 1, 1};
};

struct BoxCircleCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Placement box;
    Vector2 size;
    Vector2 offset;
    Placement circle;
    float radius;
    bool overlap;
};

struct BoxAgainstCircle : PhysicsTest, ::testing::WithParamInterface<BoxCircleCase> {
    GameObject& Place(const std::string& name, const Placement& p) {
        Transform* parent = nullptr;
        // A parent is made only when the row asks for one, which keeps the plain rows free of a
        // hierarchy.
        if (p.parentRot != 0 || !(p.parentScale == Vector3{1, 1, 1})) {
            GameObject& holder = Object(name + "Parent", {0, 0});
            holder.transform().SetRotation(p.parentRot);
            holder.transform().SetLocalScale(p.parentScale);
            parent = &holder.transform();
        }
        GameObject& go = Object(name, {0, 0}, parent);
        // World space, whatever the parent's scale: in ParentScalesCircle the circle stays at x =
        // 1.2 instead of moving out to 3.6.
        go.transform().SetPosition({p.pos.x, p.pos.y, 0});
        go.transform().SetLocalRotation(p.rot);
        go.transform().SetLocalScale(p.scale);
        Record(go);
        return go;
    }
};

TEST_P(BoxAgainstCircle, OverlapFollowsTurnScaleAndOffset) {
    const BoxCircleCase& c = GetParam();
    GameObject& a = Place("A", c.box);
    Box(a, c.size).offset = c.offset;
    GameObject& b = Place("B", c.circle);
    Circle(b, c.radius);
    // Both objects carry a Recorder, so one contact gives two entries, A's first.
    EXPECT_EQ(Step(), c.overlap ? "A+B B+A" : "");
    // The queries agree with the contacts.
    EXPECT_EQ(
        Physics2D::OverlapCircle(b.GetComponent<Collider2D>()->worldShape().center,
                                 b.GetComponent<Collider2D>()->worldShape().radius) == a.GetComponent<Collider2D>(),
        c.overlap);
}

// Some rows worked out: the corner rows are 0.283 and 0.240 from the corner (0.5, 0.5), either
// side of the radius 0.25. The turned corner reaches 0.707, and 0.707 + 0.25 passes 0.9. In
// OffsetScales a scale of 2 moves the centre to 2 and the edge to 3, past the circle's near side
// at 2.95. A circle takes the larger of its x and y scales without sign: 4 makes 0.25 into 1, and
// -2 makes it 0.5.
INSTANTIATE_TEST_SUITE_P(
    Physics, BoxAgainstCircle,
    ::testing::Values(
        BoxCircleCase{"TouchingCounts", {}, {1, 1}, {}, {{0.75f, 0}}, 0.25f, true},
        BoxCircleCase{"JustApart", {}, {1, 1}, {}, {{0.76f, 0}}, 0.25f, false},
        BoxCircleCase{"NearCornerButApart", {}, {1, 1}, {}, {{0.7f, 0.7f}}, 0.25f, false},
        BoxCircleCase{"NearCornerReaches", {}, {1, 1}, {}, {{0.67f, 0.67f}}, 0.25f, true},
        BoxCircleCase{"InsideReaches", {}, {1, 1}, {}, {{-0.2f, 0.1f}}, 0.05f, true},
        BoxCircleCase{"BelowTheMiddleApart", {}, {1, 1}, {}, {{-0.1f, -0.76f}}, 0.25f, false},
        BoxCircleCase{"TurnedCornerReaches", {{}, 45}, {1, 1}, {}, {{0.9f, 0}}, 0.25f, true},
        BoxCircleCase{"TurnedLongBoxStandsUp", {{}, 90}, {2, 0.2f}, {}, {{0, 0.95f}}, 0.1f, true},
        BoxCircleCase{"TurnedLongBoxNoLongerLies", {{}, 90}, {2, 0.2f}, {}, {{0.95f, 0}}, 0.1f, false},
        BoxCircleCase{"ScaledBoxReaches", {{}, 0, {3, 1, 1}}, {1, 1}, {}, {{1.6f, 0}}, 0.15f, true},
        BoxCircleCase{"MirroredBoxReaches", {{}, 0, {-3, 1, 1}}, {1, 1}, {}, {{1.6f, 0}}, 0.15f, true},
        BoxCircleCase{"OffsetTurnsWithObject", {{}, 90}, {1, 1}, {1, 0}, {{0, 1.4f}}, 0.1f, true},
        BoxCircleCase{"OffsetLeavesOldPlace", {{}, 90}, {1, 1}, {1, 0}, {{1, 0}}, 0.1f, false},
        BoxCircleCase{"OffsetScales", {{}, 0, {2, 1, 1}}, {1, 1}, {1, 0}, {{3.05f, 0}}, 0.1f, true},
        BoxCircleCase{"CircleTakesLargerScale", {}, {1, 1}, {}, {{1.4f, 0}, 0, {1, 4, 1}}, 0.25f, true},
        BoxCircleCase{"CircleTakesMirroredScale", {}, {1, 1}, {}, {{0.95f, 0}, 0, {-2, 1, 1}}, 0.25f, true},
        BoxCircleCase{"CircleUnscaledApart", {}, {1, 1}, {}, {{1.4f, 0}}, 0.25f, false},
        BoxCircleCase{"ParentTurnsBox", {{}, 0, {1, 1, 1}, 90}, {2, 0.2f}, {}, {{0, 0.95f}}, 0.1f, true},
        BoxCircleCase{"ParentScalesBox", {{}, 0, {1, 1, 1}, 0, {2, 2, 1}}, {1, 1}, {}, {{1.2f, 0}}, 0.25f, true},
        BoxCircleCase{"ParentScalesCircle", {}, {1, 1}, {}, {{1.2f, 0}, 0, {1, 1, 1}, 0, {3, 1, 1}}, 0.25f, true}),
    [](const ::testing::TestParamInfo<BoxCircleCase>& test) { return std::string(test.param.name); });

// On the axis, B's near edge is at 0.65 or 0.75 against the diamond's tip at 0.707. On the
// diagonal the diamond ends where x + y = 0.707: B's near corner (0.65, 0.65) is outside although
// the bounding boxes overlap, while (0.3, 0.3) is inside.
TEST_F(PhysicsTest, TurnedBoxesMeetOnlyWhereTheyReallyOverlap) {
    struct Case {
        Vector2 pos;
        Vector2 size;
        bool overlap;
    };
    // A is a unit square turned 45 degrees: a diamond reaching 0.707 along the axes.
    for (const Case& c : {Case{{1.15f, 0}, {1, 1}, true}, Case{{1.25f, 0}, {1, 1}, false},
                          Case{{0.9f, 0.9f}, {0.5f, 0.5f}, false}, Case{{0.55f, 0.55f}, {0.5f, 0.5f}, true}}) {
        SCOPED_TRACE(::testing::Message() << "B at " << c.pos.x << "," << c.pos.y);
        GameObject& a = BoxAt("A", {0, 0});
        a.transform().SetRotation(45);
        GameObject& b = BoxAt("B", c.pos, c.size);
        EXPECT_EQ(Step(), c.overlap ? "A+B B+A" : "");
        Destroy(a);
        Destroy(b);
        // The returned text is dropped, so events from the removal cannot leak into the next case.
        Step();
    }
}

// B's own axes count unless it is turned as A is: a mirrored B may be apart along them alone.
TEST_F(PhysicsTest, BoxesTurnedAlikeOrMirroredMeetOnlyWhereTheyReallyOverlap) {
    // Turned alike, the boxes part once the centres are more than 1 apart along a shared axis:
    // (1.25, -0.3) gives 0.93 and 0.89, (1.2, 0) gives 1.04. Mirrored, the limit is 0.5 + 0.683 =
    // 1.183 on each axis: (1.25, -0.3) is 0.93 along A's axis but 1.23 along B's, so only B's axis
    // shows the gap.
    struct Case {
        float turnB;
        Vector2 pos;
        bool overlap;
    };
    // A is a unit square turned 30 degrees, B one turned as given.
    for (const Case& c : {Case{30, {1.25f, -0.3f}, true}, Case{30, {1.2f, 0}, false}, Case{-30, {1.25f, -0.3f}, false},
                          Case{-30, {1.2f, 0}, true}}) {
        SCOPED_TRACE(::testing::Message() << "B turned " << c.turnB << " at " << c.pos.x << "," << c.pos.y);
        GameObject& a = BoxAt("A", {0, 0});
        a.transform().SetRotation(30);
        GameObject& b = BoxAt("B", c.pos);
        b.transform().SetRotation(c.turnB);
        EXPECT_EQ(Step(), c.overlap ? "A+B B+A" : "");
        Destroy(a);
        Destroy(b);
        Step();
    }
}

TEST_F(PhysicsTest, BoundsFollowTheTransform) {
    GameObject& a = Object("A", {1, 1});
    BoxCollider2D& box = Box(a, {2, 1});
    // A quarter turn swaps the sides, so around (1, 1) the box spans 1 in x and 2 in y.
    a.transform().SetRotation(90);
    Bounds2D b = box.bounds();
    EXPECT_NEAR(b.min.x, 0.5f, 1e-5f);
    EXPECT_NEAR(b.max.x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.min.y, 0.0f, 1e-5f);
    EXPECT_NEAR(b.max.y, 2.0f, 1e-5f);
    GameObject& c = Object("C", {0, 0});
    CircleCollider2D& circle = Circle(c, 0.5f);
    // The size of the larger scale counts, not its sign: 0.5 * 3 = 1.5 on both axes.
    c.transform().SetLocalScale({1, -3, 1});
    EXPECT_EQ(circle.bounds(), (Bounds2D{{-1.5f, -1.5f}, {1.5f, 1.5f}}));
    // Changing a designer field takes effect at once.
    circle.offset = {1, 0};
    EXPECT_EQ(circle.bounds().center(), (Vector2{1, 0}));
}

TEST_F(PhysicsTest, ResizingAColliderChangesItsContacts) {
    GameObject& a = BoxAt("A", {0, 0});
    CircleAt("B", {1, 0});
    EXPECT_EQ(Step(), "");
    // The circle's near side is at 0.75. The box's edge moves from 0.5 to 1 with no transform
    // touched, so the step must notice the field itself.
    a.GetComponent<BoxCollider2D>()->size = {2, 2};
    EXPECT_EQ(Step(), "A+B B+A");
}

// Positions that are not numbers or lie far away never break the step or the queries.
TEST_F(PhysicsTest, NonFiniteAndFarPlacesAreHarmless) {
    const float inf = std::numeric_limits<float>::infinity();
    GameObject& a = BoxAt("A", {0, 0});
    GameObject& b = CircleAt("B", {0, 0});
    // Still finite, but close to the largest float, about 3.4e38, so squaring such a coordinate
    // overflows to infinity.
    GameObject& far = CircleAt("Far", {3e38f, -3e38f});
    EXPECT_EQ(Step(), "A+B B+A");
    b.transform().SetPosition({std::nanf(""), 0, 0});
    a.transform().SetRotation(inf);
    // An object whose place stops being a number leaves its contacts with an ordinary exit on both
    // sides.
    EXPECT_EQ(Step(), "A-B B-A");
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    // The far circle can still be found at its own centre, even with the broken ones in the scene.
    EXPECT_EQ(Physics2D::OverlapPoint({3e38f, -3e38f}), far.GetComponent<Collider2D>());
}

}  // namespace
}  // namespace physicstest
