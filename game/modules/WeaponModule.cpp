/*
 * Turns copied battle state into timed volleys. Each physics step, while fire is on, runs the
 * countdown of the current level and calls its volley under a guard, then steps the max-level
 * animation if the variant has one. SetLevel and ShareCountdown fill the tables this loop reads,
 * and Start fetches the pool and muzzles that the volleys use through Pool, Muzzle and Take.
 */
#include "game/modules/WeaponModule.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Require.h"
#include "engine/time/Time.h"
#include "game/battle/Countdown.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"

namespace game {

namespace {
constexpr float kAllowEndingDelay = 2;
constexpr int kMaxLevel = 5;
}  // namespace

void WeaponModule::SetLevel(int level, Timing timing, std::function<void()> volley) {
    if (!ValidLevel(level)) return;
    const auto i = std::size_t(level);
    countdowns_[i] = timing.initial;
    // Replaces the whole entry, countdown index included, so ShareCountdown for this level must
    // come after its SetLevel.
    levels_[i] = {i, timing.period, std::move(volley)};
}

void WeaponModule::ShareCountdown(int level, int with) {
    // Links to the slot numbered `with`, not to whatever slot that level shares: with 3 on 2,
    // putting 4 on 3 still leaves 4 on slot 3.
    if (ValidLevel(level) && ValidLevel(with)) levels_[std::size_t(level)].countdown = std::size_t(with);
}

float WeaponModule::countdownOf(int level) const {
    return ValidLevel(level) ? countdowns_[levels_[std::size_t(level)].countdown] : 0;
}

int WeaponModule::volleys() const {
    int n = 0;
    for (int v : volleys_) n += v;
    return n;
}

void WeaponModule::Start() {
    pool_ = variant_.pool ? variant_.pool() : nullptr;
    muzzles_ = FindFirePoints(transform(), variant_.muzzles);
}

void WeaponModule::Update() {
    if (!variant_.copiesAtStep) CopyState();
}

void WeaponModule::CopyState() {
    const GameManager& m = GameManager::GetInstance();
    LevelCopy = m.LEVEL;
    FireCopy = m.FIRE;
    if (variant_.maxAnimation) MaxCopy = m.MAX;
}

void WeaponModule::FixedUpdate() {
    if (variant_.copiesAtStep) CopyState();
    const float dt = engine::Time::fixedDeltaTime();
    // One block per level, each its own test; nothing in a block changes the level copy.
    for (int level = 1; level <= kLevels; ++level) {
        // Only the current level's countdown moves. The others keep their remaining time and
        // resume from it when their level returns.
        if (LevelCopy != level || !FireCopy) continue;
        // Firing at levels 1 to 4 arms the start animation; firing at level 5 allows the end
        // animation later.
        if (variant_.maxAnimation) (level < kMaxLevel ? Armed : SeenLevel5) = true;
        Level& l = levels_[std::size_t(level)];
        if (l.volley)
            RunCountdown(countdowns_[l.countdown], l.period, dt, [&] {
                // Counted before the body runs, so a volley that fails adds to both this count and
                // failed_.
                ++volleys_[std::size_t(level)];
                Guarded(l.volley);
            });
        AfterFiringStep(level);
    }
    if (variant_.maxAnimation) StepMaxAnimation();
}

void WeaponModule::StepMaxAnimation() {
    if (LevelCopy == kMaxLevel && Armed && MaxCopy) {
        // Keeps the start from replaying on every step at level 5; a firing step at a lower level
        // or the end animation arms it again.
        Armed = false;
        OnMaxAnimationStart();
        // Leaves a single pending call, timed from the latest start.
        CancelInvoke(modules::AllowEndingMethod);
        Invoke(modules::AllowEndingMethod, kAllowEndingDelay);
        SetTrigger(battle::MaxLevelAnimTrigger);
    }
    if (SeenLevel5 && LevelCopy <= kMaxLevel - 1 && !MaxCopy) {
        Armed = true;
        SeenLevel5 = false;
        SetTrigger(battle::MaxLevelEndTrigger);
    }
}

void WeaponModule::SetTrigger(std::string_view trigger) {
    engine::Require<engine::Animator>(gameObject(), "module").SetTrigger(trigger);
}

// Covers a level 5 reached with fire off, where no firing step sets the flag and the end animation
// would never follow.
void WeaponModule::allowEnding() { SeenLevel5 = true; }

KeyedPool& WeaponModule::Pool() const {
    if (!pool_) throw engine::MissingObject("module '" + gameObject().name + "' has no pool");
    return *pool_;
}

engine::Transform& WeaponModule::Muzzle(std::size_t index) const {
    if (index >= muzzles_.size() || !muzzles_[index])
        throw engine::MissingObject("module '" + gameObject().name + "' has no muzzle " + std::to_string(index));
    return *muzzles_[index];
}

engine::GameObject& WeaponModule::Take(std::string_view key, engine::Vector3 at, float rotation) {
    engine::GameObject* shot = Pool().SpawnFromPool(key, at, rotation);
    if (!shot) throw engine::MissingObject("no copy of '" + std::string(key) + "'");
    // Reached only with a copy in hand, so failed takes are not counted as shots.
    ++shots_;
    return *shot;
}

const ModuleLevel& WeaponModule::LevelData(int level) const {
    if (!data_) throw engine::MissingObject("the module read no levels");
    return data_->at(level);
}

}  // namespace game
