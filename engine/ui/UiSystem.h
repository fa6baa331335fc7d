#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Engine.h"

namespace engine {

class Button;
class Graphic;
class InputField;
class ScrollRect;

// Brings the pointer and typed text to the UI once a frame, after Update: a press and a release
// on the same button click it; a press on an input field focuses it. A press inside a scroll view
// that moves further than kDragStart drags its content instead (and clicks nothing); the mouse
// wheel scrolls the view under the pointer. Added on first use.
class UiSystem : public Service {
public:
    static constexpr float kDragStart = 10;  // logical pixels

    static UiSystem& Get();

    // The topmost raycast target under a screen point (logical pixels, origin bottom-left).
    static Graphic* Raycast(Vector2 screen);

    void Focus(InputField* field);
    InputField* focused() const { return focused_.get(); }

    void OnBeforeRoutines() override;

private:
    void Scroll(Vector2 pointer);

    ObjectRef<Button> pressed_;
    ObjectRef<InputField> focused_;
    ObjectRef<ScrollRect> dragged_;  // the scroll view the press began in
    float pressY_ = 0, lastY_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
