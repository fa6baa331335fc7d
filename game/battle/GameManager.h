#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/BattlePools.h"
#include "game/battle/DamageSource.h"

namespace game {

class BgMusic;
class MusicCenter;

// The shared state of a battle and the operations the rest of the battle calls.
class GameManager : public engine::Behaviour {
public:
    engine::ObjectRef<buffPool> FxPool;
    int LEVEL = 3;
    bool MAX = false;
    bool FIRE = false;
    bool EnFIRE = true;
    bool WD = false;
    int hudunNumber = 0;
    float HP = 0;
    float lastHP = 0;
    float lastHPAdd = 0;
    float Energy = 800;
    float Energy_now = 1;
    float PlaneLevel = 5;
    float HuDunLevel = 5;
    float FuwuqiLevel = 5;
    float LiaojiLevel = 5;
    float MaxLevel = 90;
    float AllDep = 1;
    float EnemyDep = 1;
    float GL_ALL = 0;
    float GL_Add = 0;
    float GL_Max = 0;
    float GL_Hudun = 0;
    float GL_Tuchu = 0;
    float GL_Huifu = 0;
    engine::ObjectRef<engine::GameObject> EnemyAll;
    engine::ObjectRef<engine::GameObject> Camera;
    engine::ObjectRef<engine::GameObject> HPscaleTop;
    engine::ObjectRef<engine::GameObject> HPscaleBot;
    engine::ObjectRef<engine::GameObject> Points;  // the score label
    int points = 0;
    engine::ObjectRef<engine::GameObject> BossAppear;  // the banner's animator
    engine::ObjectRef<engine::GameObject> BossHP;
    engine::ObjectRef<engine::GameObject> WarningName;  // text label
    engine::ObjectRef<engine::GameObject> RealName;     // text label
    bool EnergyFull = false;
    engine::ObjectRef<engine::GameObject> msg;  // text label of the game-over panel
    engine::ObjectRef<engine::GameObject> MSG;  // the game-over panel, with its animator
    bool fusu = false;

    // The current scene's battle manager (cached per engine); throws MissingObject when none.
    static GameManager& GetInstance();

    void Start() override;

    // Health pool.
    void AddMaxHp(int hp);
    void Heal(float amount);
    void StartHealOverTime();
    void addhp();
    void ZanTing();
    void goJiesuan();

    // Damage rules, revive and game over.
    float PlayerDamage(int hit, DamageSource source) const;
    float PlayerDamage(int hit, int source) const { return PlayerDamage(hit, DamageSourceFrom(source)); }
    // PlayerDamage of a hit that lands on an enemy or a boss, tallied by source for the report.
    float DealDamage(int hit, DamageSource source);
    // The health enemies and bosses lost to one source so far; 0 for None.
    double damageDealt(DamageSource source) const { return dealt_[std::size_t(NumberOf(source))]; }
    float LevelFactor(DamageSource source) const;
    float LevelFactor(int source) const { return LevelFactor(DamageSourceFrom(source)); }
    void DamagePlayer(int hit);
    bool IsGameOver() const { return gameOver_; }

    // Shield bubble.
    void GiveShield();

    // Effects and the boss display.
    void ShakeCameraStrong();
    void ShakeCameraLight();
    void CameraGuiLing();
    void ShowBossWarning(std::string_view warning, std::string_view name);
    void ShowBossHp(bool show);
    void SetBossHp(int bar, float fraction);
    void SpawnBossExplosion(engine::Vector3 position);
    void SpawnFinalExplosion(engine::Vector3 position);
    void DissolveBullet(engine::GameObject& bullet, engine::Vector3 position);
    void enemyDie();

    // Sound and music.
    void PlayStageMusic();
    void PlayBossMusic();
    void PlayMaxSound();
    void PlayDefbuffSound();
    void PlayHuifuSound();
    void PlayHudunSound();
    void PlayTuchuSound();

    // Drops.
    void RollDrop(engine::Vector3 position);
    void makeAdd(engine::Vector3 pos, int type);

    // Crystals and score.
    void SpawnSmallGem(engine::Vector3 position);
    void SpawnSmallGemRising(engine::Vector3 position);
    void SpawnSmallGemBoss(engine::Vector3 position);
    void SpawnMediumGem(engine::Vector3 position);
    void SpawnMediumGemBoss(engine::Vector3 position);
    void SpawnLargeGem(engine::Vector3 position);
    void SpawnLargeGemBoss(engine::Vector3 position);
    void OnGemCollected();
    void AddPoints(int a);

    // Energy.
    void AddEnergy(float a);
    void ResetEnergy();
    void CheckEnergyFull();

    static void Reflect(engine::Reflection<GameManager>& r);

private:
    struct GemLaunch {
        float force = 0;
        bool rising = false;
    };
    void ShowHealth();
    int DropKind(float r) const;
    void SpawnGem(std::string_view key, engine::Vector3 at, GemLaunch launch);
    void ShakeCamera(float duration, engine::Vector3 strength, int vibrato, float randomness);
    buffPool& Fx() const;
    MusicCenter& Sounds() const;
    BgMusic& Music() const;

    engine::TweenHandle shake_;
    std::array<double, kDamageSources.size() + 1> dealt_{};  // by number; None stays 0
    bool gameOver_ = false;
};

}  // namespace game
