#include "game/menus/MoveRect.h"

#include <cmath>
#include <numbers>

#include "engine/time/Time.h"

namespace game::menus {

float SwingFactor(const MoveObject& m, float t) {
    const float s = std::sin(t / m.period * 2.0f * std::numbers::pi_v<float>);
    return m.firstProcent / 100.0f + (0.5f * s + 0.5f) * (m.secondProcent - m.firstProcent) / 100.0f;
}

void MoveRect::Update() {
    const float t = engine::Time::time();
    for (const MoveObject& m : moveObjects) {
        const engine::Vector3 a = m.first->position();
        const engine::Vector3 b = m.second->position();
        m.rect->SetPosition(a + (b - a) * SwingFactor(m, t));
    }
}

}  // namespace game::menus
