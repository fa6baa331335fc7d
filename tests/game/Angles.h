#pragma once

#include "game/battle/Aim.h"

// A heading in degrees, in (-180, 180].
inline float Heading(float degrees) { return game::WrapAngle(degrees); }
