#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenLayer.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class InputField;
class ScrollRect;

// The menus' focus for keys and a gamepad: the arrows (and W A S D while no field is being typed
// into; a gamepad's d-pad comes as the arrows) move a visible focus between the buttons and input
// fields that a tap could reach, and Return (a gamepad's A) presses the focused one: a button is
// clicked, a field starts taking typed text. The first such key only shows the focus, on the
// element first in reading order; a press of the pointer hides it. From an element in a scroll
// view the focus goes first to the nearest one that way in the same view, scrolled into sight.
// Where the directions steer a finger (a DirectionalFinger in the scene) they are not the
// focus's; Return still is. A focused element that a popup covers hands the focus to the first
// one a tap could reach (the popup's), and gets it back once it can be reached again.
class KeyboardFocus : public ScreenLayer {
public:
    // One frame's keys; `editing` is the field that was taking typed text when the frame began.
    void Update(const InputField* editing);
    GameObject* focused() const { return focus_.get(); }
    void Clear();  // the pointer took over

    int screenOrder() const override;  // over every canvas
    void DrawScreen(DrawContext& ctx) override;

    // Something a tap could press: an interactable button or an input field, with the graphic a
    // tap hits and its centre on the screen (logical pixels, origin bottom-left).
    struct Target {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Vector2 centre{};
    };
    // The element as a target, if a tap on its centre would reach it.
    static std::optional<Target> TargetOf(GameObject& object);
    // The same wherever it lies, reached by a tap or not.
    static std::optional<Target> PlacementOf(GameObject& object);
    // Every element a tap could reach, in reading order (top to bottom, then left to right).
    static std::vector<Target> Targets();

private:
    void FocusOn(GameObject* object);
    void Press(GameObject& object);
    static GameObject* NextInView(ScrollRect& view, const Target& current, Vector2 way);

    ObjectRef<GameObject> focus_;
    ObjectRef<GameObject> covered_;  // had the focus until something covered it
};

}  // namespace engine
