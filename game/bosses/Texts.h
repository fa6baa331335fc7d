/*
 * Gives the boss code one constant for each string it shares: pool keys, animator triggers, method
 * names, log lines and data file members. Several of these are half of a pair. A method name
 * passed to Invoke, InvokeRepeating or CancelInvoke has to equal the text given to `.method()` in
 * the component's Reflect, letter case included, and the compiler cannot check that. The C++
 * constant may be renamed freely, but changing the quoted text means changing the other half with
 * it. The constants are inline constexpr, so every source file can include them without duplicate
 * definitions.
 */
#pragma once

#include <string_view>

// Every text of the bosses that is compared, stored or logged, one per role. Tags and the battle
// manager's keys are the battle core's (game/battle/Texts.h).
namespace game::bosses {

// Keys of mqPool.
inline constexpr std::string_view MqSprayKey = "MqSpray";
inline constexpr std::string_view MqStreamKey = "MqStream";
inline constexpr std::string_view MqFanKey = "MqFan";

// Keys of yhhjPool.
inline constexpr std::string_view YhhjBulletKey = "YhhjShot";
inline constexpr std::string_view YhhjBulletKeyB = "YhhjShotB";

// Keys of arsPool, and the bullet name that lingers 0.5 s at the boundary (none of the keys).
inline constexpr std::string_view ArsBulletKeyA = "ArsShotA";
// arsControl uses one key per kind of attack: A for Attack1 and its companion Attack6, B for
// Attack2, C for Attack3, D for the attacks that go through OneShot.
inline constexpr std::string_view ArsBulletKeyB = "ArsShotB";
inline constexpr std::string_view ArsBulletKeyC = "ArsShotC";
inline constexpr std::string_view ArsBulletKeyD = "ArsShotD";
inline constexpr std::string_view LingerBulletName = "ArsShotLinger";

// Keys of tkyzPool1.
inline constexpr std::string_view YaojingBulletKeyA = "YaojingShotA";
inline constexpr std::string_view YaojingBulletKeyB = "YaojingShotB";
inline constexpr std::string_view YaojingBulletKeyC = "YaojingShotC";
inline constexpr std::string_view YaojingBulletKeyD = "YaojingShotD";

// Keys of ahlwPool.
inline constexpr std::string_view FanBulletKey = "AhlwFan";
inline constexpr std::string_view SpreadBulletKeyA = "AhlwSpreadA";
inline constexpr std::string_view SpreadBulletKeyB = "AhlwSpreadB";
inline constexpr std::string_view SweepBulletKey = "AhlwSweep";
inline constexpr std::string_view PairBulletKey = "AhlwPair";
inline constexpr std::string_view ScatterBulletKey = "AhlwScatter";
inline constexpr std::string_view GridBulletKey = "AhlwGrid";
inline constexpr std::string_view GridBulletKeyA = "AhlwGridA";
inline constexpr std::string_view GridBulletKeyB = "AhlwGridB";
inline constexpr std::string_view SideFanBulletKey = "AhlwSideFan";
inline constexpr std::string_view SpiralBulletKey = "AhlwSpiral";
// The lock and judgement bullets go on to call ahlwControl when they touch the player, AddFireLock
// for one and AddJudgementHit for the other.
inline constexpr std::string_view FireLockBulletKey = "AhlwFireLock";
inline constexpr std::string_view JudgementBulletKey = "AhlwJudgement";
// Every key the ahlw bosses fire: the pool fails its load without one of them.
inline constexpr std::string_view AhlwPoolKeys[] = {
    FanBulletKey,     SpreadBulletKeyA,  SpreadBulletKeyB,   SweepBulletKey, PairBulletKey,
    ScatterBulletKey, GridBulletKey,     GridBulletKeyA,     GridBulletKeyB, SideFanBulletKey,
    SpiralBulletKey,  FireLockBulletKey, JudgementBulletKey,
};
// The lists take their length from their initializers. A key added above does not enter its pool's
// list by itself, so add it here as well.
inline constexpr std::string_view YhhjPoolKeys[] = {YhhjBulletKey, YhhjBulletKeyB};
inline constexpr std::string_view ArsPoolKeys[] = {ArsBulletKeyA, ArsBulletKeyB, ArsBulletKeyC, ArsBulletKeyD};
inline constexpr std::string_view TkyzPoolKeys[] = {YaojingBulletKeyA, YaojingBulletKeyB, YaojingBulletKeyC,
                                                    YaojingBulletKeyD};
inline constexpr std::string_view MqPoolKeys[] = {MqSprayKey, MqStreamKey, MqFanKey};

// Animator triggers.
inline constexpr std::string_view TransformFlagTrigger = "BossArrive";
// Set by ahlwControl::pandingEnd once the judgement strip is cleared, just before it schedules the
// second form.
inline constexpr std::string_view FormChangeTrigger = "BossFormChange";
inline constexpr std::string_view Hit1Trigger = "BossSpray";

// Methods called by name.
inline constexpr std::string_view YanchiBianShenMethod = "yanchiBianShen";
inline constexpr std::string_view StartHitMethod = "StartHit";
// The link that keeps arsControl's fight going: each choice of attack leads to another call of
// this name after the rest, so losing that call stops the attacks.
inline constexpr std::string_view HitManMethod = "HitMan";
inline constexpr std::string_view ReturnMethod = "Return";
// ahlwControl schedules this at the end of its interlude, `secondForm` seconds after pandingEnd.
inline constexpr std::string_view YanchiMethod = "yanchi";
inline constexpr std::string_view HuifuMethod = "huifu";
inline constexpr std::string_view BulletRampMethod = "ADD";
inline constexpr std::string_view BulletDieMethod = "die";
// Scheduled by ahlwB1::ScheduleTurn. When it runs it cancels whatever else the bullet has waiting,
// so the turn comes last.
inline constexpr std::string_view TurnMethod = "ycAng";
// Ends the 3 s stop of ahlwB1::yanchi2 by setting the speed to 6.
inline constexpr std::string_view HoldEndMethod = "ADD2";
// For ahlwB3 this has to run before the fall: at 0 s against 0.2 s, or at 2.5 s against 3 s.
inline constexpr std::string_view AimMethod = "SD";
inline constexpr std::string_view FallMethod = "OKK";
inline constexpr std::string_view StartHitMaxMethod = "StartHitMax";
// Used both to repeat the fire-lock tick and to cancel it. AddFireLock cancels by this name before
// repeating, so two hits extend one countdown instead of running two at double speed.
inline constexpr std::string_view FireConMethod = "fireCon";
inline constexpr std::string_view PandingHitMethod = "pandingHIt";
inline constexpr std::string_view PandingEndMethod = "pandingEnd";
// Also handed to CountVolley, which needs the name to end the repeat after the last volley.
inline constexpr std::string_view Attack66Method = "Attack66";
// The Fuying names hold the same text as the plain Attack names further down. They do not clash,
// because Invoke is called on a component and each class registers its own methods.
inline constexpr std::string_view FuyingAttack1Method = "Attack1";
inline constexpr std::string_view FuyingAttack2Method = "Attack2";
inline constexpr std::string_view FuyingAttack3Method = "Attack3";
inline constexpr std::string_view FuyingAttack41Method = "Attack41";
inline constexpr std::string_view FuyingAttack42Method = "Attack42";

// The attacks of huimie, arsControl, yaojing and the ahlw bosses, called by name.
inline constexpr std::string_view Attack1Method = "Attack1";
inline constexpr std::string_view Attack2Method = "Attack2";
inline constexpr std::string_view Attack3Method = "Attack3";
inline constexpr std::string_view Attack4Method = "Attack4";
inline constexpr std::string_view Attack5Method = "Attack5";
inline constexpr std::string_view Attack6Method = "Attack6";
inline constexpr std::string_view Attack7Method = "Attack7";
inline constexpr std::string_view Attack8Method = "Attack8";
inline constexpr std::string_view Attack11Method = "Attack11";
inline constexpr std::string_view Attack12Method = "Attack12";
inline constexpr std::string_view Attack13Method = "Attack13";
inline constexpr std::string_view Attack14Method = "Attack14";
inline constexpr std::string_view Attack15Method = "Attack15";
// The arsControl starters call the single-volley attacks by name with a delay of 0, so these go
// through Invoke like the repeated ones.
inline constexpr std::string_view Attack41Method = "Attack41";
inline constexpr std::string_view Attack42Method = "Attack42";
inline constexpr std::string_view Attack51Method = "Attack51";
inline constexpr std::string_view Attack52Method = "Attack52";
inline constexpr std::string_view Attack53Method = "Attack53";
inline constexpr std::string_view Attack61Method = "Attack61";
inline constexpr std::string_view Attack62Method = "Attack62";
inline constexpr std::string_view Attack31Method = "Attack31";
inline constexpr std::string_view Attack32Method = "Attack32";
inline constexpr std::string_view HIT1Method = "HIT1";
inline constexpr std::string_view HIT2Method = "HIT2";
inline constexpr std::string_view HIT3Method = "HIT3";
inline constexpr std::string_view HIT4Method = "HIT4";
inline constexpr std::string_view HIT5Method = "HIT5";
// HIT2CEN and HIT3CEN are starters that arsControl's last volley calls by name to run the mirrored
// second pass.
inline constexpr std::string_view HIT2CENMethod = "HIT2CEN";
inline constexpr std::string_view HIT3CENMethod = "HIT3CEN";
// Named so that HitMan can start two shots as a pair, the second one a `pairDelays` value later.
inline constexpr std::string_view HIT41CENMethod = "HIT41CEN";
inline constexpr std::string_view HIT42CENMethod = "HIT42CEN";
inline constexpr std::string_view HIT51CENMethod = "HIT51CEN";
inline constexpr std::string_view HitAddOnMethod = "HitAddOn";
inline constexpr std::string_view HitAddOnMaxMethod = "HitAddOnMax";
inline constexpr std::string_view An1Method = "An1";
inline constexpr std::string_view An3Method = "An3";
inline constexpr std::string_view An4Method = "An4";
inline constexpr std::string_view An5Method = "An5";

// Log lines.
inline constexpr std::string_view BossBeatenLog = "boss beaten";
inline constexpr std::string_view BossLeavesLog = "boss leaves, the waves resume";
inline constexpr std::string_view PiercingPlaneHitLog = "boss held by a piercing plane shot";
// Written on every contact of the fast bullet, whatever it touched.
inline constexpr std::string_view YaojingFastHitLog = "yaojing fast bullet touched something";

// The registered list of the bosses' pools, which the battle and endless scenes place.
inline constexpr std::string_view ScenePoolsList = "bossPools";

// Data files: one per boss, DataFolder + its class name + ".json", with its frame values under
// "frame".
inline constexpr std::string_view DataFolder = "bosses/";
inline constexpr std::string_view FrameMember = "frame";
// Each boss reads its own record type from this section: ArsAttacks for arsControl,
// DamowangAttacks for ahlwControl.
inline constexpr std::string_view AttacksMember = "attacks";
// Read by ahlwControl for the barrage between its two bars.
inline constexpr std::string_view InterludeMember = "interlude";

}  // namespace game::bosses
