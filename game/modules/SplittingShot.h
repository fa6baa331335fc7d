#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/ModuleShot.h"

namespace game {

// What sljx5's shot and fragment share: the pool and the split point (child 0) they read when
// they start, and a spread of copies from the split point along their own heading.
class SplittingShot : public ModuleShot {
public:
    float speed = 6;  // kept for the designers; the motion has its own speeds

    void Awake() override;
    void Start() override;

    static void Reflect(engine::Reflection<SplittingShot>& r) {
        r.base<ModuleShot>().field("speed", &SplittingShot::speed);
    }

protected:
    KeyedPool* pool() const { return pool_.get(); }
    engine::Transform& SplitPoint() const;

private:
    engine::ObjectRef<KeyedPool> pool_;  // sljxPool
    engine::ObjectRef<engine::Transform> splitPoint_;
};

}  // namespace game
