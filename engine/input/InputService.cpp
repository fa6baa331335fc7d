/*
 * Turns queued input events into the button, key, finger, text and stick state of one frame, then
 * calls the mouse callbacks of scene objects. The Push calls only append to one queue; OnInput
 * clears the last frame's edges, adds the script events that are due and applies the queue in
 * order. The first event that must wait holds back all those behind it, so order survives from
 * frame to frame. Steering runs after the queue, and the callbacks run last, on the settled state.
 */
#include "engine/input/InputService.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/input/DirectionalFinger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr double kScriptSlack = 1e-6;
// A stick resting off centre by less than this is centred; past it the deflection counts from 0.
constexpr float kStickDeadZone = 0.2f;
// How far the steering finger may run ahead of its object, beyond this frame's travel: the object
// follows a frame or two late, and a finger held against an edge stays near it.
constexpr float kSteerLeadSeconds = 0.05f;

// Screen units of the default view (size 5 at the origin) where there is no camera.
constexpr float kUnitsPerPixel = 10.0f / float(Screen::height);

// Without a main camera the screen centre is the world origin and the screen height spans 10
// units, so the top edge is y = 5.
Vector2 ScreenToWorld(Vector2 screen) {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 10)).xy();
    return {(screen.x - float(Screen::width) * 0.5f) * kUnitsPerPixel,
            (screen.y - float(Screen::height) * 0.5f) * kUnitsPerPixel};
}

// The fallback must stay the inverse of the one in ScreenToWorld: steering places its finger with
// this one, and the press is hit-tested with the other.
Vector2 WorldToScreen(Vector3 world) {
    if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(world).xy();
    return {world.x / kUnitsPerPixel + float(Screen::width) * 0.5f,
            world.y / kUnitsPerPixel + float(Screen::height) * 0.5f};
}

// Divides only when the length exceeds the limit, so a zero vector comes back unchanged for any
// limit from 0 up. (3, 4) limited to 1 becomes (0.6, 0.8).
Vector2 ClampLength(Vector2 v, float most) {
    const float length = v.magnitude();
    return length > most ? v * (most / length) : v;
}
}  // namespace

InputService& InputService::Get() {
    Engine& e = Engine::Current();
    if (auto* s = e.GetService<InputService>()) return *s;
    return e.AddService(std::make_unique<InputService>());
}

void InputService::PushPointer(int button, PointerPhase phase, Vector2 screenPos) {
    queue_.push_back({Kind::Pointer, button, phase, screenPos, {}});
}

void InputService::PushTouch(long long fingerId, PointerPhase phase, Vector2 screenPos) {
    queue_.push_back({Kind::Touch, fingerId, phase, screenPos, {}});
}

void InputService::PushText(std::string utf8) {
    queue_.push_back({Kind::Text, 0, PointerPhase::Move, {}, std::move(utf8)});
}

void InputService::PushWheel(float notches) {
    // The notches travel in position.x, where Apply and Record look for them.
    queue_.push_back({Kind::Wheel, 0, PointerPhase::Move, {notches, 0}, {}});
}

void InputService::PushKey(KeyCode key, bool down) {
    queue_.push_back({Kind::Key, static_cast<long long>(key), down ? PointerPhase::Down : PointerPhase::Up, {}, {}});
}

void InputService::PushStick(Vector2 deflection) {
    queue_.push_back({Kind::Stick, 0, PointerPhase::Move, deflection, {}});
}

void InputService::LoseFocus() { queue_.push_back({Kind::FocusLost, 0, PointerPhase::Up, {}, {}}); }

void InputService::StartRecording() {
    recordingOn_ = true;
    recording_.events.clear();
}

// Called once an event has taken effect, so one that had to wait is kept a single time, with the
// time of the frame that applied it.
void InputService::Record(const Event& e, int button, PointerPhase phase) {
    if (!recordingOn_) return;
    InputScript::Event ev{.t = now_, .button = button, .phase = phase, .position = e.position, .text = e.text};
    switch (e.kind) {
        case Kind::Key:
            ev.kind = InputScript::Kind::Key;
            ev.key = KeyCode(e.id);
            break;
        case Kind::Text:
            if (e.text.empty()) return;
            ev.kind = InputScript::Kind::Text;
            break;
        case Kind::Stick: ev.kind = InputScript::Kind::Stick; break;
        case Kind::FocusLost: ev.kind = InputScript::Kind::FocusLost; break;
        case Kind::Wheel:
            ev.kind = InputScript::Kind::Wheel;
            ev.wheel = e.position.x;
            ev.position = {};
            break;
        case Kind::Pointer:
        case Kind::Touch: ev.kind = InputScript::Kind::Pointer; break;
    }
    recording_.events.push_back(std::move(ev));
}

