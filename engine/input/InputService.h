#pragma once

#include <array>
#include <bitset>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/time/Engine.h"

namespace engine {

class GameObject;

// Collects pointer, touch, key, stick and text events as they arrive and samples them in step 2 of
// the frame. Each frame takes at most one press and one release of every button, key and finger;
// a later one waits for the next frame, so a click inside one frame is still a down frame and an
// up frame. The held directions steer a finger of their own where the scene has a
// DirectionalFinger: it drives the primary button as the mouse does, and the mouse and real
// fingers leave that button alone while it is down. After sampling it sends OnMouseDown,
// OnMouseDrag and OnMouseUp to the behaviours of the object whose collider is under the primary
// pointer (Physics2D::OverlapPoint at Camera::main()'s world point; without a camera, the default
// view of size 5 at the origin).
class InputService : public Service {
public:
    static InputService& Get();  // the current engine's, added on first use

    void PushPointer(int button, PointerPhase phase, Vector2 screenPos);
    // A real finger; SDL's finger ids may be any number.
    void PushTouch(long long fingerId, PointerPhase phase, Vector2 screenPos);
    void PushText(std::string utf8);
    // A turn of the mouse wheel, in notches: positive away from the user (scrolling up).
    void PushWheel(float notches);
    // A key pressed (down) or let go; a repeat of a held key is no new press.
    void PushKey(KeyCode key, bool down);
    // A gamepad's stick deflected so far (x right, y up, each -1 to 1), until the next call.
    void PushStick(Vector2 deflection);
    // The window lost the keyboard and the pointer: every held key, button and finger is let go
    // at once (in a frame after any press of the frame it arrives in), and the stick is centred.
    void LoseFocus();
    // Queues a script's events (InputScript); throws DataError naming the file.
    void LoadScript(const std::filesystem::path& path);
    void AddScript(const InputScript& script);

    // From now on every event this service applies is kept with the unscaled time of its frame,
    // as a script that replays the same frames: pointer events and text, keys, and the fingers
    // that drive the primary button (as that button; other fingers are not kept), the stick and
    // lost focus. The steering finger is not kept: the keys and the stick that steer it are.
    void StartRecording();
    const InputScript& recording() const { return recording_; }

    void OnInput() override;
    void OnSceneUnload() override;

    // What Input:: reads.
    bool ButtonDown(int b) const { return Valid(b) && down_[size_t(b)]; }
    bool ButtonHeld(int b) const { return Valid(b) && held_[size_t(b)]; }
    bool ButtonUp(int b) const { return Valid(b) && up_[size_t(b)]; }
    Vector2 pointer() const { return pointer_; }
    const std::vector<Touch>& touches() const { return touches_; }
    const std::string& text() const { return text_; }
    float wheel() const { return wheel_; }
    bool KeyDown(KeyCode k) const { return keyDown_[Index(k)]; }
    bool KeyHeld(KeyCode k) const { return keyHeld_[Index(k)]; }
    bool KeyUp(KeyCode k) const { return keyUp_[Index(k)]; }
    // The held directions as one vector of length 0 to 1: the arrows and W A S D (a diagonal is
    // as long as a straight line) plus the stick past its dead zone.
    Vector2 steering() const;
    // Whether the directions steer a finger this frame (an active DirectionalFinger is there).
    bool SteersFinger();

private:
    enum class Kind { Pointer, Touch, Text, Wheel, Key, Stick, FocusLost };
    struct Event {
        Kind kind;
        long long id;
        PointerPhase phase;
        Vector2 position;
        std::string text;
    };
    struct Finger {
        bool mouse;
        long long source;  // the pushed finger id
        Touch touch;
        bool changed = false;  // began or ended this frame
    };
    static bool Valid(int b) { return b >= 0 && b < 3; }
    static std::size_t Index(KeyCode k) { return std::size_t(k); }
    bool Apply(const Event& e);  // false: it must wait for the next frame
    bool ApplyKey(const Event& e);
    bool ApplyFocusLost(const Event& e);
    void Steer();
    void Record(const Event& e, int button, PointerPhase phase);
    bool ApplyButton(int b, PointerPhase phase, Vector2 pos, bool fromTouch);
    Finger* FindFinger(bool mouse, long long source);
    int NewFingerId() const;
    void SendPointerCallbacks();

    std::vector<Event> queue_;  // a vector keeps its room: a frame's events allocate nothing once warm
    std::vector<InputScript::Event> script_;
    std::size_t scriptNext_ = 0;
    std::array<bool, 3> held_{}, down_{}, up_{};
    Vector2 pointer_{};
    std::optional<long long> primaryTouch_;  // the finger that drives the primary button
    bool primaryFromTouch_ = false;
    bool primaryFromSteer_ = false;  // the steering finger holds the primary button
    Vector2 stick_{};
    Vector2 steerAt_{};     // the steering finger, while it is down
    double steeredAt_ = 0;  // the unscaled time it last moved
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::string text_;
    float wheel_ = 0;
    std::bitset<kKeyCodeCount> keyDown_, keyHeld_, keyUp_;
    ObjectRef<GameObject> pressed_;
    bool recordingOn_ = false;
    double now_ = 0;  // the unscaled time of the frame being sampled
    InputScript recording_;
};

}  // namespace engine
