#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace inputtest {

// What the game's Update sees of button 0, one letter a frame: D down, H held (no edge), U up,
// ! down and up in one frame, . free; and where the pointer is.
class ButtonWatcher : public engine::Behaviour {
public:
    std::string seen;
    std::vector<engine::Vector2> at;
    void Update() override {
        namespace Input = engine::Input;
        const bool d = Input::GetMouseButtonDown(0), h = Input::GetMouseButton(0), u = Input::GetMouseButtonUp(0);
        seen += d ? (u ? '!' : 'D') : u ? 'U' : h ? 'H' : '.';
        at.push_back(Input::mousePosition().xy());
    }
};

}  // namespace inputtest
