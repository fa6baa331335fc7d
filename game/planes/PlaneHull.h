#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/GameManager.h"
#include "game/battle/KeyedPool.h"
#include "game/battle/Volley.h"
#include "game/planes/HullVariant.h"

namespace game {

// The hull every plane class carries: health, the copies of the shared battle state, the
// per-level fire countdowns, power changes, full-power mode and hits. A plane class supplies its
// variant (pool, fire points, strip list) and its countdowns with their volleys.
class PlaneHull : public engine::Behaviour {
public:
    float HP = 0;
    float MaxTime = 6;
    engine::ObjectRef<engine::Animator> HITED;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void TakeHit(int damage);
    virtual void PowerUp();
    void PowerDown();
    virtual void EnterMaxMode();
    virtual void EndMaxMode();
    void shanshuo();
    virtual void StripShotBehaviours(engine::GameObject& shot);
    // Fires the volley of FireLevel; planes without one leave it empty.
    virtual void Cen() {}

    // Read-only views of the hull's state.
    int fireLevel() const { return FireLevel; }
    int maxHits() const { return MaxPlaneHitsCounter; }
    bool hitFlash() const { return HitFlash; }
    bool maxTimerRunning() const { return MaxTimerRunning; }
    float maxTimer() const { return MaxTimer; }
    // The remaining time of the countdown of a level (the first one a plane set for it).
    float countdownOf(int level) const;
    // Shots handed out and seconds of firing time, by the power level they fell in (1 to 5).
    int shotsAt(int level) const { return ValidLevel(level) ? shots_[std::size_t(level)] : 0; }
    int shots() const;
    double firingSecondsAt(int level) const { return ValidLevel(level) ? firingTime_[std::size_t(level)] : 0; }

    static void Reflect(engine::Reflection<PlaneHull>& r) {
        r.field("HP", &PlaneHull::HP)
            .field("MaxTime", &PlaneHull::MaxTime)
            .field("HITED", &PlaneHull::HITED)
            .method("shanshuo", &PlaneHull::shanshuo);
    }

protected:
    explicit PlaneHull(HullVariant variant) : variant_(std::move(variant)) {}

    // A countdown that runs at one power level and fires `volley` each time it runs out.
    void AddCountdown(int level, float& remaining, float period, std::function<void()> volley);

    GameManager& Mgr();
    KeyedPool& Pool() const;
    engine::Transform& FirePoint(std::size_t index) const;
    std::size_t firePointCount() const { return firePoints_.size(); }

    // Takes a shot from the pool, strips it and adds a fresh behaviour; null when the pool has
    // no copy of the key. Throws when there is no pool.
    template <class Shot>
    Shot* Shoot(std::string_view key, engine::Vector3 at, float rotation) {
        engine::GameObject* shot = TakeShot(key, at, rotation);
        if (!shot) return nullptr;
        StripShotBehaviours(*shot);
        return &shot->AddComponent<Shot>();
    }
    // Takes a shot from the pool as it is, counted like every shot, for volleys that strip and
    // equip their shots in steps of their own; null when the pool has no copy of the key.
    engine::GameObject* TakeShot(std::string_view key, engine::Vector3 at, float rotation) {
        engine::GameObject* shot = Pool().SpawnFromPool(key, at, rotation);
        if (shot && ValidLevel(FireLevel)) ++shots_[std::size_t(FireLevel)];
        return shot;
    }

    // Full power on (with or without the animator's triggers) and off.
    void StartMax(bool animate);
    void LeaveMax();

    // Runs one volley; any error ends it and is counted at the caller's line.
    template <class F>
    static void Volley(F&& fire, engine::CodeSite where = engine::CodeSite::Here()) noexcept {
        RunQuietly(fire, where);
    }

    engine::ObjectRef<KeyedPool> ShotPool;
    int LevelCopy = 0;
    bool MaxCopy = false;
    bool FireCopy = false;
    bool GuardCopy = false;
    int FireLevel = 0;
    int MaxPlaneHitsCounter = 1;
    float FireCountdown1 = 0.1f;
    float FireCountdown2 = 0.1f;
    float FireCountdown3 = 0.1f;
    float FireCountdown4 = 0.1f;
    float FireCountdown5 = 0.1f;
    bool MaxByPickup = false;
    float MaxTimer = 8;
    bool MaxTimerRunning = false;
    bool HitFlash = false;
    engine::ObjectRef<GameManager> Manager;

private:
    struct Countdown {
        int level;
        float* remaining;
        float period;
        std::function<void()> volley;
    };
    void RunMaxTimer(float dt);
    void RunCountdowns(float dt);
    static int HitOf(const engine::GameObject& other);
    void ReadFirePoints();
    static bool ValidLevel(int level) { return level >= 1 && level <= 5; }

    HullVariant variant_;
    std::vector<Countdown> countdowns_;
    std::vector<engine::ObjectRef<engine::Transform>> firePoints_;
    std::array<int, 6> shots_{};
    std::array<double, 6> firingTime_{};
};

}  // namespace game
