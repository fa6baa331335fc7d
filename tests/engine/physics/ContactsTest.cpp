/*
 * Checks which contact callbacks reach which objects, and in what order. Most scenarios are rows
 * of a table: ReportEnterStayExit builds A, lets the row add B, then runs the row's action and one
 * Step per frame and compares the report. The other tests cover ordering, callbacks that destroy
 * or hide objects, reuse after bursts, and pair counts for many boxes. In a report the listener
 * stands on the left, and + is an enter, = a stay, - an exit and * a solid collision. Pairs go by
 * collider ids, so the order in which a test creates its objects matters.
 */
#include <cmath>
#include <random>
#include <stdexcept>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

// Destroys its object in Update once armed.
class SelfDestroyer : public Behaviour {
public:
    bool armed = false;
    // Update comes after the frame's physics step, so the object still takes part in that step
    // before it goes.
    void Update() override {
        if (armed) Destroy(gameObject());
    }
};

// Plain pointers to objects the engine owns. The test fills in a; a row's setup fills in b and,
// where it needs one, parent.
struct Scene {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* parent = nullptr;
};

struct SequenceCase {
    const char* name;
    std::function<void(PhysicsTest&, Scene&)> setup;        // A, the trigger box at the origin, exists
    std::function<void(PhysicsTest&, Scene&, int)> before;  // runs before each frame
    std::vector<std::string> frames;                        // what each frame reports
};

// Joins the physics fixture with the table, so that one test body serves the rows.
struct Sequences : PhysicsTest, ::testing::WithParamInterface<SequenceCase> {};

// Wraps an action so that it runs before one frame alone, counted from 0. Both arguments are
// captured by value because the returned function outlives this call.
auto At(int frame, std::function<void(PhysicsTest&, Scene&)> f) {
    return [frame, f](PhysicsTest& t, Scene& s, int i) {
        if (i == frame) f(t, s);
    };
}

TEST_P(Sequences, ReportEnterStayExit) {
    const SequenceCase& c = GetParam();
    Scene s;
    // Created before setup runs, so A has the lower id and comes first in a pair's report.
    s.a = &BoxAt("A", {0, 0});
    c.setup(*this, s);
    for (int i = 0; i < int(c.frames.size()); ++i) {
        // Rows without an action pass nullptr, and calling an empty std::function would throw.
        if (c.before) c.before(*this, s, i);
        EXPECT_EQ(Step(), c.frames[std::size_t(i)]) << "frame " << i;
    }
}

// B: a circle beside A, drifting slowly up on a kinematic body, so every step moves it.
void DriftingBeside(PhysicsTest& t, Scene& s, Vector2 offset) {
    s.b = &t.CircleAt("B", {1.5f, 0});
    // The offset turns with the body. From {0, 1.5}, a spin of 4500 degrees per second gives 90
    // per step: the offset becomes {-1.5, 0} and puts the circle over A at about (0, 0). The next
    // quarter turn puts it near (1.5, -1.5), clear of A again.
    s.b->GetComponent<Collider2D>()->offset = offset;
    auto& rb = s.b->AddComponent<Rigidbody2D>();
    rb.bodyType = RigidbodyType2D::Kinematic;
    // Just 0.01 per step: enough to keep the body moving, too little to change an overlap by
    // itself.
    rb.velocity = {0, 0.5f};
}

// B: a circle on a child of A, A given a body the two share.
void SharingABody(PhysicsTest& t, Scene& s) {
    // No gravity, so the pair stays in place. B has no body of its own and therefore belongs to
    // A's, which keeps the two from meeting.
    s.a->AddComponent<Rigidbody2D>().gravityScale = 0;
    s.b = &t.Object("B", {0, 0}, &s.a->transform());
    t.Circle(*s.b, 0.25f);
    t.Record(*s.b);
}

// Both sides hear a contact, the lower id first. Rows where B is deactivated or destroyed expect
// "A-B" alone, since B is no longer there to listen.
const std::string kEnter = "A+B B+A", kStay = "A=B B=A", kExit = "A-B B-A";

