#include "game/modules/SplitShotFragment.h"

#include <string>

#include "game/battle/Volley.h"
#include "game/modules/SplitRoles.h"

namespace game {

namespace {
constexpr float kBurstStep = 15;
}  // namespace

void SplitShotFragment::FixedUpdate() { Advance(kSpeed); }

void SplitShotFragment::OnEnemy(engine::Collider2D&) { BurstOnHit(); }

void SplitShotFragment::BurstOnHit() {
    engine::GameObject& self = gameObject();
    engine::Vector3 at{};
    if (!RunQuietly([&] { at = SplitPoint().position(); })) {
        HuiShou();
        return;
    }
    const float heading = transform().rotation();
    const std::string key = self.name;
    KeyedPool* from = pool();
    // When the ring hands out this very fragment it becomes a plain shot too, but only once this
    // call is done with its own behaviour, and it is not sent back afterwards.
    bool handedSelf = false;
    for (int i = -1; i <= 1; ++i)
        RunQuietly([&] {
            engine::GameObject& copy = TakeFrom(from, key, at, heading);
            copy.transform().Rotate(kBurstStep * float(i));
            if (&copy == &self) handedSelf = true;
            else BecomeSplitRole<PlainShot>(copy);
        });
    if (!handedSelf) {
        HuiShou();
        return;
    }
    BecomeSplitRole<PlainShot>(self);  // this behaviour is gone from here on
}

}  // namespace game