// As a button: one press and one release a frame; a press of a held key only repeats it.
bool InputService::ApplyKey(const Event& e) {
    // The id was made from a KeyCode by PushKey and indexes the bitsets without a range check, so
    // it must stay below kKeyCodeCount.
    const std::size_t i = std::size_t(e.id);
    const bool press = e.phase == PointerPhase::Down && !keyHeld_[i];
    const bool release = e.phase == PointerPhase::Up && keyHeld_[i];
    if (!press && !release) return true;
    // Either edge blocks another one, so a press and release that arrive together give a down
    // frame and then an up frame.
    if (keyDown_[i] || keyUp_[i]) return false;
    keyHeld_[i] = press;
    (press ? keyDown_ : keyUp_)[i] = true;
    Record(e, 0, e.phase);
    return true;
}

// Everything held goes up in one frame; a press of this frame first keeps its down frame.
bool InputService::ApplyFocusLost(const Event& e) {
    const bool pressedNow =
        keyDown_.any() || std::ranges::any_of(down_, std::identity{}) ||
        std::ranges::any_of(fingers_, [](const Finger& f) { return f.touch.phase == TouchPhase::Began; });
    if (pressedNow) return false;
    // The held keys become this frame's releases, so the copy has to come before the reset.
    keyUp_ = keyHeld_;
    keyHeld_.reset();
    stick_ = {};
    for (std::size_t b = 0; b < held_.size(); ++b) {
        up_[b] = held_[b];
        held_[b] = false;
    }
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Ended;
        f.changed = true;
    }
    primaryTouch_.reset();
    // With the keys and the stick cleared as well, Steer later in this frame finds no direction
    // and no finger to lift.
    primaryFromTouch_ = primaryFromSteer_ = false;
    Record(e, 0, e.phase);
    return true;
}

Vector2 InputService::steering() const {
    // Opposite directions cancel: Left and D held together give 0.
    auto held = [&](KeyCode a, KeyCode b) { return KeyHeld(a) || KeyHeld(b) ? 1.0f : 0.0f; };
    Vector2 keys{held(KeyCode::RightArrow, KeyCode::D) - held(KeyCode::LeftArrow, KeyCode::A),
                 held(KeyCode::UpArrow, KeyCode::W) - held(KeyCode::DownArrow, KeyCode::S)};
    keys = ClampLength(keys, 1);
    Vector2 stick = ClampLength(stick_, 1);
    const float deflection = stick.magnitude();
    // Deflection past the dead zone is stretched back to the full range: 0.6 becomes (0.6 - 0.2) /
    // 0.8 = 0.5, and 1 stays 1. A centred stick takes the first branch, which also avoids dividing
    // by zero.
    stick = deflection <= kStickDeadZone ? Vector2{}
                                         : stick * ((deflection - kStickDeadZone) / (1 - kStickDeadZone) / deflection);
    return ClampLength(keys + stick, 1);
}

bool InputService::SteersFinger() {
    const DirectionalFinger* f = World::Current().Instance<DirectionalFinger>();
    return f && f->gameObject().activeInHierarchy();
}

// The steering finger touches down on the DirectionalFinger's object and moves from there, never
// running far ahead of the object: held against the edge of the play area it turns back at once.
void InputService::Steer() {
    const Vector2 direction = steering();
    const bool wanted = direction.x != 0 || direction.y != 0;
    // Measured from the previous call, whether or not that one steered anything.
    const float dt = float(now_ - steeredAt_);
    steeredAt_ = now_;
    if (!wanted && !primaryFromSteer_) return;
    const DirectionalFinger* finger = SteersFinger() ? World::Current().Instance<DirectionalFinger>() : nullptr;
    if (primaryFromSteer_) {
        if (!wanted || !finger) {
            // If the button cannot take the release in this frame, the flag stays set and a later
            // frame tries again.
            if (ApplyButton(0, PointerPhase::Up, steerAt_, false)) primaryFromSteer_ = false;
            return;
        }
        const Vector2 object = WorldToScreen(finger->transform().position());
        // Ahead of the object against the way it now steers (it turned, or was held at an edge),
        // the finger starts again from the object on that axis.
        Vector2 lead = steerAt_ - object;
        // Steering right with the finger 30 pixels left of the object gives a lead of -30, which
        // is dropped to 0.
        if (direction.x * lead.x < 0) lead.x = 0;
        if (direction.y * lead.y < 0) lead.y = 0;
        // The limit stops the finger running off while the object stands still. At speed 400 and a
        // frame of 0.02 s it advances 8 pixels a frame, but never leads by more than 400 * 0.07 =
        // 28.
        lead = ClampLength(lead + direction * (finger->speed * dt), finger->speed * (dt + kSteerLeadSeconds));
        steerAt_ = object + lead;
        // A move is never refused, so the result needs no check. Passing false moves the mouse's
        // entry in fingers_, so the steering finger also shows in touches().
        ApplyButton(0, PointerPhase::Move, steerAt_, false);
    } else if (finger && !held_[0]) {
        const Vector2 at = WorldToScreen(finger->transform().position());
        if (!ApplyButton(0, PointerPhase::Down, at, false)) return;  // the mouse let go this frame
        primaryFromSteer_ = true;
        steerAt_ = at;
    }
}

