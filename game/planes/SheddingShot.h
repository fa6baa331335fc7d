#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/planes/Texts.h"

namespace game {

// The fixed rules of one shedding shot class.
struct SheddingProfile {
    std::string_view key;  // its own pool key, also the key of the side shots it sheds
    float firstShed = 0;   // seconds from its start to the first pair
    float shortestInterval = 0;
    float longestInterval = 0;
};

// A slow shot of lingshuangControl: climbs through enemies and sheds a pair of side shots at an
// interval drawn once when it starts, until it reaches the screen boundary.
class SheddingShot : public engine::Behaviour {
public:
    static constexpr float kSpeed = 5;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Sheds two side shots, turned to the left and to the right.
    void FL();
    // Stops shedding and deactivates the shot.
    void HuiShou();

    // The interval drawn at start (0 before).
    float interval() const { return interval_; }

    static void Reflect(engine::Reflection<SheddingShot>& r) {
        r.method(planes::LingshuangShedMethod.data(), &SheddingShot::FL).method("HuiShou", &SheddingShot::HuiShou);
    }

protected:
    explicit SheddingShot(SheddingProfile profile) : profile_(profile) {}

private:
    SheddingProfile profile_;
    engine::ObjectRef<KeyedPool> pool_;  // lingshuangPool
    float interval_ = 0;
};

}  // namespace game
