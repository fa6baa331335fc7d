#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/View.h"

namespace engine {

class Graphics;

// An orthographic camera looking down -z from its position (usually (0, 0, -10)).
// Screen points are logical pixels with the origin at the bottom-left and y up.
class Camera : public Component {
public:
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize = 5;  // half the view height in world units
    Color backgroundColor{0.05f, 0.07f, 0.13f, 1};

    static Camera* main();  // the first enabled camera on an active object (in the order enabled); null when none

    float aspect() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;   // z: distance in front of the camera
    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen z: that distance
    View view(float pixelWidth, float pixelHeight) const;

    static void Reflect(Reflection<Camera>& r) {
        r.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
    }

private:
    friend class Graphics;
    Graphics* graphics_ = nullptr;
};

}  // namespace engine
