#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Engine.h"

namespace engine {

class Button;
class Graphic;
class InputField;

// Brings the pointer and typed text to the UI once a frame, after Update: a press and a release
// on the same button click it; a press on an input field focuses it. Added on first use.
class UiSystem : public Service {
public:
    static UiSystem& Get();

    // The topmost raycast target under a screen point (logical pixels, origin bottom-left).
    static Graphic* Raycast(Vector2 screen);

    void Focus(InputField* field);
    InputField* focused() const { return focused_.get(); }

    void OnBeforeRoutines() override;

private:
    ObjectRef<Button> pressed_;
    ObjectRef<InputField> focused_;
};

}  // namespace engine
