#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/Texts.h"

namespace game {

// Volleys that unfold over time from three fire points: a centre shot and two delayed, slightly
// turned pairs at levels 1 to 4; at full power a swinging pair and, a moment later, a hooking
// pair. Every shot steers by the mode written on its label.
class mydy5Control : public PlaneHull {
public:
    // The key of the latest volley; the delayed pairs read it when they run.
    std::string CurrentShotKey{planes::MydyShotKey1};

    mydy5Control();

    void FireCentreShot();
    void B11();
    void B12();
    void FireSwingPair();
    void B22();

    // Also gives the shot its fresh steering behaviour.
    void StripShotBehaviours(engine::GameObject& shot) override;

    static void Reflect(engine::Reflection<mydy5Control>& r) {
        r.base<PlaneHull>()
            .method(planes::MydyPairRoutine1.data(), &mydy5Control::B11)
            .method(planes::MydyPairRoutine2.data(), &mydy5Control::B12)
            .method(planes::MydyHookRoutine.data(), &mydy5Control::B22);
    }

private:
    struct Shot {
        int point;
        float turn;
        std::string_view mode;
    };
    using Later = std::pair<std::string_view, float>;

    void FireVolley(std::string_view key, void (mydy5Control::*now)(), std::initializer_list<Later> later);
    void Fire(std::span<const Shot> shots);
};

}  // namespace game
