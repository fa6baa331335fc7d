#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Registry.h"
#include "game/planes/ShotMember.h"

namespace game {

// One place in hqss5's opening fan: a slow drift along the shot's own axes until step `jiange`,
// then a fast climb along its up axis. Speeds in units per second; `ho` < 0 drifts left, `ver` < 0
// sinks.
struct FanDrift {
    float ver = 0;
    float ho = 0;
    float jiange = 1;
    float fast = 0;
};

// The movers of the fan shots: one logic, eleven kinds (FanShotMovers.h) that differ in their
// drift. The shot template already carries a trigger collider and no gravity.
class FanShotMover : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Deactivates the shot.
    void die();

    int steps() const { return steps_; }
    float ver() const { return ver_; }
    float ho() const { return ho_; }
    float fastSpeed() const { return fast_; }
    float jiange() const { return jiange_; }

    static void Reflect(engine::Reflection<FanShotMover>& r) { r.method("die", &FanShotMover::die); }

protected:
    explicit FanShotMover(FanDrift drift) : drift_(drift) {}

private:
    FanDrift drift_;
    int steps_ = 0;
    float ver_ = 0;
    float ho_ = 0;
    float fast_ = 0;
    float jiange_ = 0;
};

template <ShotName Name, FanDrift Drift>
struct FanRow {
    static constexpr std::string_view name = Name.view();
    static constexpr FanDrift drift = Drift;
};

// One kind of the fan.
template <class Row>
class FanShotMember final : public FanShotMover {
public:
    FanShotMember() : FanShotMover(Row::drift) {}

    static void Reflect(engine::Reflection<FanShotMember>& r) { r.template base<FanShotMover>(); }
    static void Register(engine::Registry& registry) { registry.Add<FanShotMember>(std::string(Row::name)); }
};

}  // namespace game
