#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "game/backend/BackendReply.h"

namespace game::menus {

// A lock overlay the backend opens: asks whether the feature behind it is open and caches the
// answer under `Caozuo`. Only OnValue and OffValue are cached; anything else, a forced exit among
// them, shows the overlay and is asked again next time.
class EqAlive : public engine::Behaviour {
public:
    std::string Caozuo;
    std::string Type;
    engine::ObjectRef<engine::GameObject> Suo;

    void Start() override;
    void GetLevel();

    static void Reflect(engine::Reflection<EqAlive>& r) {
        r.field("Caozuo", &EqAlive::Caozuo)
            .field("Type", &EqAlive::Type)
            .field("Suo", &EqAlive::Suo)
            .method("GetLevel", &EqAlive::GetLevel);
    }

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void UnlockGateReply(const backend::BackendReply& reply);

private:
};

}  // namespace game::menus
