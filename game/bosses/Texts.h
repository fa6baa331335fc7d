#pragma once

#include <string_view>

// Every text of the bosses that is compared, stored or logged, one per role. Tags and the battle
// manager's keys are the battle core's (game/battle/Texts.h).
namespace game::bosses {

// Keys of mqPool.
inline constexpr std::string_view MqSprayKey = "MqSpray";
inline constexpr std::string_view MqStreamKey = "MqStream";
inline constexpr std::string_view MqFanKey = "MqFan";

// Animator triggers.
inline constexpr std::string_view TransformFlagTrigger = "BossArrive";
inline constexpr std::string_view FormChangeTrigger = "BossFormChange";
inline constexpr std::string_view Hit1Trigger = "BossSpray";

// Methods called by name.
inline constexpr std::string_view YanchiBianShenMethod = "yanchiBianShen";
inline constexpr std::string_view StartHitMethod = "StartHit";
inline constexpr std::string_view HitManMethod = "HitMan";
inline constexpr std::string_view ReturnMethod = "Return";
inline constexpr std::string_view YanchiMethod = "yanchi";
inline constexpr std::string_view HuifuMethod = "huifu";
inline constexpr std::string_view BulletRampMethod = "ADD";
inline constexpr std::string_view FuyingAttack1Method = "Attack1";
inline constexpr std::string_view FuyingAttack2Method = "Attack2";
inline constexpr std::string_view FuyingAttack3Method = "Attack3";
inline constexpr std::string_view FuyingAttack41Method = "Attack41";
inline constexpr std::string_view FuyingAttack42Method = "Attack42";

// Log lines.
inline constexpr std::string_view BossBeatenLog = "boss beaten";
inline constexpr std::string_view BossLeavesLog = "boss leaves, the waves resume";
inline constexpr std::string_view PiercingPlaneHitLog = "boss held by a piercing plane shot";

// Data files: one per boss, with its frame values under "frame".
inline constexpr std::string_view FuyingFile = "bosses/fuying.json";
inline constexpr std::string_view FrameMember = "frame";
inline constexpr std::string_view AttacksMember = "attacks";

}  // namespace game::bosses