// The last argument turns each row's name into a test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Physics, Sequences,
    ::testing::Values(
        SequenceCase{"MovingBody",
                     [](PhysicsTest& physics, Scene& s) {
                         // From x = 5 at 0.5 per step, the ninth step (frame 8) reaches 0.5 and
                         // enters; the twelfth reaches -1 and exits.
                         s.b = &physics.CircleAt("B", {5, 0});
                         auto& rb = s.b->AddComponent<Rigidbody2D>();
                         rb.bodyType = RigidbodyType2D::Kinematic;
                         rb.velocity = {-25, 0};  // 0.5 per step: overlaps at 0.5, 0 and -0.5
                     },
                     nullptr,
                     {"", "", "", "", "", "", "", "", kEnter, kStay, kStay, kExit, ""}},
        SequenceCase{"MovingBodyGrownIntoOverlap", [](PhysicsTest& physics, Scene& s) { DriftingBeside(physics, s, {0, 0}); },
                     At(1, [](PhysicsTest&, Scene& s) { s.b->GetComponent<CircleCollider2D>()->radius = 1.2f; }),
                     {"", kEnter, kStay}},
        SequenceCase{"MovingBodyOffsetIntoOverlap", [](PhysicsTest& physics, Scene& s) { DriftingBeside(physics, s, {0, 0}); },
                     At(1, [](PhysicsTest&, Scene& s) { s.b->GetComponent<Collider2D>()->offset = {-1.2f, 0}; }),
                     {"", kEnter, kStay}},
        SequenceCase{"MovingBodyTurnsItsOffsetIntoOverlapAndOut",
                     [](PhysicsTest& physics, Scene& s) { DriftingBeside(physics, s, {0, 1.5f}); },
                     // A quarter turn per step carries the offset circle over A and past it.
                     At(1, [](PhysicsTest&, Scene& s) { s.b->GetComponent<Rigidbody2D>()->angularVelocity = 4500; }),
                     {"", kEnter, kExit}},
        SequenceCase{"ListenerAddedBetweenStepsHearsTheNext",
                     [](PhysicsTest& physics, Scene& s) {
                         // Built without a recorder, so frame 0 reports A's side alone. The
                         // recorder added later hears the stay although it never heard the enter.
                         s.b = &physics.Object("B", {0, 0});
                         physics.Circle(*s.b, 0.25f);
                     },
                     At(1, [](PhysicsTest& physics, Scene& s) { physics.Record(*s.b); }), {"A+B", kStay, kStay}},
        SequenceCase{"MovedByCode", [](PhysicsTest& physics, Scene& s) { s.b = &physics.CircleAt("B", {5, 0}); },
                     [](PhysicsTest&, Scene& s, int i) {
                         // Code moves the circle with no body involved: 0.6 overlaps A and 0.8
                         // does not.
                         if (i == 1) s.b->transform().SetPosition({0.6f, 0, 0});
                         if (i == 3) s.b->transform().SetPosition({0.8f, 0, 0});
                     },
                     {"", kEnter, kStay, kExit, ""}},
        SequenceCase{"TeleportedWithinTheOverlapStays", [](PhysicsTest& physics, Scene& s) { s.b = &physics.CircleAt("B", {0, 0}); },
                     At(1, [](PhysicsTest&, Scene& s) { s.b->transform().SetPosition({0.5f, 0.5f, 0}); }),
                     {kEnter, kStay, kStay}},
        SequenceCase{"ActivatedIntoOverlap",
                     [](PhysicsTest& physics, Scene& s) {
                         s.b = &physics.CircleAt("B", {0, 0});
                         // Hidden before its first step, B has no contact yet, so activation must
                         // bring an enter.
                         s.b->SetActive(false);
                     },
                     At(1, [](PhysicsTest&, Scene& s) { s.b->SetActive(true); }), {"", kEnter, kStay}},
        SequenceCase{"Deactivated", [](PhysicsTest& physics, Scene& s) { s.b = &physics.CircleAt("B", {0, 0}); },
                     At(1, [](PhysicsTest&, Scene& s) { s.b->SetActive(false); }), {kEnter, "A-B", ""}},
        SequenceCase{"ParentDeactivated",
                     [](PhysicsTest& physics, Scene& s) {
                         // B's own active flag is not touched; hiding the parent must end its
                         // contact just the same.
                         s.parent = &physics.Object("P", {0, 0});
                         s.b = &physics.Object("B", {0, 0}, &s.parent->transform());
                         physics.Circle(*s.b, 0.25f);
                         physics.Record(*s.b);
                     },
                     At(1, [](PhysicsTest&, Scene& s) { s.parent->SetActive(false); }), {kEnter, "A-B", ""}},
        SequenceCase{"DeactivatedThenReactivated", [](PhysicsTest& physics, Scene& s) { s.b = &physics.CircleAt("B", {0, 0}); },
                     [](PhysicsTest&, Scene& s, int i) { s.b->SetActive(i != 1); }, {kEnter, "A-B", kEnter, kStay}},
        SequenceCase{"ReusedInPlaceBeforeTheStep", [](PhysicsTest& physics, Scene& s) { s.b = &physics.CircleAt("B", {0, 0}); },
                     At(1,
                        [](PhysicsTest&, Scene& s) {
                            // Off and on between two steps is still a break: the step reports an
                            // exit and a fresh enter. B is active again by then, so it hears both.
                            s.b->SetActive(false);
                            s.b->SetActive(true);
                        }),
                     {kEnter, kExit + " " + kEnter, kStay}},
        SequenceCase{"ColliderDisabled", [](PhysicsTest& physics, Scene& s) { s.b = &physics.CircleAt("B", {0, 0}); },
                     [](PhysicsTest&, Scene& s, int i) {
                         // The object stays active, so B hears its own exit here, unlike when the
                         // whole object is deactivated.
                         if (i == 1) s.b->GetComponent<Collider2D>()->SetEnabled(false);
                         if (i == 3) s.b->GetComponent<Collider2D>()->SetEnabled(true);
                     },
                     {kEnter, kExit, "", kEnter}},
        SequenceCase{"ObjectDestroyed", [](PhysicsTest& physics, Scene& s) { s.b = &physics.CircleAt("B", {0, 0}); },
                     At(1, [](PhysicsTest&, Scene& s) { Destroy(*s.b); }), {kEnter, "A-B", ""}},
        SequenceCase{"ColliderDestroyed", [](PhysicsTest& physics, Scene& s) { s.b = &physics.CircleAt("B", {0, 0}); },
                     At(1, [](PhysicsTest&, Scene& s) { Destroy(s.b->GetComponent<Collider2D>()); }),
                     {kEnter, kExit, ""}},
        SequenceCase{"DestroyedAfterTheStepExitsAsItGoes",
                     [](PhysicsTest& physics, Scene& s) {
                         s.b = &physics.CircleAt("B", {0, 0});
                         // Destroyed in Update, after the stay was sent. The exit must follow in
                         // the same frame and not wait for the next step.
                         s.b->AddComponent<SelfDestroyer>();
                     },
                     At(1, [](PhysicsTest&, Scene& s) { s.b->GetComponent<SelfDestroyer>()->armed = true; }),
                     {kEnter, kStay + " A-B", ""}},
        SequenceCase{"TriggerTurnedSolid",
                     [](PhysicsTest& physics, Scene& s) {
                         s.b = &physics.Object("B", {0, 0});
                         // B is solid from the start and A's trigger makes the contact a trigger
                         // one. When A turns solid the contact ends and one collision is reported;
                         // the overlap that remains stays silent.
                         physics.Circle(*s.b, 0.25f, false);
                         physics.Record(*s.b);
                     },
                     At(1, [](PhysicsTest&, Scene& s) { s.a->GetComponent<Collider2D>()->isTrigger = false; }),
                     {kEnter, kExit + " A*B B*A", ""}},
        SequenceCase{"BothStaticBodiesNeverMeet",
                     [](PhysicsTest& physics, Scene& s) {
                         // Two static bodies overlap in full and still make no contact.
                         s.b = &physics.CircleAt("B", {0, 0});
                         s.a->AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Static;
                         s.b->AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Static;
                     },
                     nullptr, {"", ""}},
        SequenceCase{"StaticBodyMadeKinematicMeetsTheOtherStaticOne",
                     [](PhysicsTest& physics, Scene& s) {
                         s.b = &physics.CircleAt("B", {0, 0});
                         s.a->AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Static;
                         s.b->AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Static;
                     },
                     At(1, [](PhysicsTest&, Scene& s) {
                         // Changing one of the two is enough; the other stays static.
                         s.a->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
                     }),
                     {"", kEnter, kStay}},
        SequenceCase{"StaticBodyMeetsColliderWithoutBody",
                     [](PhysicsTest& physics, Scene& s) {
                         s.b = &physics.CircleAt("B", {0, 0});
                         // A collider without a body does not count as static here, so the pair
                         // meets.
                         s.b->AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Static;
                     },
                     nullptr, {kEnter, kStay}},
        SequenceCase{"ChildOfStaticBodyIsStatic",
                     [](PhysicsTest& physics, Scene& s) {
                         s.a->AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Static;
                         s.parent = &physics.Object("P", {0, 0});
                         // B has no body itself and takes the static one of its parent, so it
                         // cannot meet A until it leaves P in frame 2.
                         s.parent->AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Static;
                         s.b = &physics.Object("B", {0, 0}, &s.parent->transform());
                         physics.Circle(*s.b, 0.25f);
                         physics.Record(*s.b);
                     },
                     // Leaving the static parent makes it a collider without a body.
                     At(2, [](PhysicsTest&, Scene& s) { s.b->transform().SetParent(nullptr); }), {"", "", kEnter}},
        SequenceCase{"CollidersSharingABodyNeverMeet",
                     SharingABody,
                     nullptr, {"", ""}},
        SequenceCase{"BodyAddedLaterJoinsItsChildren",
                     [](PhysicsTest& physics, Scene& s) {
                         // Parent and child without a body are separate colliders and meet. The
                         // body added to A in frame 1 takes in B as well, which ends the contact.
                         s.b = &physics.Object("B", {0, 0}, &s.a->transform());
                         physics.Circle(*s.b, 0.25f);
                         physics.Record(*s.b);
                     },
                     At(1, [](PhysicsTest&, Scene& s) { s.a->AddComponent<Rigidbody2D>().gravityScale = 0; }),
                     {kEnter, kExit, ""}},
        SequenceCase{"ColliderWithoutBodyMovedUnderABodyJoinsIt",
                     [](PhysicsTest& physics, Scene& s) {
                         s.a->AddComponent<Rigidbody2D>().gravityScale = 0;
                         // B starts outside A's hierarchy and meets it; becoming A's child puts
                         // both under one body.
                         s.b = &physics.CircleAt("B", {0, 0});
                     },
                     At(1, [](PhysicsTest&, Scene& s) { s.b->transform().SetParent(&s.a->transform()); }),
                     {kEnter, kExit, ""}},
        // B leaves P for the root, P gets a body while B is away, and B comes back into it.
        SequenceCase{"ColliderReturningUnderAParentThatGotABodyJoinsIt",
                     [](PhysicsTest& physics, Scene& s) {
                         s.parent = &physics.Object("P", {0, 0});
                         s.a->transform().SetParent(&s.parent->transform());
                         s.b = &physics.Object("B", {0, 0}, &s.parent->transform());
                         physics.Circle(*s.b, 0.25f);
                         physics.Record(*s.b);
                     },
                     [](PhysicsTest&, Scene& s, int i) {
                         // P's new body takes in A in frame 2 while B is elsewhere, so the contact
                         // lasts until B's return in frame 3.
                         if (i == 1) s.b->transform().SetParent(nullptr);
                         if (i == 2) s.parent->AddComponent<Rigidbody2D>().gravityScale = 0;
                         if (i == 3) s.b->transform().SetParent(&s.parent->transform());
                     },
                     {kEnter, kStay, kStay, kExit, ""}},
        // The shared body gone: its colliders meet in that frame's step and after it is freed.
        SequenceCase{"CollidersMeetOnceTheirBodyIsDestroyed",
                     SharingABody,
                     At(1, [](PhysicsTest&, Scene& s) { Destroy(*s.a->GetComponent<Rigidbody2D>()); }),
                     {"", kEnter, kStay, kStay}},
        SequenceCase{"CollidersMeetWhileTheirBodyIsDisabled",
                     SharingABody,
                     [](PhysicsTest&, Scene& s, int i) {
                         // Disables the body at 1 and enables it at 3. In between, its colliders
                         // behave as if they had no body and meet.
                         if (i == 1 || i == 3) s.a->GetComponent<Rigidbody2D>()->SetEnabled(i == 3);
                     },
                     {"", kEnter, kStay, kExit, ""}}),
    [](const ::testing::TestParamInfo<SequenceCase>& test) { return std::string(test.param.name); });