void InputService::LoadScript(const std::filesystem::path& path) { AddScript(InputScript::Load(path)); }

// Events already run are dropped and the rest are merged with the new ones. Times count from the
// engine's start, not from this call, so an event whose time has passed is queued at the next
// OnInput.
void InputService::AddScript(const InputScript& script) {
    std::vector<InputScript::Event> rest(script_.begin() + long(scriptNext_), script_.end());
    rest.insert(rest.end(), script.events.begin(), script.events.end());
    // The sort must be stable: at equal times, waiting events stay ahead of added ones and a
    // script's own order holds.
    std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
    script_ = std::move(rest);
    scriptNext_ = 0;
}

// The mouse has one entry whatever its source. The pointer leads into fingers_, so adding or
// erasing a finger may invalidate it.
InputService::Finger* InputService::FindFinger(bool mouse, long long source) {
    for (Finger& f : fingers_)
        if (f.mouse == mouse && (mouse || f.source == source)) return &f;
    return nullptr;
}

// Gives the lowest free id from 1 up, as 0 is the mouse's: with 1 and 3 in use, the next is 2. An
// ended finger keeps its id until the next frame begins.
int InputService::NewFingerId() const {
    for (int id = 1;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.touch.fingerId == id; }))
            return id;
}

// Returns false, with nothing changed, when the button already went down or up in this frame; the
// caller can then try the same event again.
bool InputService::ApplyButton(int b, PointerPhase phase, Vector2 pos, bool fromTouch) {
    if (!Valid(b)) {
        pointer_ = pos;
        return true;
    }
    size_t i = size_t(b);
    // A second press of a held button or a release of a free one only moves the pointer.
    bool press = phase == PointerPhase::Down && !held_[i];
    bool release = phase == PointerPhase::Up && held_[i];
    if ((press || release) && (down_[i] || up_[i])) return false;
    pointer_ = pos;
    if (press || release) {
        held_[i] = press;
        (press ? down_ : up_)[i] = true;
        // Only a press by a touch sets this, and any release of the primary button clears it.
        if (b == 0) primaryFromTouch_ = press && fromTouch;
    }
    // The mouse's primary button is a finger too.
    if (b != 0 || fromTouch) return true;
    Finger* f = FindFinger(true, 0);
    if (press) {
        fingers_.push_back({true, 0, {0, pos, {}, TouchPhase::Began}, true});
    } else if (f) {
        // Adds up over all moves of the frame and must run before the position is replaced: moves
        // from 10 to 14 to 20 give a delta of 10.
        f->touch.deltaPosition += pos - f->touch.position;
        f->touch.position = pos;
        if (release) {
            f->touch.phase = TouchPhase::Ended;
            f->changed = true;
        } else if (f->touch.phase != TouchPhase::Began) {
            f->touch.phase = TouchPhase::Moved;
        }
    }
    return true;
}

