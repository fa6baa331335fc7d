#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// A small shared board of the laser and split-shot planes.
class InfoManage : public engine::Behaviour {
public:
    float LaserLen = 99;
    float LaserLen11 = 99;
    float LaserLen12 = 99;
    float LaserLen21 = 99;
    float LaserLen22 = 99;
    int caijue = 0;

    // The current scene's board (cached per engine); throws MissingObject when none.
    static InfoManage& GetInfo();

    void Start() override;

    static void Reflect(engine::Reflection<InfoManage>& r) {
        r.field("LaserLen", &InfoManage::LaserLen)
            .field("LaserLen11", &InfoManage::LaserLen11)
            .field("LaserLen12", &InfoManage::LaserLen12)
            .field("LaserLen21", &InfoManage::LaserLen21)
            .field("LaserLen22", &InfoManage::LaserLen22)
            .field("caijue", &InfoManage::caijue);
    }
};

}  // namespace game
