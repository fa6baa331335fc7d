/*
 * Measures the player's damage per source. While OKKK is set, the fixed step advances TIME, and
 * the trigger callbacks hand touching shots to Take, which adds their damage to one total and
 * redraws that readout. The rates divide by TIME, so a readout moves only when a hit of its source
 * lands. Start has to run first, because the manager is used without a check.
 */
#include "game/battle/hitTest.h"

#include <charconv>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/DamageSource.h"
#include "game/battle/Texts.h"
#include "game/battle/planehit.h"

namespace game {

namespace {

constexpr float kStep = 0.02f;
constexpr float kRunSeconds = 60;

// A readout the scene leaves unwired only goes without its display.
void Show(const engine::ObjectRef<engine::Text>& label, float value) {
    if (engine::Text* text = label.get()) text->text = hitTest::ReadoutText(value);
}

}  // namespace

float hitTest::Rate(float total, float seconds) { return seconds > 0 ? total / seconds : 0.0f; }

std::string hitTest::ReadoutText(float value) {
    // Up to seven significant digits, as a float's default text form has.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return ec == std::errc{} ? std::string(buffer, end) : std::string();
}

void hitTest::Start() { manager_ = &GameManager::GetInstance(); }

void hitTest::FixedUpdate() {
    Show(time, TIME);
    // Change works as a held switch: while it is set, every step zeroes the totals and the clock,
    // so a run cannot reach its end.
    if (Change) PLANE = HUDUN = FUWUQI = LIAOJI = TIME = 0;
    GameManager& gm = *manager_;
    if (OKKK) {
        gm.FIRE = true;
        TIME += kStep;
    }
    // TIME stays above 60 after the run, so setting OKKK again ends in the same step unless Change
    // has cleared the clock.
    if (TIME > kRunSeconds) {
        OKKK = false;
        gm.FIRE = false;
    }
    gm.LEVEL = Max ? 5 : 4;
}

void hitTest::OnTriggerEnter2D(engine::Collider2D& other) { Take(other.gameObject(), true); }

void hitTest::OnTriggerStay2D(engine::Collider2D& other) { Take(other.gameObject(), false); }

void hitTest::Take(const engine::GameObject& shot, bool onEnter) {
    if (!OKKK) return;
    const DamageSource source = DamageSourceOf(shot);
    if (source == DamageSource::None) return;
    if (source == DamageSource::Flat) {
        if (!onEnter) engine::Debug::Log(std::string(battle::FlatHitLogPrefix) + shot.name);
        return;
    }
    planehit* carrier = &engine::Require<planehit>(shot, "shot");
    // Non-piercing shots count when the contact begins, piercing ones on every step of it.
    if (carrier->IsPiercing() == onEnter) return;
    float d = manager_->PlayerDamage(carrier->ReadHitDamage(), source);
    switch (source) {
        case DamageSource::Plane:
            PLANE += d;
            Show(plane, Rate(PLANE, TIME));
            break;
        case DamageSource::ShieldPart:
            HUDUN += d;
            // Shows the plain total; the other sources show a rate, such as 600 damage at TIME 30
            // reading 20.
            Show(hudun, HUDUN);
            break;
        case DamageSource::SecondaryWeapon:
            FUWUQI += d;
            Show(fuwuqi, Rate(FUWUQI, TIME));
            break;
        case DamageSource::Wingman:
            LIAOJI += d;
            Show(liaoji, Rate(LIAOJI, TIME));
            break;
        default: break;
    }
}

}  // namespace game
