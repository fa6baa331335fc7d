#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "game/battle/KeyedPool.h"
#include "game/battle/Volley.h"
#include "game/modules/ModuleLevels.h"
#include "game/modules/ModuleVariant.h"
#include "game/modules/Texts.h"
#include "game/planes/HullVariant.h"

namespace game {

// The frame every weapon module runs on: copies of the battle state, one fire countdown per
// power level stepped in the physics step, guarded volleys, the max-level animation and the
// counters of the `modules` report. A module class passes its variant and sets its levels in its
// constructor:
//
//   SetLevel(1, {.initial = 0.1f, .period = 1.8f}, [this] { CDJGhit1(); });
//   ShareCountdown(4, 3);  // level 4 counts down on level 3's countdown
//
// Each routine that may also run as a call by name wraps its body in Guarded(), so a failure
// (a missing key, muzzle or behaviour) ends that routine alone and the countdown goes on.
class WeaponModule : public engine::Behaviour {
public:
    struct Timing {
        float initial = 0.1f;  // the countdown's first value
        float period = 1;      // the value it is set back to after each volley
    };
    static constexpr int kLevels = 5;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Lets the end of the max-level animation follow once the level drops; a call by name.
    void allowEnding();

    // Read-only views for tests and the report.
    int levelCopy() const { return LevelCopy; }
    bool fireCopy() const { return FireCopy; }
    bool maxCopy() const { return MaxCopy; }
    bool armed() const { return Armed; }
    bool seenLevel5() const { return SeenLevel5; }
    float countdownOf(int level) const;
    // Countdown volleys by the power level they fired at, routines that failed, copies taken.
    int volleysAt(int level) const { return ValidLevel(level) ? volleys_[std::size_t(level)] : 0; }
    int volleys() const;
    int failedRoutines() const { return failed_; }
    int shotsTaken() const { return shots_; }

    static void Reflect(engine::Reflection<WeaponModule>& r) {
        r.method(modules::AllowEndingMethod.data(), &WeaponModule::allowEnding);
    }

    // The levels of module class M (assets/modules/M.json); a module's Reflect declares
    // `readsData(&ReadLevels<M>)`, so a scene that holds it reads them when it loads.
    template <class M>
    static const ModuleLevels& LevelsOf() {
        return ModuleLevels::Of(engine::ShortTypeName(typeid(M)));
    }
    template <class M>
    static void ReadLevels() {
        LevelsOf<M>();
    }

protected:
    explicit WeaponModule(ModuleVariant variant) : variant_(std::move(variant)) {}

    // Level `level` (1 to 5) fires `volley` each time its countdown runs out.
    void SetLevel(int level, Timing timing, std::function<void()> volley);
    // Reads module class M's levels (assets/modules/M.json) for the calls below; first thing in
    // the constructor.
    template <class M>
    void UseLevelsOf() {
        data_ = &LevelsOf<M>();
    }
    // Level 1 to 5 of the levels read; throws before UseLevelsOf.
    const ModuleLevel& LevelData(int level) const;
    Timing TimingAt(int level) const {
        return {.initial = LevelData(level).initial, .period = LevelData(level).period};
    }
    // Every level on its own countdown from the levels read, firing `volley(level)`.
    void SetLevels(const std::function<void(int)>& volley) {
        for (int level = 1; level <= kLevels; ++level)
            SetLevel(level, TimingAt(level), [volley, level] { volley(level); });
    }
    // Level `level` counts down on `with`'s countdown (its own period and volley stay).
    void ShareCountdown(int level, int with);
    // Runs in a level's block after its countdown step, fired or not, while fire is on.
    virtual void AfterFiringStep(int /*level*/) {}
    // Runs when the max-level animation starts.
    virtual void OnMaxAnimationStart() {}

    // The module's pool; throws MissingObject when the scene has none (or it went).
    KeyedPool& Pool() const;
    // Muzzle `index` of the variant's groups; throws when missing.
    engine::Transform& Muzzle(std::size_t index) const;
    // The key's next copy from the pool, placed at `at` turned by `rotation`; throws
    // MissingObject when the pool holds no copy of the key (the pool writes its own line).
    engine::GameObject& Take(std::string_view key, engine::Vector3 at, float rotation = 0);
    // Replaces every behaviour of the listed kinds on a shot with one fresh `Shot`, so each
    // spawn starts from the behaviour's defaults.
    template <class Shot, class... Also>
    static Shot& Refit(engine::GameObject& shot) {
        HullVariant::StripAll<Shot>(shot);
        (HullVariant::StripAll<Also>(shot), ...);
        return shot.AddComponent<Shot>();
    }
    // Runs a routine's body; a failure ends it and is counted, here and at the caller's line.
    template <class F>
    void Guarded(F&& body, engine::CodeSite where = engine::CodeSite::Here()) noexcept {
        if (!RunQuietly(body, where)) ++failed_;
    }

    int LevelCopy = 1;
    bool FireCopy = false;
    bool MaxCopy = false;

private:
    struct Level {
        std::size_t countdown = 0;  // index into countdowns_
        float period = 1;
        std::function<void()> volley;
    };
    static bool ValidLevel(int level) { return level >= 1 && level <= kLevels; }
    void CopyState();
    void StepMaxAnimation();
    void SetTrigger(std::string_view trigger);

    ModuleVariant variant_;
    const ModuleLevels* data_ = nullptr;
    std::array<float, kLevels + 1> countdowns_{};
    std::array<Level, kLevels + 1> levels_{};
    bool Armed = true;
    bool SeenLevel5 = false;
    engine::ObjectRef<KeyedPool> pool_;
    std::vector<engine::ObjectRef<engine::Transform>> muzzles_;
    std::array<int, kLevels + 1> volleys_{};
    int failed_ = 0;
    int shots_ = 0;
};

}  // namespace game
