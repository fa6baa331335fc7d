/*
 * Flashes an object on and off by timer, with the callbacks given by name.
 */
#include "game/screens/homeShow.h"

namespace game::menus {

namespace {
constexpr float kFirstFlash = 5;
constexpr float kFlashPeriod = 15;
constexpr float kFlashLength = 0.1f;
}  // namespace

void FlashMax(engine::Behaviour& owner, engine::GameObject& max) {
    max.SetActive(true);
    // Found by name on the owner, so a class that calls FlashMax needs its own PlaneEnd to switch
    // max off.
    owner.Invoke("PlaneEnd", kFlashLength);
}

void homeShow::Start() { InvokeRepeating("PlaneMax", kFirstFlash, kFlashPeriod); }

void homeShow::PlaneMax() { FlashMax(*this, *Max); }

void homeShow::PlaneEnd() { Max->SetActive(false); }

}  // namespace game::menus
