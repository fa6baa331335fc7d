#include "game/samples/DemoShooter.h"

#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace game {

namespace {
// The engine has no named buttons: the fire button is the primary pointer button.
constexpr int kFireButton = 0;
constexpr int kSecondaryButton = 1;
}  // namespace

void DemoShooter::Update() {
    if (engine::Input::GetMouseButtonDown(kFireButton)) Fire();
    if (engine::Input::GetMouseButton(kSecondaryButton) && fireCooldown <= 0) {
        Fire();
        fireCooldown = fireInterval;
    }
    fireCooldown -= engine::Time::deltaTime();
}

void DemoShooter::Fire() {
    const engine::Transform& at = FirePoint->transform();
    engine::Instantiate(shot, at.position(), at.rotation());
}

}  // namespace game
