#include "game/modules/SplittingShot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/modules/ModulePools.h"

namespace game {

void SplittingShot::Start() {
    pool_ = sljxPool::Instance();
    splitPoint_ = &transform().GetChild(0);
    MakeTriggerBody();
}

engine::Transform& SplittingShot::SplitPoint() const {
    if (!splitPoint_) throw engine::MissingObject("shot '" + gameObject().name + "' has no split point");
    return *splitPoint_;
}

}  // namespace game
