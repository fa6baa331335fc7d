/*
 * Finds the scene's shared laser board for its callers and sets its five lengths to 99 at start.
 */
#include "game/battle/InfoManage.h"

#include "engine/core/World.h"

namespace game {

InfoManage& InfoManage::GetInfo() {
    InfoManage* info = engine::World::Current().Instance<InfoManage>();
    if (!info) throw engine::MissingObject("no InfoManage in the scene");
    return *info;
}

void InfoManage::Start() { LaserLen = LaserLen11 = LaserLen12 = LaserLen21 = LaserLen22 = 99; }

}  // namespace game
