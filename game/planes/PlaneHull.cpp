/*
 * Drives a plane from copies of the battle state: Update reads level, fire, full power and guard
 * from the manager, and FixedUpdate uses them to run the full-power timer and then the current
 * level's countdowns. Triggers turn pickups into a higher level or full power, and enemy contact
 * into TakeHit, which ends in PowerDown. Level changes are written back to the manager, because
 * the next Update overwrites the copies. Start has to come first, as it finds the fire points and
 * the pool.
 */
#include "game/planes/PlaneHull.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Countdown.h"
#include "game/battle/EnemyHit.h"
#include "game/battle/Texts.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
constexpr float kFlashSeconds = 1.0f;
constexpr int kMaxLevel = 5;
constexpr int kMostMaxHits = 4;
}  // namespace

// Keeps the address of remaining, so that float must live as long as the hull; OneShotPlane passes
// the hull's own FireCountdown fields.
void PlaneHull::AddCountdown(int level, float& remaining, float period, std::function<void()> volley) {
    countdowns_.push_back({level, &remaining, period, std::move(volley)});
}

float PlaneHull::countdownOf(int level) const {
    for (const Countdown& c : countdowns_)
        if (c.level == level) return *c.remaining;
    return 0;
}

int PlaneHull::shots() const {
    int n = 0;
    for (int s : shots_) n += s;
    return n;
}

GameManager& PlaneHull::Mgr() { return variant_.keepsManager ? *Manager : GameManager::GetInstance(); }

KeyedPool& PlaneHull::Pool() const { return *ShotPool; }

engine::Transform& PlaneHull::FirePoint(std::size_t index) const { return *firePoints_.at(index); }

void PlaneHull::ReadFirePoints() {
    firePoints_ = FindFirePoints(transform(), variant_.firePoints);
    // Without configured points the plane itself is fire point 0, so FirePoint(0) is valid after
    // Start.
    if (firePoints_.empty()) firePoints_.emplace_back(&transform());
}

void PlaneHull::Start() {
    if (variant_.keepsManager) Manager = &GameManager::GetInstance();
    ReadFirePoints();
    ShotPool = variant_.pool ? variant_.pool() : nullptr;
    Mgr().AddMaxHp(static_cast<int>(HP));
}

void PlaneHull::Update() {
    GameManager& m = Mgr();
    LevelCopy = FireLevel = m.LEVEL;
    FireCopy = m.FIRE;
    MaxCopy = m.MAX;
    GuardCopy = m.WD;
}

void PlaneHull::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    RunMaxTimer(dt);
    RunCountdowns(dt);
}

void PlaneHull::RunMaxTimer(float dt) {
    if (!MaxTimerRunning) return;
    // Time counts only while firing: a MaxTime of 6 means 6 seconds of fire, however long the
    // pauses between.
    if (FireCopy) MaxTimer -= dt;
    if (MaxTimer <= 0) {
        MaxTimerRunning = false;
        MaxTimer = MaxTime;
        EndMaxMode();
        if (variant_.logMaxEnd) engine::Debug::Log(planes::MaxEndLog);
        MaxByPickup = false;
    }
}

void PlaneHull::RunCountdowns(float dt) {
    if (!FireCopy) return;
    if (ValidLevel(FireLevel)) firingTime_[std::size_t(FireLevel)] += dt;
    for (Countdown& c : countdowns_) {
        // Countdowns of other levels stand still and keep their remaining time, so a level resumes
        // where it stopped. Several entries for the same level all run.
        if (c.level != FireLevel) continue;
        RunCountdown(*c.remaining, c.period, dt, [&] { Volley(c.volley); });
    }
}

int PlaneHull::HitOf(const engine::GameObject& other) {
    const EnemyHit* hit = other.GetComponent<EnemyHit>();
    if (!hit) throw engine::MissingObject("'" + other.name + "' carries no EnemyHit");
    return hit->hit;
}

void PlaneHull::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::EnemyBulletTag)) {
        // The damage is read before the guard test because the log of a blocked hit needs it too.
        const int damage = HitOf(o);
        if (!GuardCopy && !HitFlash) TakeHit(damage);
        else engine::Debug::Log(planes::BlockedHitLog, damage);
    } else if (o.CompareTag(battle::LevelUpTag) || o.CompareTag(battle::TuchuPickupTag)) {
        PowerUp();
    } else if (o.CompareTag(battle::MaxPickupTag)) {
        MaxByPickup = true;
        EnterMaxMode();
    }
}

