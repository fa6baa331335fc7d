/*
 * Keeps enabled cameras on the Graphics list, whose front entry is the main one, and maps points
 * between world units and screen pixels. For one camera and screen size the two point conversions
 * undo each other.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::~Camera() {
    // Null when the camera is already off the list or the Graphics service was destroyed first.
    if (graphics_) graphics_->Unregister(*this);
}

void Camera::OnEnable() { Graphics::Get().Register(*this); }

void Camera::OnDisable() {
    if (graphics_) graphics_->Unregister(*this);
}

Camera* Camera::main() {
    Graphics* g = Graphics::Find();
    return g ? g->mainCamera() : nullptr;
}

float Camera::aspect() const { return float(Screen::width) / float(Screen::height); }

View Camera::view(float pixelWidth, float pixelHeight) const {
    Vector3 p = transform().position();
    return {{p.x, p.y}, orthographicSize, pixelWidth, pixelHeight};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 p = transform().position();
    // With orthographicSize 5 and a screen 960 pixels high this is 96, so a point one unit right
    // of the camera lands 96 pixels right of the centre.
    float ppu = float(Screen::height) / (2 * orthographicSize);
    return {(world.x - p.x) * ppu + float(Screen::width) * 0.5f, (world.y - p.y) * ppu + float(Screen::height) * 0.5f,
            world.z - p.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 p = transform().position();
    float upp = (2 * orthographicSize) / float(Screen::height);
    return {p.x + (screen.x - float(Screen::width) * 0.5f) * upp, p.y + (screen.y - float(Screen::height) * 0.5f) * upp,
            p.z + screen.z};
}

}  // namespace engine