TEST_F(PhysicsTest, TwoCollidersOnOneObjectNeverMeet) {
    GameObject& a = BoxAt("A", {0, 0});
    Circle(a, 0.3f);
    EXPECT_EQ(Step(), "");
    // Confirms that no contact is kept, not merely that none was reported.
    EXPECT_EQ(engine.GetService<Physics2D>()->contactCount(), 0u);
}

// A shot that hides itself on its first hit: the enemy it hit still hears of it, and so does a second
// enemy it overlapped in the same step, whatever the order of the pair.
struct SelfDeactivation : PhysicsTest, ::testing::WithParamInterface<bool> {};

TEST_P(SelfDeactivation, DoesNotCancelTheOtherSide) {
    bool shotFirst = GetParam();
    GameObject* shot = nullptr;
    // Run before or after the enemies are made, which decides whether the shot has the lowest or
    // the highest id.
    auto makeShot = [&] {
        shot = &BoxAt("S", {0, 0}, {0.4f, 0.4f});
        shot->GetComponent<Recorder>()->onContact = [&](char kind, Collider2D&) {
            // Runs inside the callback, while other contacts of the same step are still to be
            // reported.
            if (kind == '+') shot->SetActive(false);
        };
    };
    if (shotFirst) makeShot();
    BoxAt("E1", {0.3f, 0}, {0.4f, 0.4f});  // the enemies do not touch each other
    BoxAt("E2", {-0.3f, 0}, {0.4f, 0.4f});
    if (!shotFirst) makeShot();
    // Shot first: S hears E1 and hides, E1 still hears S, S is skipped for E2, and E2 hears S.
    // Shot last: E1 is told before S hides, and the rest goes the same way.
    EXPECT_EQ(Step(), shotFirst ? "S+E1 E1+S E2+S" : "E1+S S+E1 E2+S");
    // The hidden shot hears nothing, while both enemies get the exit that matches their enter.
    EXPECT_EQ(Step(), "E1-S E2-S");
}

