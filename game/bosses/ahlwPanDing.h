#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The judgement strip under the final boss: six markers (its children 0 to 5) shown one by one.
class ahlwPanDing : public engine::Behaviour {
public:
    int position = -1;

    void AddMark();
    void ClearMarks();

    static void Reflect(engine::Reflection<ahlwPanDing>& r) {
        r.field("position", &ahlwPanDing::position)
            .method("AddMark", &ahlwPanDing::AddMark)
            .method("ClearMarks", &ahlwPanDing::ClearMarks);
    }
};

}  // namespace game
