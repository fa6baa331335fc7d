#pragma once

#include <array>
#include <string_view>

// Every text of the enemies and waves that is compared, stored, shown or logged, one per role.
// Tags and the battle manager's keys are the battle core's (game/battle/Texts.h).
namespace game::enemies {

// Keys of the stage pools: row n - 1 holds the five keys of stage n.
inline constexpr std::array<std::array<std::string_view, 5>, 10> StageEnemyKey{{
    {"Enemy1-1", "Enemy1-2", "Enemy1-3", "Enemy1-4", "Enemy1-5"},
    {"Enemy2-1", "Enemy2-2", "Enemy2-3", "Enemy2-4", "Enemy2-5"},
    {"Enemy3-1", "Enemy3-2", "Enemy3-3", "Enemy3-4", "Enemy3-5"},
    {"Enemy4-1", "Enemy4-2", "Enemy4-3", "Enemy4-4", "Enemy4-5"},
    {"Enemy5-1", "Enemy5-2", "Enemy5-3", "Enemy5-4", "Enemy5-5"},
    {"Enemy6-1", "Enemy6-2", "Enemy6-3", "Enemy6-4", "Enemy6-5"},
    {"Enemy7-1", "Enemy7-2", "Enemy7-3", "Enemy7-4", "Enemy7-5"},
    {"Enemy8-1", "Enemy8-2", "Enemy8-3", "Enemy8-4", "Enemy8-5"},
    {"Enemy9-1", "Enemy9-2", "Enemy9-3", "Enemy9-4", "Enemy9-5"},
    {"Enemy10-1", "Enemy10-2", "Enemy10-3", "Enemy10-4", "Enemy10-5"},
}};

// Keys of XGBPool.
inline constexpr std::string_view AimedShotKey = "EnemyShotAimed";
inline constexpr std::string_view StraightShotKey = "EnemyShotStraight";
inline constexpr std::string_view FanShotKey = "EnemyShotFan";
inline constexpr std::string_view RowShotKey = "EnemyShotRow";
inline constexpr std::string_view RingShotKeyA = "EnemyShotRingA";
inline constexpr std::string_view RingShotKeyB = "EnemyShotRingB";
inline constexpr std::string_view RingShotKeyC = "EnemyShotRingC";

// Methods called by name; the stage rows name one of CreateBossMethod each.
inline constexpr std::string_view CreateBaseEnemyMethod = "CreateBaseEnemy";
inline constexpr std::string_view EnemyCenterMethod = "EnemyCenter";
inline constexpr std::array<std::string_view, 5> CreateBossMethod{
    "createBoss1", "createBoss2", "createBoss3", "createBoss4", "createBoss999",
};
inline constexpr std::string_view InitAllMethod = "initAll";
inline constexpr std::string_view HitCenterMethod = "HitCenter";
inline constexpr std::array<std::string_view, 5> AttackMethod{"Attack1", "Attack2", "Attack3", "Attack4", "Attack5"};
inline constexpr std::string_view RealDieMethod = "RealDie";
inline constexpr std::string_view RampStepMethod = "ADD";

// The enemy's health-bar child and its death trigger.
inline constexpr std::string_view EnemyHpBarName = "HpBar";
inline constexpr std::string_view EnemyDeathTrigger = "EnemyDie";

// Log lines.
inline constexpr std::string_view WingmanHitLog = "enemy hit by a wingman shot";
inline constexpr std::string_view DespawnLog = "enemy left through the boundary";
inline constexpr std::string_view BadHealthLabelLog = "enemy health label is not a positive whole number: ";

// Data files.
inline constexpr std::string_view TiersFile = "enemies/tiers.json";
inline constexpr std::string_view StagesFile = "enemies/stages.json";
inline constexpr std::string_view StagesMember = "stages";

}  // namespace game::enemies