INSTANTIATE_TEST_SUITE_P(Physics, SelfDeactivation, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& test) {
    return std::string(test.param ? "ShotHasTheLowerId" : "ShotHasTheHigherId");
});

TEST_F(PhysicsTest, ExitsThenStaysInTheOrderContactsBeganThenEntersByColliderIds) {
    BoxAt("A", {0, 0});
    BoxAt("B", {0.2f, 0});
    BoxAt("C", {5, 0});
    BoxAt("D", {-0.2f, 0});
    EXPECT_EQ(Step(), "A+B B+A A+D D+A B+D D+B");
    // Brings C into the group. The three old pairs report stays first, then C's new pairs enter in
    // id order: A with C, B with C, C with D.
    engine.Find("C")->transform().SetPosition({0.1f, 0, 0});
    EXPECT_EQ(Step(), "A=B B=A A=D D=A B=D D=B A+C C+A B+C C+B C+D D+C");
    // C's pairs now come after the older ones, because stays follow the order in which contacts
    // began; sorting by ids would put A=C second.
    EXPECT_EQ(Step(), "A=B B=A A=D D=A B=D D=B A=C C=A B=C C=B C=D D=C");
    engine.Find("D")->transform().SetPosition({-5, 0, 0});
    // D's three exits come before the stays, and both groups keep the order in which the contacts
    // began.
    EXPECT_EQ(Step(), "A-D D-A B-D D-B C-D D-C A=B B=A A=C C=A B=C C=B");
}

