#pragma once

#include "engine/time/Engine.h"

namespace game {

// The health that every FadingHealthBar of one engine shows: one value for the whole class.
class SharedHealth : public engine::Service {
public:
    float health_point = 0;
    float fade_health_point = 0;

    static SharedHealth& Get();  // the current engine's, added on first use
};

}  // namespace game
