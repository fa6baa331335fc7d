#include "app/GameTypes.h"

#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/battle/BattleReport.h"
#include "game/battle/BattleTypes.h"
#include "game/menus/MenusTypes.h"
#include "game/planes/PlaneTypes.h"

namespace app {

void RegisterAllTypes(engine::Engine& e) {
    engine::Registry& r = e.registry();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAnimationTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterUiTypes(r);
    game::RegisterMenusTypes(r);
    game::RegisterBattleTypes(r);
    game::RegisterPlaneTypes(r);
}

void AddGameReport(engine::Engine& e, nlohmann::json& report) {
    nlohmann::json battle = game::BattleReport(e);
    if (!battle.is_null()) report["battle"] = std::move(battle);
}

}  // namespace app
