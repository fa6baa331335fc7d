/*
 * Steers a shot along a path picked by the label on its TextMesh. Start reads the label once and
 * stores it as a mode; FixedUpdate then turns the shot as that mode demands and moves it along its
 * own up axis. The heading read back from the transform decides when a swing or hook changes
 * phase, so the turn steps and the heading windows must fit together.
 */
#include "game/planes/mydy5B1.h"
#include "engine/core/Require.h"
#include "game/planes/ShotBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"

namespace game {

namespace {
constexpr float kStraightSpeed = 6;
constexpr float kSteeredSpeed = 5;
constexpr float kTurn = 1;
constexpr float kCurl = 2;
constexpr float kHookCurl = 1.5f;

// Headings about 24 degrees to the left and to the right of straight up, both ends excluded.
bool NearLeft(float a) { return a > 23 && a < 25; }
// Headings count from 0 to 360. Turning right from 0 by one degree a step gives 359, 358 and so
// on, and 336 is caught. A two-degree step could land on 337 and then 335, missing the window.
bool NearRight(float a) { return a > 335 && a < 337; }
}  // namespace

mydy5B1::Mode mydy5B1::ModeOf(const std::string& label) {
    if (label == planes::StraightMode) return Mode::Straight;
    if (label == planes::SwingRightMode) return Mode::SwingRight;
    if (label == planes::SwingLeftMode) return Mode::SwingLeft;
    if (label == planes::HookLeftMode) return Mode::HookLeft;
    if (label == planes::HookRightMode) return Mode::HookRight;
    // An unknown label leaves the shot motionless, as FixedUpdate returns before moving it.
    return Mode::Still;
}

void mydy5B1::Start() {
    MakeTriggerShot(*this, "shot");
    dir = engine::Require<engine::TextMesh>(gameObject(), "shot").text;
    mode_ = ModeOf(dir);
    swingReturning = false;
}

void mydy5B1::Turn(float degrees) { transform().Rotate(degrees); }

void mydy5B1::Move(float unitsPerSecond) {
    transform().Translate({0, unitsPerSecond * speed * engine::Time::fixedDeltaTime(), 0}, engine::Space::Self);
}

void mydy5B1::FixedUpdate() {
    const float a = transform().localEulerZ();
    switch (mode_) {
        case Mode::Straight: Move(kStraightSpeed); return;
        case Mode::SwingRight:
            if (!swingReturning) {
                if (NearRight(a)) swingReturning = true;
                else Turn(-kTurn);
            } else {
                // Reached after swinging back from 336 through 0 to 24. Once ChangeDie has run,
                // each step turns by -2 and the path curls into a circle.
                if (NearLeft(a)) Invoke(planes::ChangeDieMethod, 0);
                Turn(curlRight ? -kCurl : kTurn);
            }
            break;
        case Mode::SwingLeft:
            if (!swingReturning) {
                if (NearLeft(a)) swingReturning = true;
                else Turn(kTurn);
            } else {
                if (NearRight(a)) Invoke(planes::ChangeDieMethod, 0);
                Turn(curlLeft ? kCurl : -kTurn);
            }
            break;
        case Mode::HookLeft:
            // After reaching 24 degrees the hook spends one step without turning, then bends the
            // other way by 1.5 a step.
            if (hookLeftDone) Turn(-kHookCurl);
            else if (NearLeft(a)) hookLeftDone = true;
            else Turn(kTurn);
            break;
        case Mode::HookRight:
            if (hookRightDone) Turn(kHookCurl);
            else if (NearRight(a)) hookRightDone = true;
            else Turn(-kTurn);
            break;
        case Mode::Still: return;
    }
    Move(kSteeredSpeed);
}

void mydy5B1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(battle::BoundaryTag)) gameObject().SetActive(false);
}

// Sets both flags, though each swing mode reads only its own.
void mydy5B1::ChangeDie() {
    curlRight = true;
    curlLeft = true;
}

}  // namespace game
