#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Require.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/battle/DamageSource.h"
#include "game/battle/GameManager.h"
#include "game/battle/KeyedPool.h"
#include "game/bosses/BossBullet.h"
#include "game/bosses/BossFrameProfile.h"
#include "game/bosses/DriftMode.h"
#include "game/bosses/Texts.h"

namespace game {

// The frame every boss runs on: start, health-bar intro, descent and arrival, StartHit, the
// zigzag drift, damage intake, the end of a bar with its crystals and pickups, the form change
// and the hand-back to the stage director. A boss class adds its HitMan, attacks and pool.
class BossFrame : public engine::Behaviour {
public:
    static constexpr int kRingSlots = 1999;

    int BarHp = 0;
    int BossBarIndex = 0;
    float DamageTaken = 0;
    int DamageFactor = 10;
    bool Descending = true;
    bool TransformFlag = false;
    bool Fighting = false;
    bool Moving = false;
    bool Invulnerable = true;
    bool HpBarFilling = true;
    float BarFill0 = 0;
    float BarFill1 = 0;
    float FillStep = 0.02f;
    int DriftState = 1;  // the drift mode's number: ZigzagDrift here, CentreDrift for damowang
    float DriftSpeedX = 0.5f;
    float DriftSpeedY = 0.1f;
    int PowerLevelCopy = 1;
    bool EnemyFireCopy = true;
    bool FirstBarEndPending = true;
    bool FinalEndPending = true;
    std::vector<engine::ObjectRef<engine::GameObject>> BossBulletRing;
    int RingIndex = 0;
    std::vector<engine::ObjectRef<engine::Transform>> muzzles;
    engine::ObjectRef<GameManager> Manager;
    engine::ObjectRef<KeyedPool> BulletPool;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void EnterDescend();
    void yanchiBianShen() { TransformFlag = true; }
    virtual void StartHit();
    virtual void HitMan() = 0;
    void RecordBullet(engine::GameObject& bullet);
    void TakeDamage(DamageSource source, int hit);
    void TakeDamage(int source, int hit) { TakeDamage(DamageSourceFrom(source), hit); }
    void OnHpDepleted();
    void die();
    void ClearRecordedBullets();
    void Return();
    void yanchi();
    virtual void huifu();

    const BossFrameProfile& frame() const { return *frame_; }
    // The pickup kinds a bar end drops for its draw r from 0 to 1 (0: none).
    static std::array<int, 2> BarEndPickups(bool firstBar, float r);
    // The draw of the last bar end's pickups; -1 before any.
    float pickupDraw() const { return pickupDraw_; }
    // A bar has ended: the arrival no longer starts the attacks.
    bool barEnded() const { return !FirstBarEndPending || !FinalEndPending; }

    // Reads the frame values of a boss's data file (for its class's ReadData).
    static void ReadFrame(std::string_view dataFile);
    // A boss's data file: its class name in the bosses' folder, bosses/fuying.json for fuying.
    template <class Boss>
    static std::string DataFileOf() {
        return std::string(bosses::DataFolder) + engine::ShortTypeName(typeid(Boss)) + ".json";
    }

    static void Reflect(engine::Reflection<BossFrame>& r) {
        r.method("EnterDescend", &BossFrame::EnterDescend)
            .method("yanchiBianShen", &BossFrame::yanchiBianShen)
            .method("StartHit", &BossFrame::StartHit)
            .method("HitMan", &BossFrame::HitMan)
            .method("OnHpDepleted", &BossFrame::OnHpDepleted)
            .method("die", &BossFrame::die)
            .method("ClearRecordedBullets", &BossFrame::ClearRecordedBullets)
            .method("Return", &BossFrame::Return)
            .method("yanchi", &BossFrame::yanchi)
            .method("huifu", &BossFrame::huifu);
    }

protected:
    // The frame values come from the boss's data file, under its "frame" member.
    explicit BossFrame(std::string_view dataFile);

    // The Instance of the boss's pool class.
    virtual KeyedPool* FindPool() = 0;
    // Children 0, 1, 2, ... of the boss's child 0.
    virtual void FindMuzzles();
    // The children of the muzzle holder, child 0 of the boss's child 0.
    void FindMuzzlesInHolder();
    // At the start of the second form; bosses with a muzzle holder look theirs up again.
    virtual void RefreshMuzzles() {}
    // What yanchi starts the second form with.
    virtual void StartSecondForm() { StartHit(); }
    // The zigzag between the frame's bounds.
    virtual void Drift(float dt);
    // One step the way the zigzag mode points; Still stays put.
    void ZigzagStep(float dt);
    ZigzagDrift zigzag() const { return ZigzagDriftFrom(DriftState); }
    void SetZigzag(ZigzagDrift mode) { DriftState = NumberOf(mode); }

    GameManager& Mgr();
    engine::Vector3 MuzzlePosition(std::size_t index) const;
    // One bullet: taken from the pool at the point, turned by the angle, named by its key;
    // null when the pool has no copy of the key.
    engine::GameObject* Fire(std::string_view key, engine::Vector3 at, float angle);
    void SetAnimatorTrigger(std::string_view trigger);
    // One bullet with its behaviour B, recorded unless told otherwise; a pool without a copy of
    // the key throws, which ends the guarded volley.
    template <class B>
    B& Shoot(std::string_view key, engine::Vector3 at, float angle, bool record = true) {
        engine::GameObject* b = Fire(key, at, angle);
        if (!b) throw engine::MissingObject("the boss's pool has no copy of '" + std::string(key) + "'");
        B& mover = engine::Require<B>(*b, "bullet");
        if (record) RecordBullet(*b);
        return mover;
    }
    // Fires one volley inside a guard: a failure ends that volley only. Most bosses fire only
    // while enemies may.
    template <class F>
    void Volley(const char* what, F&& fire, bool whileEnemiesMayOnly = true) {
        if (!whileEnemiesMayOnly || EnemyFireCopy) engine::World::Current().Guard(this, what, fire);
    }
    // Counts a volley of a repeated attack; after the last the counter returns to 1 and the
    // repetition ends. True after the last.
    bool CountVolley(int& counter, int volleys, std::string_view method);
    // As CountVolley, then every pending HitMan is cancelled and one made after `rest`.
    bool EndVolley(int& counter, int volleys, std::string_view method, float rest);
    // Sets the movement and, unless kept, the drift speeds, as every starter does.
    void BeginAttack(int& counter, float driftX, float driftY);

    // What follows the first bar's die: yanchi 2 s later.
    virtual void ScheduleSecondForm();
    // The steps of one physics step, which a boss may run in its own order.
    void Intro();
    void ArrivalFlag();

private:
    void ShowBar(bool show);
    void SetBar(int bar, float fraction);

    void DropPickups(bool firstBar, engine::Vector3 at);

    const BossFrameProfile* frame_;
    float pickupDraw_ = -1;
};

}  // namespace game