class Thrower : public Behaviour {
public:
    // The exception must be caught for this one behaviour and logged, so that the recorders after
    // it are still called.
    void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("bad key"); }
};

TEST_F(PhysicsTest, EveryBehaviourOfBothObjectsInComponentOrderEachGuarded) {
    GameObject& a = Object("A", {0, 0});
    a.AddComponent<Thrower>();
    // Recorders stand on both sides of the box component, so the report shows that behaviours are
    // called in the order they were added, wherever the collider sits among them.
    Record(a).label = "A1";
    Box(a, {1, 1});
    Record(a).label = "A2";
    Recorder& off = Record(a);
    off.label = "A3";
    // A disabled behaviour must not be called, so no A3 appears in the report.
    off.SetEnabled(false);
    CircleAt("B", {0, 0});
    EXPECT_EQ(Step(), "A1+B A2+B B+A");
    EXPECT_TRUE(engine.log().Contains("Thrower.OnTriggerEnter2D on 'A': bad key"));
}

TEST_F(PhysicsTest, DestroyedInTheFirstOfTwoStepsExitsInTheSecond) {
    GameObject& a = BoxAt("A", {0, 0});
    GameObject& b = CircleAt("B", {0, 0});
    a.GetComponent<Recorder>()->onContact = [&](char kind, Collider2D&) {
        if (kind == '+') Destroy(b);
    };
    // 0.04 seconds make two steps of 0.02. A's callback destroys B before B is told of the enter,
    // so "B+A" is missing, and the second step sends the exit.
    EXPECT_EQ(Step(0.04f), "A+B A-B");
}

