/*
 * Moves the shot from a repeating call by name instead of a physics step. Each FindTar tick looks
 * for the pivot while it is pending, raises both speeds, then turns and drifts the shot. Boundary
 * contact queues huishou, which stops the calls and hands the object to its pool. Disabling the
 * shot stops them too, and only Start queues the motion.
 */
#include "game/modules/SpiralShot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/battle/Volley.h"
#include "game/modules/ModulePools.h"

namespace game {

namespace {
constexpr float kTick = 0.02f;
constexpr float kReturnDelay = 1;
}  // namespace

void SpiralShot::Start() {
    InvokeRepeating(modules::FindTarMethod, 0, kTick);
    if (engine::Random::Range(0.0f, 1.0f) > 0.5f) Step = -Step;
}

void SpiralShot::OnDisable() { CancelInvoke(); }

void SpiralShot::FindTar() {
    if (PivotPending)
        if (engine::GameObject* anchor = engine::GameObject::FindWithTag(battle::AnchorTag)) {
            // Taken once: an anchor that moves later does not carry the spiral with it.
            Pivot = anchor->transform().position();
            PivotPending = false;
        }
    // A Step starting at 3 needs about 200 ticks (4 s) to reach 5, then about 50 more to reach 8,
    // where it stops growing.
    if (Step < 5) Step += 0.01f;
    else if (Step < 8) Step += 0.06f;
    if (Speed < 4) Speed += 0.03f;
    else if (Speed < 6) Speed += 0.1f;
    transform().RotateAround(Pivot, Step);
    // The frame's time, not the tick's: a long frame that catches up several ticks moves each.
    transform().Translate({0, engine::Time::deltaTime() * Speed, 0}, engine::Space::Self);
}

void SpiralShot::OnTriggerEnter2D(engine::Collider2D& other) { OnBoundary(other); }
void SpiralShot::OnTriggerStay2D(engine::Collider2D& other) { OnBoundary(other); }

void SpiralShot::OnBoundary(engine::Collider2D& other) {
    // Staying in contact queues further calls; the first huishou to run cancels the rest.
    if (other.gameObject().CompareTag(battle::BoundaryTag)) Invoke(modules::HuishouMethod, kReturnDelay);
}

void SpiralShot::huishou() {
    CancelInvoke();
    const bool returned = RunQuietly([&] {
        engine::Require<clxx5Pool>(engine::GameObject::FindWithTag(modules::SpiralPoolTag), "spiral pool")
            .ReturnToPool(gameObject(), gameObject().name);
    });
    // With no pool to take it, the shot is switched off instead of staying in view.
    if (!returned) gameObject().SetActive(false);
}

}  // namespace game
