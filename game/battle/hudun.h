#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

class GameManager;

// The shield bubble around the player: invulnerable while any bubble lives.
class hudun : public engine::Behaviour {
public:
    float lifetime = 5;
    bool ticking = true;

    void Start() override;
    void FixedUpdate() override;
    // A bubble removed while alive (handed out again by the pool) gives its count back.
    void OnDestroy() override;

    void huishou();
    void die();
    void clearBullet();

    static void Reflect(engine::Reflection<hudun>& r) {
        r.field("lifetime", &hudun::lifetime)
            .field("ticking", &hudun::ticking)
            .method("huishou", &hudun::huishou)
            .method("die", &hudun::die)
            .method("clearBullet", &hudun::clearBullet);
    }

private:
    void GiveBackCount();

    engine::ObjectRef<GameManager> manager_;
    bool counted_ = false;
};

}  // namespace game
