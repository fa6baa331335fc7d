#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/GameManager.h"

namespace game {

// Arms the damage test dummy's scene: the plane template and the part templates it names (shield
// part, secondary weapon, wingman) are equipped under the loadout holder, and its scripted shot
// templates, if any, fire beside them: while the battle manager lets the player fire, a copy of
// each leaves every `period` and goes after `shotLife`.
class HitTestStand : public engine::Behaviour {
public:
    engine::Template plane;
    std::vector<engine::Template> parts;
    std::vector<engine::Template> shots;
    float period = 0.1f;
    float shotLife = 1.5f;

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::Reflection<HitTestStand>& r) {
        r.field("plane", &HitTestStand::plane)
            .field("parts", &HitTestStand::parts)
            .field("shots", &HitTestStand::shots)
            .field("period", &HitTestStand::period)
            .field("shotLife", &HitTestStand::shotLife);
    }

private:
    engine::ObjectRef<GameManager> manager_;
    float countdown_ = 0;
};

}  // namespace game