// A body destroyed in the first of two steps of a frame no longer holds its colliders together in
// the second.
TEST_F(PhysicsTest, BodyDestroyedInTheFirstOfTwoStepsLetsItsCollidersMeetInTheSecond) {
    GameObject& a = BoxAt("A", {0, 0});
    a.AddComponent<Rigidbody2D>().gravityScale = 0;
    GameObject& b = Object("B", {0, 0}, &a.transform());
    Circle(b, 0.25f);
    Record(b);
    GameObject& c = CircleAt("C", {0.5f, 0});
    c.GetComponent<Recorder>()->onContact = [&](char kind, Collider2D& other) {
        // Limited to the enter with A, because C also enters B in the same step and must not
        // destroy the body twice.
        if (kind == '+' && &other.gameObject() == &a) Destroy(*a.GetComponent<Rigidbody2D>());
    };
    // The first step reports C with A and with B but not A with B, which still share a body. In
    // the second step the old pairs stay and A and B enter.
    EXPECT_EQ(Step(0.04f), "A+C C+A B+C C+B A=C C=A B=C C=B A+B B+A");
    EXPECT_EQ(Step(), "A=C C=A B=C C=B A=B B=A");
}

TEST_F(PhysicsTest, SolidPairsReportOneCollisionWithPointAndNormals) {
    GameObject& a = Object("A", {0, 0});
    Box(a, {1, 1}, false);
    Recorder& ra = Record(a);
    GameObject& b = Object("B", {0.9f, 0});
    Circle(b, 0.5f, false);
    Recorder& rb = Record(b);
    EXPECT_EQ(Step(), "A*B B*A");
    // Seen from the listener, collider is the other side and otherCollider its own.
    EXPECT_EQ(ra.lastCollision.collider, b.GetComponent<Collider2D>());
    EXPECT_EQ(ra.lastCollision.otherCollider, a.GetComponent<Collider2D>());
    EXPECT_EQ(ra.lastCollision.gameObject, &b);
    // The circle spans x from 0.4 to 1.4 and the box ends at 0.5; the point is on the box's face.
    EXPECT_EQ(ra.lastCollision.point, (Vector2{0.5f, 0}));
    EXPECT_EQ(ra.lastCollision.normal, (Vector2{-1, 0}));  // from B towards A
    EXPECT_EQ(rb.lastCollision.gameObject, &a);
    EXPECT_EQ(rb.lastCollision.normal, (Vector2{1, 0}));
    // Solid pairs report the moment they meet and nothing after it, neither stays nor the
    // separation. Coming back after a gap counts as a new meeting.
    EXPECT_EQ(Step(), "");
    b.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(Step(), "");
    b.transform().SetPosition({0.9f, 0, 0});
    EXPECT_EQ(Step(), "A*B B*A");
}

TEST_F(PhysicsTest, SolidPairsEnteringTogetherEachGetTheirOwnPoint) {
    auto solid = [&](const std::string& name, Vector2 pos, bool box) -> Recorder& {
        GameObject& go = Object(name, pos);
        if (box) Box(go, {1, 1}, false);
        else Circle(go, 0.5f, false);
        return Record(go);
    };
    Recorder& a = solid("A", {0, 0}, true);
    solid("B", {0.9f, 0}, false);
    Recorder& c = solid("C", {0, 5}, true);
    solid("D", {0, 5.9f}, false);
    GameObject& trigger = BoxAt("T", {0, 0.2f});  // trigger pairs come between the solid ones
    // Silences T's own side of the report; A and B still record that they met it.
    trigger.GetComponent<Recorder>()->journal = nullptr;
    EXPECT_EQ(Step(), "A*B B*A A+T B+T C*D D*C");
    EXPECT_EQ(a.lastCollision.point, (Vector2{0.5f, 0}));
    // The box around y = 5 ends at 5.5, where D's circle reaches it from above. C must get this
    // point although other pairs were handled between the two collisions.
    EXPECT_EQ(c.lastCollision.point, (Vector2{0, 5.5f}));
    EXPECT_EQ(c.lastCollision.normal, (Vector2{0, -1}));
}

TEST_F(PhysicsTest, DestroyingBothSidesCallsNobody) {
    BoxAt("A", {0, 0});
    CircleAt("B", {0, 0});
    EXPECT_EQ(Step(), kEnter);
    // Both go between two steps, so neither side of the pair is left to hear an exit.
    engine.Destroy(*engine.Find("A"));
    engine.Destroy(*engine.Find("B"));
    EXPECT_EQ(Step(), "");
}