void PlaneHull::OnTriggerStay2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::EnemyTag)) {
        // This trigger repeats while the two overlap; HitFlash blocks it for 1 second after a hit,
        // so staying inside an enemy costs about one hit a second.
        if (GuardCopy || HitFlash) return;
        TakeHit(HitOf(o));
    } else if (o.CompareTag(battle::EnemyBulletTag)) {
        const int damage = HitOf(o);
        if (GuardCopy || HitFlash) engine::Debug::Log(planes::BlockedContactLog, damage);
        else TakeHit(damage);
    }
}

void PlaneHull::TakeHit(int damage) {
    HitFlash = true;
    HITED->SetTrigger(planes::HitFlashTrigger);
    Invoke(planes::ShanshuoMethod, kFlashSeconds);
    GameManager& m = Mgr();
    m.ShakeCameraStrong();
    m.DamagePlayer(damage);
    PowerDown();
}

void PlaneHull::PowerDown() {
    // At level 5 a hit leaves the level alone and only raises the counter, up to 4, which LeaveMax
    // charges later. Below that each hit costs one level, down to 1.
    if (FireLevel == kMaxLevel) {
        MaxPlaneHitsCounter = std::min(MaxPlaneHitsCounter + 1, kMostMaxHits);
    } else {
        FireLevel = std::max(FireLevel - 1, 1);
        Mgr().LEVEL = FireLevel;
    }
}

void PlaneHull::PowerUp() {
    // From level 3 this gives 4, a plain step up; from 4 it gives 5, which is entered only as
    // timed full power.
    const int n = LevelCopy + 1;
    if (n >= kMaxLevel) {
        MaxByPickup = true;
        EnterMaxMode();
    } else {
        Mgr().LEVEL = n;
    }
}

void PlaneHull::EnterMaxMode() { StartMax(true); }

void PlaneHull::StartMax(bool animate) {
    GameManager& m = Mgr();
    // A pickup during full power skips the switch but still resets the hit counter and restarts
    // the timer below.
    if (MaxByPickup && !m.MAX) {
        if (animate) {
            HITED->ResetTrigger(battle::MaxLevelEndTrigger);
            HITED->SetTrigger(battle::MaxLevelAnimTrigger);
        }
        m.LEVEL = kMaxLevel;
        m.MAX = true;
        // The copies follow at once, so a hit in this same step counts as a full-power hit.
        LevelCopy = FireLevel = kMaxLevel;
        MaxCopy = true;
    }
    MaxPlaneHitsCounter = 1;
    MaxTimerRunning = true;
    MaxTimer = MaxTime;
}

void PlaneHull::EndMaxMode() {
    if (LevelCopy == kMaxLevel && MaxCopy) LeaveMax();
}

void PlaneHull::LeaveMax() {
    engine::Animator* own = GetComponent<engine::Animator>();
    if (!own) throw engine::MissingObject("plane '" + gameObject().name + "' has no animator");
    own->SetTrigger(battle::MaxLevelEndTrigger);
    const int k = MaxPlaneHitsCounter;
    MaxPlaneHitsCounter = 1;
    GameManager& m = Mgr();
    // The counter starts at 1, so full power without a hit drops to level 4. Two hits make it 3
    // and give level 2; three or more give level 1.
    m.LEVEL = std::max(kMaxLevel - k, 1);
    m.MAX = false;
}

void PlaneHull::shanshuo() { HitFlash = false; }

// Shoot adds the new behaviour only after this returns, so the strip list cannot remove it.
void PlaneHull::StripShotBehaviours(engine::GameObject& shot) {
    for (HullVariant::StripFn strip : variant_.strip) strip(shot);
    switch (variant_.afterStrip) {
        case HullVariant::AfterStrip::LastSibling: shot.transform().SetAsLastSibling(); break;
        case HullVariant::AfterStrip::ParentToPlane: shot.transform().SetParent(&transform()); break;
        case HullVariant::AfterStrip::Nothing: break;
    }
}

}  // namespace game
