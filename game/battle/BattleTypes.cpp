/*
 * Ties the battle core's component classes to the names by which data refers to them. It holds a
 * single function that fills the registry it is given, and it keeps no state of its own. That
 * function has to run before data naming these components is loaded, since the registry is what
 * turns a name into a type.
 */
#include "game/battle/BattleTypes.h"

#include "game/battle/ADDControl.h"
#include "game/battle/Addmove.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleTestbed.h"
#include "game/battle/BgMusic.h"
#include "game/battle/Bullet.h"
#include "game/battle/ControlAll.h"
#include "game/battle/EnemyHit.h"
#include "game/battle/GameManager.h"
#include "game/battle/HitTestStand.h"
#include "game/battle/InfoManage.h"
#include "game/battle/LevelShow.h"
#include "game/battle/MusicCenter.h"
#include "game/battle/RandomBg.h"
#include "game/battle/Shoot.h"
#include "game/battle/TouchPrompt.h"
#include "game/battle/TutengChoose.h"
#include "game/battle/WakeOnTag.h"
#include "game/battle/bg_Move.h"
#include "game/battle/bg_MoveShow.h"
#include "game/battle/buffFontDie.h"
#include "game/battle/bulletDie.h"
#include "game/battle/enDie.h"
#include "game/battle/equipDie.h"
#include "game/battle/hitTest.h"
#include "game/battle/hudun.h"
#include "game/battle/liziControl.h"
#include "game/battle/planehit.h"
#include "game/battle/reload.h"
#include "game/battle/suijing.h"

namespace game {

// A new component needs both its include above and an entry here; the class alone is not enough
// for data to name it.
void RegisterBattleTypes(engine::Registry& registry) {
    // The string is the key that data uses, the template argument is the class behind it. If a
    // class is renamed, keep its string, or existing data no longer finds it.
    registry.Add<GameManager>("GameManager");
    registry.Add<TouchPrompt>("TouchPrompt");
    registry.Add<WakeOnTag>("WakeOnTag");
    registry.Add<InfoManage>("InfoManage");
    registry.Add<EnemyHit>("EnemyHit");
    registry.Add<planehit>("planehit");
    registry.Add<equipDie>("equipDie");
    registry.Add<bulletDie>("bulletDie");
    registry.Add<enDie>("enDie");
    registry.Add<hudun>("hudun");
    registry.Add<MusicCenter>("MusicCenter");
    registry.Add<BgMusic>("BgMusic");
    registry.Add<liziControl>("liziControl");
    registry.Add<Shoot>("Shoot");
    registry.Add<Bullet>("Bullet");
    registry.Add<suijing>("suijing");
    registry.Add<ADDControl>("ADDControl");
    registry.Add<Addmove>("Addmove");
    registry.Add<buffFontDie>("buffFontDie");
    registry.Add<RandomBg>("RandomBg");
    registry.Add<bg_Move>("bg_Move");
    registry.Add<bg_MoveShow>("bg_MoveShow");
    registry.Add<LevelShow>("LevelShow");
    registry.Add<TutengChoose>("TutengChoose");
    registry.Add<BattleTestbed>("BattleTestbed");
    registry.Add<ControlAll>("ControlAll");
    registry.Add<hitTest>("hitTest");
    registry.Add<HitTestStand>("HitTestStand");
    registry.Add<reload>("reload");
    // The pool type is an alias of a template instance, so it is registered through its own static
    // function instead of an Add call with a name.
    buffPool::Register(registry);
}

}  // namespace game
