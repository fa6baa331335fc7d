#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

// The pointer as the current engine sampled it at the start of this frame. Buttons: 0 primary,
// 1 secondary, 2 middle (others read as never pressed). Down and Up are true for exactly the one
// frame after the event arrived. Positions are logical pixels of the 540 x 960 view, origin
// bottom-left, y up. The mouse's primary button is also a finger (fingerId 0); real touches are
// fingers 1, 2, ... and the first of them drives the primary button when the mouse does not.
namespace engine::Input {

bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vector3 mousePosition();
int touchCount();
Touch GetTouch(int index);  // throws std::out_of_range
// Text typed this frame, UTF-8; backspace arrives as "\b" and enter as "\n".
std::string inputString();
// The mouse wheel's turn this frame: y in notches, positive away from the user.
Vector2 mouseScrollDelta();
// Keys as buttons: Down and Up for the one frame after the press and the release.
bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
bool GetKeyUp(KeyCode key);

}  // namespace engine::Input
