/*
 * Turns pickup contacts into radial bursts of pooled shots. A contact either fires at once, if
 * Ready, or schedules chargAgain; both paths draw a Burst from BurstFor and hand it to Fire. Fire
 * clears Ready and has CanOK set it again by name. ownHits_ outlives the bursts because Fire
 * overwrites the damage on the copies themselves.
 */
#include "game/modules/clzxControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/Texts.h"
#include "game/battle/Volley.h"
#include "game/battle/planehit.h"
#include "game/modules/ModulePools.h"
#include "game/modules/SpiralShot.h"
#include "game/modules/WeaponModule.h"

namespace game {

namespace {
constexpr float kChargeAgainDelay = 0.1f;
constexpr int kMaxLevel = 5;
constexpr int kOneShotHit = 9999999;
constexpr float kRollRange = 10;
constexpr std::size_t kMostShots = 6;
}  // namespace

const clzxControl::Burst& clzxControl::BurstFor(float r) {
    static const Burst six{modules::SpiralSixKey, {30, 90, 150, -30, -90, -150}};
    static const Burst four{modules::SpiralFourKey, {0, 90, -90, 180}};
    static const Burst three{modules::SpiralThreeKey, {0, 120, -120}};
    static const Burst two{modules::SpiralTwoKey, {0, 180}};
    static const Burst twoOther{modules::SpiralTwoOtherKey, {0, 180}};
    // For an even draw this gives six shots 40% of the time, four 30%, and the last three kinds
    // 10% each; exactly 0.6 falls to four.
    if (r > 0.6f) return six;
    if (r >= 0.3f) return four;
    if (r >= 0.2f) return three;
    if (r >= 0.1f) return two;
    return twoOther;
}

void clzxControl::OnStarted() { pool_ = clxx5Pool::Instance(); }

void clzxControl::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::MaxPickupTag)) {
        engine::Debug::Log(modules::ClzxMaxPickupLog);
        if (Ready) Fire(BurstFor(engine::Random::Range(0.0f, 1.0f)));
    } else if (o.CompareTag(battle::LevelUpTag) || o.CompareTag(battle::TuchuPickupTag)) {
        engine::Debug::Log(modules::ClzxLevelPickupLog);
        Invoke(modules::ChargAgainMethod, kChargeAgainDelay);
    }
}

void clzxControl::chargAgain() {
    const GameManager& m = Mgr();
    // Both are read after the delay, so a change of level or MAX within that 0.1 s counts.
    if (m.LEVEL >= kMaxLevel && m.MAX) Fire(BurstFor(engine::Random::Range(0.0f, 1.0f)));
}

void clzxControl::CanOK() { Ready = true; }

void clzxControl::Fire(const Burst& burst) {
    // A chargAgain burst during the cooldown leaves it running untouched, but one fired while
    // ready uses up the readiness.
    if (Ready) {
        Ready = false;
        Invoke(modules::CanOKMethod, CD);
    }
    ++bursts_;
    // A failure ends the burst where it stands; the shots taken so far stay as they are.
    RunQuietly([&] {
        if (!pool_) throw engine::MissingObject("no clxx5Pool");
        std::array<engine::GameObject*, kMostShots> shots{};
        const std::size_t n = std::min(burst.turns.size(), kMostShots);
        const engine::Vector3 at = transform().position();
        // Every copy is taken before any is changed, so a missing one throws before a mover, turn
        // or hit is set.
        for (std::size_t i = 0; i < n; ++i) {
            shots[i] = pool_->SpawnFromPool(burst.key, at, 0);
            if (!shots[i]) throw engine::MissingObject("no copy of the burst's key");
        }
        // A reused copy may still carry the mover of its last flight, so stripping has to come
        // before the new one is added.
        for (std::size_t i = 0; i < n; ++i) HullVariant::StripAll<SpiralShot>(*shots[i]);
        for (std::size_t i = 0; i < n; ++i) shots[i]->AddComponent<SpiralShot>();
        for (std::size_t i = 0; i < n; ++i) shots[i]->transform().Rotate(burst.turns[i]);
        for (std::size_t i = 0; i < n; ++i) {
            planehit* carrier = &engine::Require<planehit>(*shots[i], "burst shot");
            const int normal = BurstHit >= 0 ? BurstHit : OwnHit(*shots[i], *carrier);
            // GL counts tenths: 2.5 makes about one shot in four a one-shot, and 0 makes none, as
            // the draw is never below 0.
            const bool oneShot = engine::Random::Range(0.0f, kRollRange) < GL;
            carrier->hit = oneShot ? kOneShotHit : normal;
            oneShots_ += oneShot;
        }
    });
}

int clzxControl::OwnHit(engine::GameObject& shot, const planehit& carrier) {
    for (const auto& [copy, hit] : ownHits_)
        if (copy.get() == &shot) return hit;
    // Recorded before Fire writes the rolled hit, so while BurstHit stays below 0 a one-shot value
    // is not carried into the copy's next burst.
    ownHits_.emplace_back(&shot, carrier.hit);
    return carrier.hit;
}

}  // namespace game
