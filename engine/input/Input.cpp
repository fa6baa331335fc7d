/*
 * Forwards each question to the InputService that Get() returns at that moment and keeps no state
 * here.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/input/InputService.h"

namespace engine::Input {

bool GetMouseButtonDown(int button) { return InputService::Get().ButtonDown(button); }
bool GetMouseButton(int button) { return InputService::Get().ButtonHeld(button); }
bool GetMouseButtonUp(int button) { return InputService::Get().ButtonUp(button); }
Vector3 mousePosition() { return Vector3(InputService::Get().pointer()); }
int touchCount() { return int(InputService::Get().touches().size()); }

Touch GetTouch(int index) {
    const auto& t = InputService::Get().touches();
    // The sign is tested before the cast, because -1 as size_t would be a huge index. Valid ones
    // run from 0 to touchCount() - 1, so with no touches even 0 throws.
    if (index < 0 || size_t(index) >= t.size()) throw std::out_of_range("no touch " + std::to_string(index));
    return t[size_t(index)];
}

std::string inputString() { return InputService::Get().text(); }

Vector2 mouseScrollDelta() { return {0, InputService::Get().wheel()}; }
bool GetKeyDown(KeyCode key) { return InputService::Get().KeyDown(key); }
bool GetKey(KeyCode key) { return InputService::Get().KeyHeld(key); }
bool GetKeyUp(KeyCode key) { return InputService::Get().KeyUp(key); }

}  // namespace engine::Input
