#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"
#include "game/planes/Texts.h"

namespace game {

// The shot of mydy5Control: steers by the mode its label names when it starts (straight, a swing
// to one side and back ending in a curl, or a hook ending in a curl the other way) and flies on
// through enemies until the screen boundary.
class mydy5B1 : public engine::Behaviour {
public:
    float speed = 1;
    std::string dir{planes::SwingRightMode};
    bool swingReturning = false;
    bool curlRight = false;
    bool curlLeft = false;
    bool hookLeftDone = false;
    bool hookRightDone = false;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The swing's final curl.
    void ChangeDie();

    static void Reflect(engine::Reflection<mydy5B1>& r) {
        r.method(planes::ChangeDieMethod.data(), &mydy5B1::ChangeDie);
    }

private:
    enum class Mode : std::uint8_t { Straight, SwingRight, SwingLeft, HookLeft, HookRight, Still };
    static Mode ModeOf(const std::string& label);
    void Turn(float degrees);
    void Move(float unitsPerSecond);

    Mode mode_ = Mode::SwingRight;
};

}  // namespace game