// Colliders come and go in bursts (pools filled at load, volleys): the ones left after a burst,
// and the ones added into the room it left, meet, stay and answer queries as any others.
TEST_F(PhysicsTest, CollidersLeftAfterABurstAndAddedIntoItsRoomStillMeet) {
    std::vector<GameObject*> burst;
    // Spaced 10 apart, the boxes do not touch one another; P is placed to overlap the last one.
    for (int i = 0; i < 8; ++i) burst.push_back(&BoxAt("B" + std::to_string(i), {10.0f * float(i), 0}));
    BoxAt("P", {70.4f, 0});
    EXPECT_EQ(Step(), "B7+P P+B7");
    // Removes the first seven and keeps B7, so a box from the end of the burst must keep its
    // contact while the room before it is freed.
    for (int i = 0; i < 7; ++i) burst[std::size_t(i)]->SetActive(false);
    EXPECT_EQ(Step(), "B7=P P=B7");
    EXPECT_EQ(Physics2D::OverlapPoint({70.8f, 0}), engine.Find("P")->GetComponent<BoxCollider2D>());
    BoxAt("Q", {70.8f, 0.2f});
    // Moved while still inactive, so B3 returns at its new place and makes no contact at the old
    // one.
    burst[3]->transform().SetPosition({70, 0.4f, 0});
    burst[3]->SetActive(true);
    // B3 came back last but has the lowest id, so its new pairs are listed first.
    EXPECT_EQ(Step(), "B7=P P=B7 B3+B7 B7+B3 B3+P P+B3 B3+Q Q+B3 B7+Q Q+B7 P+Q Q+P");
    burst[7]->SetActive(false);
    EXPECT_EQ(Step(), "P-B7 B3-B7 Q-B7 B3=P P=B3 B3=Q Q=B3 P=Q Q=P");
    // B3 with P, B3 with Q, and P with Q are left.
    EXPECT_EQ(Physics2D::Get().contactCount(), 3u);
}

// A pool fills at load: copies made and put away before any step. Taken out later they meet as
// any others; one put away again in the frame it came out reports nothing, and its room is reused.
TEST_F(PhysicsTest, CopiesPutAwayBeforeAnyStepMeetOnlyOnceTakenOut) {
    BoxAt("A", {0, 0});
    std::vector<GameObject*> pool;
    for (int i = 0; i < 6; ++i) {
        pool.push_back(&CircleAt("C" + std::to_string(i), {0, 0}));
        // Put away right after creation, so no step has seen it active.
        pool.back()->SetActive(false);
    }
    EXPECT_EQ(Step(), "");
    // Taken out before C1, yet C1 is reported first: enters go by id, not by the order of
    // activation.
    pool[4]->SetActive(true);
    pool[1]->SetActive(true);
    pool[2]->SetActive(true);
    // In and out again within one frame, so the step must not see C2 at all.
    pool[2]->SetActive(false);
    EXPECT_EQ(Step(), "A+C1 C1+A A+C4 C4+A C1+C4 C4+C1");
    pool[2]->SetActive(true);
    EXPECT_EQ(Step(), "A=C1 C1=A A=C4 C4=A C1=C4 C4=C1 A+C2 C2+A C1+C2 C2+C1 C2+C4 C4+C2");
    // A, C1, C2 and C4 all overlap: 4 * 3 / 2 = 6 pairs.
    EXPECT_EQ(Physics2D::Get().contactCount(), 6u);
    EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.3f}), engine.Find("A")->GetComponent<BoxCollider2D>());
}

// Boxes of one layer meet whatever their arrangement: spread up the screen, or all in one band
// (a row that a scan along the other axis would cross box by box).
TEST_F(PhysicsTest, EveryOverlappingPairOfALatticeMeetsWhateverItsShape) {
    struct Case {
        // pairs is counted by hand. For 20 by 10 there are 19 * 10 = 190 side by side, 20 * 9 =
        // 180 above one another and 2 * 19 * 9 = 342 diagonal, 712 in all. A single row or column
        // of 200 has 199.
        int columns, rows, pairs;
    };
    // Unit boxes 0.9 apart: each meets its eight neighbours.
    const Case cases[] = {{200, 1, 199}, {1, 200, 199}, {20, 10, 19 * 10 + 20 * 9 + 2 * 19 * 9}};
    for (const Case& c : cases) {
        std::vector<GameObject*> lattice;
        for (int i = 0; i < c.columns; ++i)
            for (int j = 0; j < c.rows; ++j) {
                lattice.push_back(&Object("L", {0.9f * float(i), 0.9f * float(j)}));
                Box(*lattice.back(), {1, 1});
            }
        Step();
        EXPECT_EQ(Physics2D::Get().contactCount(), std::size_t(c.pairs)) << c.columns << " x " << c.rows;
        // Hiding the boxes must bring the count back to zero, which also clears the ground for the
        // next shape.
        for (GameObject* go : lattice) go->SetActive(false);
        Step();
        EXPECT_EQ(Physics2D::Get().contactCount(), 0u);
    }
}

