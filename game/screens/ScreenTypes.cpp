/*
 * Adds the menu screens' component classes to the engine's registry, one Add for each class, with
 * no other logic.
 */
#include "game/screens/ScreenTypes.h"

#include "game/screens/CodexShelf.h"
#include "game/screens/ControlAll_CangkuShow.h"
#include "game/screens/ControlAll_HomeShow.h"
#include "game/screens/EqAlive.h"
#include "game/screens/EquipmentTabs.h"
#include "game/screens/ItemShelf.h"
#include "game/screens/MenuButton.h"
#include "game/screens/TJ_List.h"
#include "game/screens/TJ_ShowInfo.h"
#include "game/screens/TujianControl.h"
#include "game/screens/chengjiu.h"
#include "game/screens/cj_list.h"
#include "game/screens/getGold.h"
#include "game/screens/getGonggao.h"
#include "game/screens/getcdk.h"
#include "game/screens/homeShow.h"
#include "game/screens/sd_list.h"
#include "game/screens/shangdian.h"
#include "game/screens/xiaohao.h"

namespace game {

// A new screen class that is to load from data needs a line here, with its header included above.
// The shared bases are not in the list: OfferScreen is abstract through ClaimResult and
// OfferEntry's constructor is protected, so just classes derived from them can be made.
void RegisterScreenTypes(engine::Registry& registry) {
    registry.Add<menus::ControlAll_HomeShow>();
    registry.Add<menus::homeShow>();
    registry.Add<menus::ControlAll_CangkuShow>();
    registry.Add<menus::TJ_List>();
    registry.Add<menus::xiaohao>();
    registry.Add<menus::ItemShelf>();
    registry.Add<menus::EqAlive>();
    registry.Add<menus::EquipmentTabs>();
    registry.Add<menus::MenuButton>();
    registry.Add<menus::TujianControl>();
    registry.Add<menus::CodexShelf>();
    // No header above carries this class's name; one of the included headers declares it.
    registry.Add<menus::CodexTile>();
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
