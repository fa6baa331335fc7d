#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/DamageSource.h"
#include "game/battle/GameManager.h"
#include "game/enemies/EnemyPools.h"
#include "game/enemies/HealthLabel.h"
#include "game/enemies/PatternEnemyProfile.h"

namespace game {

class enB1;
class EnemyHit;
class planehit;

// The one behaviour of every regular enemy: re-initialises when activated, flies down into its
// place, fires patterns chosen at random from XGBPool, takes damage from player shots while in
// place, and at death drops its loot and goes back to the pool. The tier components en_e11 to
// en_e17 bind its constants.
class PatternEnemy : public engine::Behaviour {
public:
    static constexpr int kRingSlots = 100;
    static constexpr int kPatterns = 5;

    int maxHP = 20000;
    float damageTaken = 0;
    float entrySpeed = 0;
    float hoverOffset = 0;
    bool entering = true;
    bool arrived = false;
    bool active = false;
    bool alive = true;
    std::array<engine::ObjectRef<engine::GameObject>, kRingSlots> firedBullets{};
    int firedCount = 0;
    std::array<int, kPatterns> volleyCounter{};
    std::array<int, kPatterns> volleyCount{1, 1, 1, 1, 1};
    float patternPause = 1.8f;
    engine::ObjectRef<engine::GameObject> hpFill;
    engine::ObjectRef<GameManager> Manager;
    engine::ObjectRef<XGBPool> BulletPool;
    // Designer data: the label whose text is the maximum health (else the enemy's own text).
    HealthLabel hpLabel;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void initAll();
    void HitCenter();
    void HIT1CEN() { StartPattern(0); }
    void HIT2CEN() { StartPattern(1); }
    void HIT3CEN() { StartPattern(2); }
    void HIT4CEN() { StartPattern(3); }
    void HIT5CEN() { StartPattern(4); }
    void Attack1();
    void Attack2();
    void Attack3();
    void Attack4();
    void Attack5();

    // The direction of a - b in degrees from +x, counter-clockwise; 90 when the points
    // coincide, so a shot aimed at its own muzzle heads straight down.
    static float AngleTo(engine::Vector3 a, engine::Vector3 b);
    void RecordBullet(engine::GameObject& bullet);
    void ClearBullets();
    void TakeDamage(DamageSource source, int hit);
    void TakeDamage(int source, int hit) { TakeDamage(DamageSourceFrom(source), hit); }
    void DropLoot();
    void PlayDeath();
    void RealDie();
    void Despawn();

    int tier() const { return tier_; }
    const PatternEnemyProfile& profile() const { return *profile_; }

    // The tiers file, read when a copy is made; a scene that names an enemy reads it when it loads.
    static void ReadData();

    static void Reflect(engine::Reflection<PatternEnemy>& r) {
        r.readsData(&PatternEnemy::ReadData)
            .field("hpLabel", &PatternEnemy::hpLabel)
            .method("initAll", &PatternEnemy::initAll)
            .method("HitCenter", &PatternEnemy::HitCenter)
            .method("HIT1CEN", &PatternEnemy::HIT1CEN)
            .method("HIT2CEN", &PatternEnemy::HIT2CEN)
            .method("HIT3CEN", &PatternEnemy::HIT3CEN)
            .method("HIT4CEN", &PatternEnemy::HIT4CEN)
            .method("HIT5CEN", &PatternEnemy::HIT5CEN)
            .method("Attack1", &PatternEnemy::Attack1)
            .method("Attack2", &PatternEnemy::Attack2)
            .method("Attack3", &PatternEnemy::Attack3)
            .method("Attack4", &PatternEnemy::Attack4)
            .method("Attack5", &PatternEnemy::Attack5)
            .method("ClearBullets", &PatternEnemy::ClearBullets)
            .method("DropLoot", &PatternEnemy::DropLoot)
            .method("PlayDeath", &PatternEnemy::PlayDeath)
            .method("RealDie", &PatternEnemy::RealDie)
            .method("Despawn", &PatternEnemy::Despawn);
    }

protected:
    explicit PatternEnemy(int tier);

private:
    static constexpr std::size_t kVolleyMax = PatternEnemyProfile::kVolleyBullets;

    void StartPattern(int k);
    // The common frame of a volley: fires while enemies may, counts in any case.
    template <class Fire>
    void Volley(int k, Fire&& fire);
    engine::GameObject* Spawn(std::string_view key, engine::Vector3 at);
    engine::Vector3 Muzzle() const;
    void ReadMaxHp();
    void ShowHpBar();
    void ReturnToStagePool();
    GameManager& Mgr();

    int tier_;
    const PatternEnemyProfile* profile_;
    engine::ObjectRef<engine::GameObject> hpBar_;
    std::array<engine::GameObject*, kVolleyMax> volley_{};
};

}  // namespace game
