#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/Texts.h"

namespace game {

// The two missile keys of one power level of ymlzp5Pool and their hit effects.
struct CurvePair {
    std::string_view first, second;
    std::string_view firstHit, secondHit;
};
// Levels 1 to 4 (level 5 uses level 4's); throws for any other.
const CurvePair& CurvePairOf(int level);

// ymlzp5's curving missile: set up once at its start (target point: the nearest enemy below
// y = 4 and right of x = -3, else 8 units ahead), it waits for `init` (delay 0), then follows a
// quadratic Bezier curve whose control point swings while it flies; the first enemy contact
// leaves a hit effect and switches its collider off. It ends past t = 1.01 or at the boundary.
class CurveFlight : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void initAll();
    void init();
    void die();

    engine::Vector3 targetPoint() const { return Target; }
    engine::Vector3 controlPoint() const { return Control; }
    float t() const { return T; }
    float rate() const { return Rate; }
    bool side() const { return Side; }

    static void Reflect(engine::Reflection<CurveFlight>& r) {
        r.method(modules::InitAllMethod.data(), &CurveFlight::initAll)
            .method(modules::InitMethod.data(), &CurveFlight::init)
            .method(modules::DieMethod.data(), &CurveFlight::die);
    }

protected:
    virtual engine::Vector3 ControlPoint(engine::Vector3 a, engine::Vector3 b, float t) = 0;
    // The curve's swing: n = (a - b) turned 90° counter-clockwise, normalised (none for a = b),
    // times (|t| / 3 + width) × |a - b| × the side factor.
    engine::Vector3 Swing(engine::Vector3 m, engine::Vector3 a, engine::Vector3 b, float t) const;

    bool FirstHalf = true;
    bool Side = true;
    float SideFactor = 0;

private:
    bool Moving = false;
    bool BendFlag = true;
    engine::Vector3 Start_{}, Control{}, Target{};
    float Rate = 0;
    float Speed = 8;
    float T = 0;
    float Bend = 0;
    float Width = 0.05f;
    bool FaceOnce = true;
    engine::ObjectRef<KeyedPool> pool_;
};

class CurveMissile final : public CurveFlight {
public:
    static void Reflect(engine::Reflection<CurveMissile>& r) { r.base<CurveFlight>(); }

protected:
    engine::Vector3 ControlPoint(engine::Vector3 a, engine::Vector3 b, float t) override;
};

// The level-5 pair's tighter curve: its control point starts at 0.05 of the way and swings out
// to one side only, further as t grows.
class CurveMissileTight final : public CurveFlight {
public:
    static void Reflect(engine::Reflection<CurveMissileTight>& r) { r.base<CurveFlight>(); }

protected:
    engine::Vector3 ControlPoint(engine::Vector3 a, engine::Vector3 b, float t) override;
};

// A hit effect that hands itself back 0.2 s after it starts.
class HitEffectAutoHide final : public engine::Behaviour {
public:
    void Start() override;
    void huishou();

    static void Reflect(engine::Reflection<HitEffectAutoHide>& r) {
        r.method(modules::HuishouMethod.data(), &HitEffectAutoHide::huishou);
    }
};

}  // namespace game
