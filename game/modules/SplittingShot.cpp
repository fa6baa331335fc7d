#include "game/modules/SplittingShot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/modules/ModulePools.h"

namespace game {

// Read when the behaviour is added, so a contact before it starts still finds them.
void SplittingShot::Awake() {
    pool_ = sljxPool::Instance();
    if (transform().childCount() > 0) splitPoint_ = &transform().GetChild(0);
}

void SplittingShot::Start() { MakeTriggerBody(); }

engine::Transform& SplittingShot::SplitPoint() const {
    if (!splitPoint_) throw engine::MissingObject("shot '" + gameObject().name + "' has no split point");
    return *splitPoint_;
}

}  // namespace game
