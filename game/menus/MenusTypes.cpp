#include "game/menus/MenusTypes.h"

#include "game/menus/ERROR.h"
#include "game/menus/List.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/TJ.h"
#include "game/menus/setting.h"
#include "game/menus/tanchuang.h"

namespace game {

void RegisterMenusTypes(engine::Registry& registry) {
    registry.Add<menus::ScaneLoadSc>();
    registry.Add<menus::tanchuang>();
    registry.Add<menus::ERROR>();
    registry.Add<menus::TJ>();
    registry.Add<menus::List>();
    registry.Add<menus::setting>();
}

}  // namespace game
