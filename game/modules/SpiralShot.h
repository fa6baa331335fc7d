#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "game/modules/Texts.h"

namespace game {

// A burst shot of clzxControl: every 0.02 s it turns about a pivot (the AnchorTag object's
// position when first found, the origin until then) by a growing angular step and drifts
// outward along its up axis at a growing speed times the frame time. It passes through enemies
// and goes back to clxx5Pool 1 s after it meets the boundary.
class SpiralShot final : public engine::Behaviour {
public:
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void FindTar();
    void huishou();

    float angularStep() const { return Step; }
    float outwardSpeed() const { return Speed; }
    engine::Vector3 pivot() const { return Pivot; }
    bool pivotPending() const { return PivotPending; }

    static void Reflect(engine::Reflection<SpiralShot>& r) {
        r.method(modules::FindTarMethod.data(), &SpiralShot::FindTar)
            .method(modules::HuishouMethod.data(), &SpiralShot::huishou);
    }

private:
    void OnBoundary(engine::Collider2D& other);

    bool PivotPending = true;
    float Step = 3;
    float Speed = 2;
    engine::Vector3 Pivot{};
};

}  // namespace game
