/*
 * Joins the engine to the concrete game: one function hands the registry to each module that
 * defines component types, the other collects the game modules' sections of the run report. Both
 * only delegate, so the knowledge of what a type or a section holds stays with its module. Scenes
 * name these types, which is why main registers them before it loads the first scene.
 */
#include "app/GameTypes.h"

#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/account/AccountTypes.h"
#include "game/battle/BattleReport.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/HitTestReport.h"
#include "game/bosses/BossTypes.h"
#include "game/bosses/StageReport.h"
#include "game/enemies/EnemyTypes.h"
#include "game/menus/FailureNotice.h"
#include "game/menus/MenusTypes.h"
#include "game/modules/ModuleReport.h"
#include "game/modules/ModuleTypes.h"
#include "game/planes/PlaneReport.h"
#include "game/planes/PlaneTypes.h"
#include "game/samples/SampleTypes.h"
#include "game/screens/ScreenTypes.h"

namespace app {

void RegisterAllTypes(engine::Engine& e) {
    engine::Registry& r = e.registry();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAnimationTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterUiTypes(r);
    engine::RegisterInputTypes(r);
    game::RegisterMenusTypes(r);
    game::RegisterAccountTypes(r);
    game::RegisterScreenTypes(r);
    game::RegisterBattleTypes(r);
    game::RegisterPlaneTypes(r);
    game::RegisterEnemyTypes(r);
    game::RegisterBossTypes(r);
    game::RegisterModuleTypes(r);
    game::RegisterSampleTypes(e);
    game::menus::FailureNotice::AddTo(e);
}

void AddGameReport(engine::Engine& e, nlohmann::json& report) {
    // A null section leaves its key out of the report instead of writing a null there. Taking the
    // section by value lets it be moved into place, not copied.
    auto add = [&](const char* name, nlohmann::json section) {
        if (!section.is_null()) report[name] = std::move(section);
    };
    add("battle", game::BattleReport(e));
    add("planes", game::PlaneReport(e));
    add("stages", game::StageReport(e));
    add("hitTest", game::HitTestReport(e));
    add("modules", game::ModuleReport(e));
}

}  // namespace app
