/*
 * Runs the sample scripts in a real engine and checks what they leave behind in the scene, the log
 * and the animator. One fixture registers the component types and supplies the helpers; on top of
 * it, one layer loads the sample scene and another builds a small shooting range in code. Step
 * moves time on in frames of 0.02 s, so the delays under test are counted in frames: 50 make a
 * second. Input is pushed between frames and seen by the next Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/data/Assets.h"
#include "engine/input/InputService.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/time/Engine.h"
#include "engine/ui/UiTypes.h"
#include "game/battle/Texts.h"
#include "game/samples/DemoProjectile2D.h"
#include "game/samples/FadingHealthBar.h"
#include "game/samples/SampleTypes.h"
#include "game/samples/Texts.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// An engine that knows the samples; the pointer sits in the lower half of the view.
struct Samples : ::testing::Test {
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};

    Samples() {
        auto& reg = e.registry();
        engine::RegisterPhysicsTypes(reg);
        engine::RegisterRenderTypes(reg);
        engine::RegisterUiTypes(reg);
        engine::RegisterAnimationTypes(reg);
        RegisterSampleTypes(e);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(0.02f);
    }
    void Push(int button, engine::PointerPhase phase) {
        engine::InputService::Get().PushPointer(button, phase, {270, 300});
    }
    // Down in one frame, up in the next.
    void Click(int button) {
        Push(button, engine::PointerPhase::Down);
        Step();
        // No frame follows the release here: the caller's next Step is the first that can see it.
        // What a test reads right after Click is the state of the press frame.
        Push(button, engine::PointerPhase::Up);
    }
    // Looks at root objects alone and compares whole names, so a child of the same name is not
    // counted.
    int Count(std::string_view name) {
        int n = 0;
        for (GameObject* go : e.RootObjects())
            if (go->name == name) ++n;
        return n;
    }
    int LogLinesWith(std::string_view fragment) {
        int n = 0;
        for (const auto& line : e.log().lines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

struct SampleScene : Samples {
    SampleScene() {
        e.LoadSceneNow("samples");
        Step();
    }
    FadingHealthBar& Bar(const char* name) {
        return *e.Find(std::string("HUD/") + name)->GetComponent<FadingHealthBar>();
    }
};

TEST_F(SampleScene, LoadsAndRunsQuietly) {
    Step(100);
    for (const auto& line : e.log().lines()) ADD_FAILURE() << line;
    EXPECT_NE(e.Find("Beacon"), nullptr);
}

TEST_F(SampleScene, TwoHealthBarsShareOneHealthAndTheFadeBarTrailsIt) {
    FadingHealthBar& a = Bar("HealthA");
    FadingHealthBar& b = Bar("HealthB");
    EXPECT_EQ(FadingHealthBar::health_point(), 100);
    Click(0);
    // One click reaches both bars, and each takes its 10 from the one shared value.
    EXPECT_FLOAT_EQ(FadingHealthBar::health_point(), 80);
    Step();
    EXPECT_FLOAT_EQ(a.health_image->fillAmount, 0.8f);
    EXPECT_FLOAT_EQ(b.health_image->fillAmount, 0.8f);
    // The click's frame and the 20 after it make 0.42 s, in which the fade bar has not moved. Ten
    // more bring it to 0.62 s, somewhere on its way from 1 to 0.8.
    Step(19);
    EXPECT_FLOAT_EQ(a.health_fade->fillAmount, 1) << "the fade bar waits out fadeDelay";
    Step(10);
    EXPECT_LT(a.health_fade->fillAmount, 1);
    EXPECT_GT(a.health_fade->fillAmount, 0.8f);
    EXPECT_NEAR(a.health_fade->fillAmount, b.health_fade->fillAmount, 0.01f) << "both follow the one fade value";
    Step(300);
    EXPECT_NEAR(b.health_fade->fillAmount, 0.8f, 1e-3);

    b.LoseHealth(15);
    Step();
    EXPECT_FLOAT_EQ(a.health_image->fillAmount, 0.65f);
    EXPECT_FLOAT_EQ(b.health_image->fillAmount, 0.65f);
}

TEST_F(SampleScene, ASecondaryClickDrainsFivePerSecondForTwoSecondsAndAnotherRestartsIt) {
    // With both bars active the click would start two drains on the one health value, and the sums
    // below would not hold.
    e.Find("HUD/HealthB")->SetActive(false);
    Click(1);
    Step(150);
    // 101 frames of 0.1 while the drain's clock stays within its 2 s.
    EXPECT_NEAR(FadingHealthBar::health_point(), 89.9f, 0.02f);

    FadingHealthBar::health_point() = 100;
    Click(1);
    // The click's frame and these 49 take 50 * 0.1 = 5.0. The second click then begins a full
    // drain of 10.1, which ends at 84.9. Had the first run on beside it, its last 51 frames would
    // have taken another 5.1 and left 79.8.
    Step(49);
    Click(1);
    Step(150);
    EXPECT_NEAR(FadingHealthBar::health_point(), 100 - 5.0f - 10.1f, 0.02f) << "the first drain was stopped";
}

TEST_F(SampleScene, HoldingTheSecondaryButtonFiresEveryTenthOfASecond) {
    Push(1, engine::PointerPhase::Down);
    Step(50);
    Push(1, engine::PointerPhase::Up);
    Step();
    EXPECT_EQ(Count("SampleProjectile"), 10) << "frames 1, 6, ..., 46";
    Step(25);
    EXPECT_EQ(Count("SampleProjectile"), 10);
}

TEST_F(SampleScene, AClickFiresOneShotFromTheFirePoint) {
    engine::Transform& muzzle = e.Find("Shooter/Muzzle")->transform();
    muzzle.SetRotation(30);
    Click(0);
    ASSERT_EQ(Count("SampleProjectile"), 1);
    GameObject* shot = e.Find("SampleProjectile");
    // Read in the frame that made the shot: another Step would let it fly on, and the two
    // positions would differ.
    EXPECT_EQ(shot->transform().position(), muzzle.position());
    EXPECT_FLOAT_EQ(shot->transform().eulerZ(), 30);
}

// A projectile fired up at a rock and, beyond it, the boundary.
struct Projectile : Samples {
    GameObject* shot = nullptr;
    DemoProjectile2D* demo = nullptr;

    // The position is the middle of the box: the rock at y 0 with height 0.6 spans -0.3 to 0.3,
    // and the wall at y 3 with height 1 has its lower face at 2.5.
    GameObject& Solid(const char* name, std::string_view tag, Vector3 at, engine::Vector2 size) {
        GameObject& go = e.CreateGameObject(name);
        go.tag = std::string(tag);
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider2D>().size = size;
        return go;
    }
    void Fire(float rotation, bool rock = true) {
        if (rock) Solid("Rock", battle::EnemyTag, {0, 0, 0}, {3, 0.6f});
        Solid("Wall", battle::BoundaryTag, {0, 3, 0}, {8, 1});
        shot = &engine::Instantiate(e.assets().GetTemplate("sample_projectile"), {0, -2, 0}, rotation);
        demo = shot->GetComponent<DemoProjectile2D>();
    }
    // Steps until the log has a line with the fragment; false after `limit` frames.
    bool StepUntilLogged(std::string_view fragment, int limit = 100) {
        for (int i = 0; i < limit; ++i) {
            // The log is read before each step, so a line left by earlier frames ends the wait at
            // once without moving time on.
            if (LogLinesWith(fragment) > 0) return true;
            Step();
        }
        return false;
    }
};

TEST_F(Projectile, OtherContactsAreOnlyLoggedAndTheBoundaryStopsItWithItsEffects) {
    Fire(0);
    Step();
    ASSERT_NE(e.Find("SampleFlash"), nullptr);
    EXPECT_EQ(e.Find("SampleFlash")->transform().position(), Vector3(0, -2, 0));

    const std::string rockLine =
        std::string(samples::DemoLogStart) + "Rock" + std::string(samples::DemoLogMid) + std::string(battle::EnemyTag);
    ASSERT_TRUE(StepUntilLogged(rockLine));
    Step(2);
    EXPECT_EQ(demo->speed, 15);
    EXPECT_FLOAT_EQ(demo->body->velocity->y, 15);
    EXPECT_EQ(demo->body->constraints, engine::RigidbodyConstraints2D::None);
    EXPECT_EQ(e.Find("SampleHit"), nullptr);

    // From y -2 to the wall's face at 2.5 is 4.5 units, about 15 frames at speed 15, so the flash
    // with its 10 frames is over by the time of this hit.
    ASSERT_TRUE(StepUntilLogged("projectile hit Wall tagged Boundary"));
    EXPECT_EQ(demo->speed, 0);
    EXPECT_EQ(demo->body->constraints, engine::RigidbodyConstraints2D::FreezeAll);
    GameObject* fx = e.Find("SampleHit");
    ASSERT_NE(fx, nullptr);
    // On the wall's lower face, pushed out along the normal by hitOffset, turned to the normal.
    EXPECT_NEAR(fx->transform().position().y, 2.5f - 0.1f, 0.31f);
    EXPECT_FLOAT_EQ(fx->transform().eulerZ(), 180);
    EXPECT_EQ(e.Find("SampleFlash"), nullptr) << "gone after its 0.2 s";
    GameObject* trail = e.Find("Trail");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->transform().parent(), nullptr) << "released from the projectile";

    Vector3 stopped = shot->transform().position();
    Step(10);
    EXPECT_EQ(shot->transform().position(), stopped);
    EXPECT_NE(e.Find("Trail"), nullptr);
    // 10 + 16 = 26 frames put this 0.52 s after the hit, just past the effect's 0.5 s. The 25 that
    // follow make 1.02 s, just past the trail's one second.
    Step(16);
    EXPECT_EQ(e.Find("SampleHit"), nullptr) << "gone after its child's 0.5 s";
    Step(25);
    EXPECT_EQ(e.Find("Trail"), nullptr) << "gone 1 s after the hit";
    EXPECT_EQ(LogLinesWith("projectile hit"), 2);
    for (const auto& line : e.log().lines())
        if (line.find("projectile hit") == std::string::npos) ADD_FAILURE() << line;
}

TEST_F(Projectile, ItGoesFiveSecondsAfterItStarts) {
    Fire(0, false);
    // The reference turns false once the object is destroyed, while the raw pointer in shot would
    // dangle. The shot reaches the wall long before and rests there, so it is its lifetime that
    // ends it, at 250 * 0.02 = 5 s.
    engine::ObjectRef<GameObject> ref = shot;
    Step(249);  // it started at game time 0, before the first frame's time advanced
    EXPECT_TRUE(ref);
    Step(1);
    EXPECT_FALSE(ref);
}

struct TurnCase {
    const char* name;
    bool useFirePointRotation;
    Vector3 rotationOffset;
    float expected;
};

// Projectile already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class HitEffectTurn : public Projectile, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(HitEffectTurn, FollowsTheProjectileItsOffsetOrTheNormal) {
    const TurnCase& c = GetParam();
    Fire(20, false);
    // The cases fix an order of precedence: the flag beats an offset (the first case sets 45 and
    // still gets 340), an offset beats the normal, and a zero offset leaves the normal to decide.
    demo->UseFirePointRotation = c.useFirePointRotation;
    demo->rotationOffset = c.rotationOffset;
    ASSERT_TRUE(StepUntilLogged("tagged Boundary"));
    GameObject* fx = e.Find("SampleHit");
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(fx->transform().eulerZ(), c.expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Projectile, HitEffectTurn,
                         ::testing::Values(
                             // A half turn about the vertical axis mirrors the projectile's 20 degrees.
                             TurnCase{"FirePointRotation", true, {0, 0, 45}, 340},
                             TurnCase{"RotationOffset", false, {0, 0, 30}, 30},
                             // Facing the point one unit out along the wall's normal, which points down.
                             TurnCase{"LooksAlongTheNormal", false, {}, 180}),
                         [](const auto& test) { return std::string(test.param.name); });

// The beacon's Hit state clears Blink when it is entered and when it is left.
struct Beacon : SampleScene {
    engine::Animator& animator() { return *e.Find("Beacon")->GetComponent<engine::Animator>(); }
    std::string State() { return animator().GetCurrentAnimatorStateInfo().name; }
};

TEST_F(Beacon, TriggersNamedByTheStateAreResetOnEnterAndOnExit) {
    animator().SetTrigger("Blink");
    Step();
    EXPECT_EQ(State(), "Blink") << "without the flash a blink plays";
    Step(15);
    ASSERT_EQ(State(), "Idle");

    animator().SetTrigger("Blink");
    // Both triggers are pending in the same frame. Hit wins, and entering it must clear Blink, or
    // the blink would play once Hit is over.
    animator().SetTrigger("Hit");
    Step();
    EXPECT_EQ(State(), "Hit");
    EXPECT_FALSE(animator().GetTrigger("Blink")) << "cleared on entering";

    animator().SetTrigger("Blink");
    Step(12);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator().GetTrigger("Blink")) << "cleared on leaving";
    // A Blink that survived the exit would pull the animator out of Idle within these frames;
    // staying there shows that nothing was pending.
    Step(5);
    EXPECT_EQ(State(), "Idle");
}

}  // namespace
