#include "game/menus/MenusTypes.h"

#include "game/menus/AscLoTect.h"
#include "game/menus/BackKey.h"
#include "game/menus/CatalogueCodex.h"
#include "game/menus/ERROR.h"
#include "game/menus/ItemLabel.h"
#include "game/menus/List.h"
#include "game/menus/MoveRect.h"
#include "game/menus/RotateRects.h"
#include "game/menus/ScaleElem.h"
#include "game/menus/ScaleElemRect.h"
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
    registry.Add<menus::CatalogueCodex>();
    registry.Add<menus::ItemLabel>();
    registry.Add<menus::setting>();
    registry.Add<menus::MoveRect>();
    registry.Add<menus::RotateRects>();
    registry.Add<menus::ScaleElem>();
    registry.Add<menus::ScaleElemRect>();
    registry.Add<menus::AscLoTect>();
    registry.Add<menus::BackKey>();
}

}  // namespace game
