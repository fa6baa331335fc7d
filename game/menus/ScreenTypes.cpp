/*
 * Hands the menu screens' classes to the engine's registry in a single function. The classes are
 * passed as template arguments, which is why their full headers are included here rather than
 * forward declarations.
 */
#include "game/menus/ScreenTypes.h"

#include "game/menus/ControlAll_CangkuShow.h"
#include "game/menus/ControlAll_HomeShow.h"
#include "game/menus/EqAlive.h"
#include "game/menus/EquipmentTabs.h"
#include "game/menus/MenuButton.h"
#include "game/menus/TJ_List.h"
#include "game/menus/TJ_ShowInfo.h"
#include "game/menus/TujianControl.h"
#include "game/menus/chengjiu.h"
#include "game/menus/cj_list.h"
#include "game/menus/getGold.h"
#include "game/menus/getGonggao.h"
#include "game/menus/getcdk.h"
#include "game/menus/homeShow.h"
#include "game/menus/sd_list.h"
#include "game/menus/shangdian.h"
#include "game/menus/xiaohao.h"

namespace game {

// A class is registered here by its own line, so a new screen type needs both its include above
// and an Add call. The list does not cover the whole namespace: ScaneLoadSc, setting and
// ScaleElem, for example, are not added by this function.
void RegisterScreenTypes(engine::Registry& registry) {
    registry.Add<menus::ControlAll_HomeShow>();
    registry.Add<menus::homeShow>();
    registry.Add<menus::ControlAll_CangkuShow>();
    registry.Add<menus::TJ_List>();
    registry.Add<menus::xiaohao>();
    registry.Add<menus::EqAlive>();
    registry.Add<menus::EquipmentTabs>();
    registry.Add<menus::MenuButton>();
    registry.Add<menus::TujianControl>();
    registry.Add<menus::TJ_ShowInfo>();
    registry.Add<menus::getGold>();
    registry.Add<menus::shangdian>();
    registry.Add<menus::sd_list>();
    registry.Add<menus::chengjiu>();
    registry.Add<menus::cj_list>();
    registry.Add<menus::getcdk>();
    registry.Add<menus::getGonggao>();
}

}  // namespace game
