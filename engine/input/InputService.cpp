#include "engine/input/InputService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr double kScriptSlack = 1e-6;

Vector2 ScreenToWorld(Vector2 screen) {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 10)).xy();
    float upp = 10.0f / float(Screen::height);
    return {(screen.x - float(Screen::width) * 0.5f) * upp, (screen.y - float(Screen::height) * 0.5f) * upp};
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

void InputService::PushText(std::string utf8) { queue_.push_back({Kind::Text, 0, PointerPhase::Move, {}, std::move(utf8)}); }

void InputService::PushWheel(float notches) { queue_.push_back({Kind::Wheel, 0, PointerPhase::Move, {notches, 0}, {}}); }

void InputService::PushKey(KeyCode key, bool down) {
    queue_.push_back({Kind::Key, static_cast<long long>(key), down ? PointerPhase::Down : PointerPhase::Up, {}, {}});
}

void InputService::StartRecording() {
    recordingOn_ = true;
    recording_.events.clear();
}

void InputService::Record(const Event& e, int button, PointerPhase phase) {
    if (!recordingOn_) return;
    InputScript::Event ev{now_, button, phase, e.position, e.text, std::nullopt, std::nullopt};
    if (e.kind == Kind::Key) ev.key = KeyCode(e.id);
    if (e.kind == Kind::Wheel) ev = {now_, 0, PointerPhase::Move, {}, {}, std::nullopt, e.position.x};
    if (e.kind == Kind::Text && e.text.empty()) return;
    recording_.events.push_back(std::move(ev));
}

// As a button: one press and one release a frame; a press of a held key only repeats it.
bool InputService::ApplyKey(const Event& e) {
    const std::size_t i = std::size_t(e.id);
    const bool press = e.phase == PointerPhase::Down && !keyHeld_[i];
    const bool release = e.phase == PointerPhase::Up && keyHeld_[i];
    if (!press && !release) return true;
    if (keyDown_[i] || keyUp_[i]) return false;
    keyHeld_[i] = press;
    (press ? keyDown_ : keyUp_)[i] = true;
    Record(e, 0, e.phase);
    return true;
}

void InputService::LoadScript(const std::filesystem::path& path) { AddScript(InputScript::Load(path)); }

void InputService::AddScript(const InputScript& script) {
    std::vector<InputScript::Event> rest(script_.begin() + long(scriptNext_), script_.end());
    rest.insert(rest.end(), script.events.begin(), script.events.end());
    std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
    script_ = std::move(rest);
    scriptNext_ = 0;
}

InputService::Finger* InputService::FindFinger(bool mouse, long long source) {
    for (Finger& f : fingers_)
        if (f.mouse == mouse && (mouse || f.source == source)) return &f;
    return nullptr;
}

int InputService::NewFingerId() const {
    for (int id = 1;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.touch.fingerId == id; }))
            return id;
}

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
        if (b == 0) primaryFromTouch_ = press && fromTouch;
    }
    // The mouse's primary button is a finger too.
    if (b != 0 || fromTouch) return true;
    Finger* f = FindFinger(true, 0);
    if (press) {
        fingers_.push_back({true, 0, {0, pos, {}, TouchPhase::Began}, true});
    } else if (f) {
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
        case Kind::Pointer: {
            if (e.id == 0 && primaryFromTouch_) return true;  // a finger has the primary button
            if (!ApplyButton(int(e.id), e.phase, e.position, false)) return false;
            if (Valid(int(e.id))) Record(e, int(e.id), e.phase);
            return true;
        }
        case Kind::Touch: {
            Finger* f = FindFinger(false, e.id);
            bool primary = primaryTouch_ == e.id || (e.phase == PointerPhase::Down && !primaryTouch_ && !held_[0]);
            if (e.phase == PointerPhase::Down) {
                if (f) return true;
            } else if (!f) {
                return true;
            }
            if (f && f->changed && e.phase != PointerPhase::Move) return false;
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
                if (e.phase == PointerPhase::Up)
                    primaryTouch_.reset();
                else
                    primaryTouch_ = e.id;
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
    std::erase_if(fingers_, [](const Finger& f) { return f.touch.phase == TouchPhase::Ended; });
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
        f.changed = false;
    }

    now_ = Engine::Current().clock().unscaledTime;
    for (; scriptNext_ < script_.size() && script_[scriptNext_].t <= now_ + kScriptSlack; ++scriptNext_) {
        const auto& s = script_[scriptNext_];
        if (s.wheel) PushWheel(*s.wheel);
        else if (s.key) PushKey(*s.key, s.phase == PointerPhase::Down);
        else if (!s.text.empty()) PushText(s.text);
        else PushPointer(s.button, s.phase, s.position);
    }
    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();

    touches_.clear();
    for (const Finger& f : fingers_) touches_.push_back(f.touch);
    SendPointerCallbacks();
}

void InputService::SendPointerCallbacks() {
    Engine& e = Engine::Current();
    auto send = [&](GameObject& go, void (Behaviour::*fn)(), const char* what) {
        for (size_t i = 0; i < go.components().size(); ++i) {
            auto* b = go.components()[i]->As<Behaviour>();
            if (b && b->isActiveAndEnabled()) e.Guard(b, what, [&] { (b->*fn)(); });
        }
    };
    if (down_[0]) {
        pressed_ = nullptr;
        if (Collider2D* c = Physics2D::OverlapPoint(ScreenToWorld(pointer_))) {
            GameObject& go = c->gameObject();
            pressed_ = &go;
            send(go, &Behaviour::OnMouseDown, "OnMouseDown");
        }
    } else if (up_[0]) {
        if (GameObject* go = pressed_.get()) send(*go, &Behaviour::OnMouseUp, "OnMouseUp");
        pressed_ = nullptr;
    } else if (held_[0]) {
        if (GameObject* go = pressed_.get(); go && go->activeInHierarchy()) send(*go, &Behaviour::OnMouseDrag, "OnMouseDrag");
    }
}

void InputService::OnSceneUnload() { pressed_ = nullptr; }

}  // namespace engine