// Boxes of one layer scattered in clusters at lower edges of both signs and many magnitudes, so
// their edges differ in every byte: every overlapping pair meets, however many boxes there are.
TEST_F(PhysicsTest, EveryOverlappingPairOfScatteredBoxesMeetsAtAnyHeight) {
    struct Case {
        std::vector<float> heights;  // cluster centres, on the quarters too
        int perCluster;
    };
    const Case cases[] = {
        {{-700, -3, -0.5f, 0, 0.25f, 2.5f, 40, 900}, 24},
        {{-0.5f, 0.5f}, 12},
        {{1000, 5000}, 60},
    };
    // A fixed seed, so a failure can be repeated with the same boxes.
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        struct Placed {
            Vector2 centre, half;
        };
        std::vector<Placed> placed;
        std::vector<GameObject*> objects;
        // Quarter units apart and half sizes a tenth off the quarters: no two boxes just touch.
        auto quarter = [&](int lo, int hi) { return 0.25f * float(std::uniform_int_distribution<int>(lo, hi)(rng)); };
        for (float h : c.heights)
            for (int k = 0; k < c.perCluster; ++k) {
                // Centres lie up to 2 from the cluster's middle and half sizes run from 0.35 to
                // 1.1. Two half sizes add up to a multiple of 0.25 plus 0.2, while centres differ
                // by multiples of 0.25, so the two cannot be equal and rounding does not decide an
                // overlap.
                Placed p{{quarter(-8, 8), h + quarter(-8, 8)}, {quarter(1, 4) + 0.1f, quarter(1, 4) + 0.1f}};
                placed.push_back(p);
                objects.push_back(&Object("S", p.centre));
                // Box takes the full size, hence twice the half size.
                Box(*objects.back(), 2 * p.half);
            }
        std::size_t pairs = 0;
        // Counts the overlaps by testing each pair directly on both axes, independent of how the
        // engine finds them.
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                Vector2 d = placed[i].centre - placed[j].centre, reach = placed[i].half + placed[j].half;
                pairs += std::fabs(d.x) < reach.x && std::fabs(d.y) < reach.y;
            }
        Step();
        EXPECT_EQ(Physics2D::Get().contactCount(), pairs) << placed.size() << " boxes";
        // Destroys the boxes where the lattice test hides them, so this way of leaving must empty
        // the contacts too.
        for (GameObject* go : objects) engine.Destroy(*go);
        Step();
        EXPECT_EQ(Physics2D::Get().contactCount(), 0u);
    }
}

}  // namespace

// A destroy sends its exits even when one of their callbacks destroys another collider with
// contacts of its own, whose exits follow; the next destroy sends only its own.
TEST_F(PhysicsTest, ExitsOfADestroyWhoseCallbackDestroysAnother) {
    GameObject& a = BoxAt("A", {0, 0});
    GameObject& b = CircleAt("B", {0.4f, 0});
    GameObject& c = CircleAt("C", {-0.4f, 0});
    // D touches C but not A, so C's destruction has an exit of its own to send.
    CircleAt("D", {-0.8f, 0});
    GameObject& e = CircleAt("E", {3, 0});
    CircleAt("F", {3.2f, 0});
    b.GetComponent<Recorder>()->onContact = [&](char kind, Collider2D& other) {
        // Runs while A's exits are being sent and destroys C, which is next in line for one.
        if (kind == '-' && &other.gameObject() == &a) Destroy(c);
    };
    Step();
    engine.Destroy(a);
    // B hears A go and destroys C. D still reports a stay with C in the step, and its exit follows
    // at the end of the frame.
    EXPECT_EQ(Step(), "B-A D=C E=F F=E D-C");  // C is gone before A's exit reaches it
    engine.Destroy(e);
    // Nothing left over from the earlier destroys may show up here.
    EXPECT_EQ(Step(), "F-E");
}

}  // namespace physicstest