bool InputService::Apply(const Event& e) {
    switch (e.kind) {
        case Kind::Text:
            text_ += e.text;
            Record(e, 0, e.phase);
            return true;
        case Kind::Wheel:
            wheel_ += e.position.x;
            Record(e, 0, e.phase);
            return true;
        case Kind::Key: return ApplyKey(e);
        case Kind::Stick:
            stick_ = e.position;
            Record(e, 0, e.phase);
            return true;
        case Kind::FocusLost: return ApplyFocusLost(e);
        case Kind::Pointer: {
            // A finger, or the steering, has the primary button.
            if (e.id == 0 && (primaryFromTouch_ || primaryFromSteer_)) return true;
            if (!ApplyButton(int(e.id), e.phase, e.position, false)) return false;
            if (Valid(int(e.id))) Record(e, int(e.id), e.phase);
            return true;
        }
        case Kind::Touch: {
            Finger* f = FindFinger(false, e.id);
            // A finger drives the primary button if it already does, or if it lands while no other
            // finger does and the button is free.
            bool primary = primaryTouch_ == e.id || (e.phase == PointerPhase::Down && !primaryTouch_ && !held_[0]);
            if (e.phase == PointerPhase::Down) {
                if (f) return true;
            } else if (!f) {
                return true;
            }
            // A finger that began in this frame cannot end in it; its release waits, so Began is
            // seen for a frame.
            if (f && f->changed && e.phase != PointerPhase::Move) return false;
            // Tested before any finger changes, so the ApplyButton call below cannot refuse and
            // leave finger and button out of step.
            if (primary && e.phase != PointerPhase::Move && (down_[0] || up_[0])) return false;
            if (e.phase == PointerPhase::Down) {
                fingers_.push_back({false, e.id, {NewFingerId(), e.position, {}, TouchPhase::Began}, true});
            } else {
                f->touch.deltaPosition += e.position - f->touch.position;
                f->touch.position = e.position;
                if (e.phase == PointerPhase::Up) {
                    f->touch.phase = TouchPhase::Ended;
                    f->changed = true;
                } else if (f->touch.phase != TouchPhase::Began) {
                    f->touch.phase = TouchPhase::Moved;
                }
            }
            if (primary) {
                // Only a new press can take over the button; fingers still down do not inherit it.
                if (e.phase == PointerPhase::Up) primaryTouch_.reset();
                else primaryTouch_ = e.id;
                ApplyButton(0, e.phase, e.position, true);
                Record(e, 0, e.phase);
            }
            return true;
        }
    }
    return true;
}

void InputService::OnInput() {
    down_ = {};
    up_ = {};
    keyDown_.reset();
    keyUp_.reset();
    text_.clear();
    wheel_ = 0;
    // Ended fingers stayed for one frame so that touches() could show the end.
    std::erase_if(fingers_, [](const Finger& f) { return f.touch.phase == TouchPhase::Ended; });
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
        f.changed = false;
    }

    // Set before any event is applied, because Record and Steer both read it.
    now_ = Engine::Current().clock().unscaledTime;
    // After a long frame this queues every event that came due, behind live events already
    // waiting.
    for (; scriptNext_ < script_.size() && script_[scriptNext_].t <= now_ + kScriptSlack; ++scriptNext_) {
        const auto& s = script_[scriptNext_];
        switch (s.kind) {
            case InputScript::Kind::Key: PushKey(s.key, s.phase == PointerPhase::Down); break;
            case InputScript::Kind::Text: PushText(s.text); break;
            case InputScript::Kind::Stick: PushStick(s.position); break;
            case InputScript::Kind::FocusLost: LoseFocus(); break;
            case InputScript::Kind::Wheel: PushWheel(s.wheel); break;
            case InputScript::Kind::Pointer: PushPointer(s.button, s.phase, s.position); break;
        }
    }
    // With down, up and move queued for one button, this frame applies the down and stops at the
    // up; the up and the move stay for the next frame.
    std::size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(applied));
    Steer();

    // Copied after Steer so that the steering finger is included.
    touches_.clear();
    for (const Finger& f : fingers_) touches_.push_back(f.touch);
    SendPointerCallbacks();
}

// At most one kind of callback goes out per frame, so dragging starts in the frame after the
// press.
void InputService::SendPointerCallbacks() {
    Engine& e = Engine::Current();
    auto send = [&](GameObject& go, void (Behaviour::*fn)(), const char* what) {
        // Goes by index and reads the size anew each time, since a callback may change the
        // component list.
        for (size_t i = 0; i < go.components().size(); ++i) {
            auto* b = go.components()[i]->As<Behaviour>();
            if (b && b->isActiveAndEnabled()) e.Guard(b, what, [&] { (b->*fn)(); });
        }
    };
    if (down_[0]) {
        // A press over empty space leaves this null, so the drag and release that follow reach no
        // object.
        pressed_ = nullptr;
        if (Collider2D* c = Physics2D::OverlapPoint(ScreenToWorld(pointer_))) {
            GameObject& go = c->gameObject();
            pressed_ = &go;
            send(go, &Behaviour::OnMouseDown, "OnMouseDown");
        }
    } else if (up_[0]) {
        // The release goes to the object that was pressed, even if the pointer has since left it.
        if (GameObject* go = pressed_.get()) send(*go, &Behaviour::OnMouseUp, "OnMouseUp");
        pressed_ = nullptr;
    } else if (held_[0]) {
        if (GameObject* go = pressed_.get(); go && go->activeInHierarchy())
            send(*go, &Behaviour::OnMouseDrag, "OnMouseDrag");
    }
}

// A button held across the unload sends no drag or release until it is pressed again.
void InputService::OnSceneUnload() { pressed_ = nullptr; }

}  // namespace engine
