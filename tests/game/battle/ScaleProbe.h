#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Time.h"

namespace battletest {

// The time scale after every physics step, after player control has run its own.
class ScaleProbe : public engine::Behaviour {
public:
    std::vector<float> scales;
    void FixedUpdate() override { scales.push_back(engine::Time::timeScale()); }
};

}  // namespace battletest
