#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Engine.h"
#include "engine/ui/KeyboardFocus.h"

namespace engine {

class Button;
class Graphic;
class InputField;

// Brings the pointer, typed text and the menus' keys to the UI once a frame, after Update: a press
// and a release on the same button click it; a press on an input field focuses it; the arrows and
// Return move and press the keyboard focus (KeyboardFocus). Added on first use.
class UiSystem : public Service {
public:
    static UiSystem& Get();

    // The topmost raycast target under a screen point (logical pixels, origin bottom-left).
    static Graphic* Raycast(Vector2 screen);

    void Focus(InputField* field);
    InputField* focused() const { return focused_.get(); }
    // The element the keys' focus is on (null while none is shown).
    GameObject* keyboardFocus() const { return keys_.focused(); }

    void OnBeforeRoutines() override;

private:
    ObjectRef<Button> pressed_;
    ObjectRef<InputField> focused_;
    KeyboardFocus keys_;
};

}  // namespace engine
