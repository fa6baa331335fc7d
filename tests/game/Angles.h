#pragma once

#include <cmath>

// A heading in degrees, in (-180, 180].
inline float Heading(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
