/*
 * Turns the plane's level countdowns into volleys that are spread over time. A countdown calls
 * FireVolley, which records the shot key, fires the first part at once and schedules the delayed
 * parts by routine name; those come back through the entries Reflect registers for B11, B12 and
 * B22. All parts end in Fire, which takes the shots from the pool, gives each a new mydy5B1,
 * writes its mode on its label and then turns it. CurrentShotKey is the state the parts share, so
 * it must be set before the first one fires.
 */
#include "game/planes/mydy5Control.h"

#include <array>
#include <cstddef>

#include "engine/render/TextMesh.h"
#include "game/planes/PlanePools.h"
#include "game/planes/mydy5B1.h"

namespace game {

namespace {
KeyedPool* Mydy5Pool() { return mydy5Pool::Instance(); }

using planes::HookLeftMode;
using planes::HookRightMode;
using planes::StraightMode;
using planes::SwingLeftMode;
using planes::SwingRightMode;
}  // namespace

mydy5Control::mydy5Control()
    : PlaneHull(HullVariant{
          .pool = &Mydy5Pool, .firePoints = {{.holder = {0}, .count = 3}}, .strip = HullVariant::Strip<mydy5B1>()}) {
    using planes::MydyPairRoutine1;
    using planes::MydyPairRoutine2;
    const auto centre = &mydy5Control::FireCentreShot;
    AddCountdown(1, FireCountdown1, 1.5f, [=, this] {
        FireVolley(planes::MydyShotKey1, centre, {{MydyPairRoutine1, 0.5f}, {MydyPairRoutine2, 1.0f}});
    });
    AddCountdown(2, FireCountdown2, 1.2f, [=, this] {
        FireVolley(planes::MydyShotKey2, centre, {{MydyPairRoutine1, 0.4f}, {MydyPairRoutine2, 0.8f}});
    });
    AddCountdown(3, FireCountdown3, 0.9f, [=, this] {
        FireVolley(planes::MydyShotKey3, centre, {{MydyPairRoutine1, 0.3f}, {MydyPairRoutine2, 0.6f}});
    });
    AddCountdown(4, FireCountdown4, 0.75f, [=, this] {
        FireVolley(planes::MydyShotKey4, centre, {{MydyPairRoutine1, 0.25f}, {MydyPairRoutine2, 0.5f}});
    });
    AddCountdown(5, FireCountdown5, 0.5f, [this] {
        FireVolley(planes::MydyShotKey5, &mydy5Control::FireSwingPair, {{planes::MydyHookRoutine, 0.25f}});
    });
}

// Delayed parts use the key that is current when they run, not the one passed here. At level 1 the
// pairs follow after 0.5 s and 1.0 s, inside the 1.5 given to the countdown, so its next volley
// does not come between them.
void mydy5Control::FireVolley(std::string_view key, void (mydy5Control::*now)(), std::initializer_list<Later> later) {
    CurrentShotKey = key;
    (this->*now)();
    for (const auto& [routine, delay] : later) Invoke(routine, delay);
}

void mydy5Control::StripShotBehaviours(engine::GameObject& shot) {
    PlaneHull::StripShotBehaviours(shot);
    // Added after the base has removed the old one, so a reused shot starts again and reads its
    // new label.
    shot.AddComponent<mydy5B1>();
}

void mydy5Control::Fire(std::span<const Shot> shots) {
    PlaneHull::Volley([&] {
        // Two slots match the largest table here; at() throws if a table grows past them.
        std::array<engine::GameObject*, 2> taken{};
        for (std::size_t i = 0; i < shots.size(); ++i) {
            taken.at(i) = TakeShot(CurrentShotKey, FirePoint(std::size_t(shots[i].point)).position(), 0);
            if (!taken[i]) return;
        }
        for (std::size_t i = 0; i < shots.size(); ++i) StripShotBehaviours(*taken[i]);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            engine::TextMesh* label = taken[i]->GetComponent<engine::TextMesh>();
            if (!label) throw engine::MissingObject("shot '" + taken[i]->name + "' has no label");
            label->text = std::string(shots[i].mode);
        }
        for (std::size_t i = 0; i < shots.size(); ++i) taken[i]->transform().Rotate(shots[i].turn);
    });
}

void mydy5Control::FireCentreShot() {
    static constexpr std::array<Shot, 1> kShots{{{1, 0, StraightMode}}};
    Fire(kShots);
}

void mydy5Control::B11() {
    static constexpr std::array<Shot, 2> kShots{{{2, -6, StraightMode}, {0, 6, StraightMode}}};
    Fire(kShots);
}

void mydy5Control::B12() {
    static constexpr std::array<Shot, 2> kShots{{{2, 3, StraightMode}, {0, -3, StraightMode}}};
    Fire(kShots);
}

void mydy5Control::FireSwingPair() {
    static constexpr std::array<Shot, 2> kShots{{{0, 15, SwingRightMode}, {2, -15, SwingLeftMode}}};
    Fire(kShots);
}

// Same fire points as the swing pair with the turns mirrored: point 0 starts at -15 instead of 15.
void mydy5Control::B22() {
    static constexpr std::array<Shot, 2> kShots{{{0, -15, HookLeftMode}, {2, 15, HookRightMode}}};
    Fire(kShots);
}

}  // namespace game
