/*
 * Flies pooled missiles along a curve towards a point fixed at launch. Start picks the side from
 * the object's name, initAll samples the target and derives the rate, and init, scheduled through
 * Invoke, lets FixedUpdate move. Each moving step asks the subclass's ControlPoint for a new
 * control point, which sets SideFactor before Swing reads it. Enemy contact does not stop the
 * flight.
 */
#include "game/modules/CurveMissile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Aim.h"
#include "game/battle/Texts.h"
#include "game/battle/Volley.h"
#include "game/modules/EnemySearch.h"
#include "game/modules/ModulePools.h"
#include "game/planes/HullVariant.h"

namespace game {

namespace {
constexpr float kAhead = 8;
constexpr float kEffectLife = 0.2f;
constexpr float kEnd = 1.01f;
// Largest vertical distance from start to target at which the missile is turned just once instead
// of on each step.
constexpr float kTurnSpan = 22;
// A target at the missile's own position: the rate stays finite and the flight ends at once.
constexpr float kLeastDistance = 0.001f;

const std::array<CurvePair, 4>& Pairs() {
    static const std::array<CurvePair, 4> pairs{{
        {modules::YmlzpFirstKey1, modules::YmlzpSecondKey1, modules::YmlzpHitKey1a, modules::YmlzpHitKey1b},
        {modules::YmlzpFirstKey2, modules::YmlzpSecondKey2, modules::YmlzpHitKey2a, modules::YmlzpHitKey2b},
        {modules::YmlzpFirstKey3, modules::YmlzpSecondKey3, modules::YmlzpHitKey3a, modules::YmlzpHitKey3b},
        {modules::YmlzpFirstKey4, modules::YmlzpSecondKey4, modules::YmlzpHitKey4a, modules::YmlzpHitKey4b},
    }};
    return pairs;
}

float Flat(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

const CurvePair& CurvePairOf(int level) {
    if (level < 1 || level > 4) throw std::out_of_range("no ymlzp5 pair for level " + std::to_string(level));
    return Pairs()[std::size_t(level - 1)];
}

void CurveFlight::Start() {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    pool_ = ymlzp5Pool::Instance();
    FirstHalf = true;
    // A first key's missile swings to the opposite side from its second-key twin. This has to
    // precede initAll, whose ControlPoint call already reads Side.
    for (const CurvePair& p : Pairs())
        if (gameObject().name == p.first) Side = BendFlag = false;
    initAll();
    Invoke(modules::InitMethod, 0);
}

void CurveFlight::initAll() {
    T = 0;
    const engine::Vector3 at = transform().position();
    const engine::GameObject* enemy = ChooseEnemy(at);
    const engine::Vector3 p = enemy ? enemy->transform().position() : engine::Vector3{};
    // The null test is needed because the origin, standing in for a missing enemy, would pass both
    // bounds.
    Target = enemy && p.y < 4 && p.x > -3 ? p : at + engine::Vector3{0, kAhead, 0};
    Start_ = at;
    const float heading = AngleOf(Start_, Target) + 90;
    transform().Rotate(heading);
    // A heading of 21 gives 0.6, while 70 would give 2 and is capped at 1.15; the sign then flips
    // for a target to the right.
    Bend = std::min(heading / 35, 1.15f);
    if (Start_.x < Target.x) Bend = -Bend;
    Control = ControlPoint(Start_, Target, 0);
    // Rate is curve parameter per second, based on the straight distance: at speed 8 a target 16
    // units away gives 0.5, so T reaches 1 after two seconds.
    Rate = Speed / std::max((Target - Start_).magnitude(), kLeastDistance);
}

void CurveFlight::init() { Moving = true; }

engine::Vector3 CurveFlight::Swing(engine::Vector3 m, engine::Vector3 a, engine::Vector3 b, float t) const {
    const engine::Vector3 d = a - b;
    const float len = Flat(d);
    const engine::Vector3 n = len > 0 ? engine::Vector3{-d.y / len, d.x / len, 0} : engine::Vector3{};
    const float size = (std::fabs(t) / 3 + Width) * len * SideFactor;
    return {m.x + n.x * size, m.y + n.y * size, m.z};
}

engine::Vector3 CurveMissile::ControlPoint(engine::Vector3 a, engine::Vector3 b, float t) {
    const engine::Vector3 m = a + (b - a) * 0.4f;
    const float k = (FirstHalf ? 7.0f : 3.0f) * (Side ? 1 : -1);
    SideFactor = (t - 0.52f) * k;
    return Swing(m, a, b, t);
}

engine::Vector3 CurveMissileTight::ControlPoint(engine::Vector3 a, engine::Vector3 b, float t) {
    const engine::Vector3 m = a + (b - a) * 0.05f;
    SideFactor = 2 * t * (Side ? 1 : -1);
    return Swing(m, a, b, t);
}

void CurveFlight::FixedUpdate() {
    if (!Moving) return;
    T += Rate * engine::Time::fixedDeltaTime();
    // Clearing FirstHalf makes this run once per flight; otherwise BendFlag would toggle on each
    // later step.
    if (T > 0.5f && FirstHalf) {
        FirstHalf = false;
        BendFlag = !BendFlag;
    }
    if (T > kEnd) die();
    Control = ControlPoint(Start_, Target, T);
    using engine::Mathf::Lerp;
    // The nested interpolation weighs the three points: T = 0.5 takes a quarter of Start_, half of
    // Control and a quarter of Target.
    engine::Vector3 at = Lerp(Lerp(Start_, Control, T), Lerp(Control, Target, T), T);
    at.z = 0;
    engine::Transform& tr = transform();
    tr.SetPosition(at);
    if (std::fabs(Target.y - Start_.y) <= kTurnSpan) {
        if (FaceOnce) {
            FaceOnce = false;
            tr.SetRotation(0);
            tr.Rotate(AngleOf(at, Target) + 90);
        }
        return;
    }
    // With BendFlag true at launch, c1 is -0.3 and c2 is 0; after the flip at half-way they become
    // 0.9 and 0.4, so the turn reverses and grows stronger.
    const float c1 = (BendFlag ? -1.0f : 1.0f) * (FirstHalf ? 0.3f : 0.9f);
    const float c2 = FirstHalf ? 0 : (BendFlag ? -0.4f : 0.4f);
    tr.Rotate((Target.x - at.x) / -28 + Bend * c1 + c2);
}

void CurveFlight::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::IgnoreTag)) return;
    if (o.CompareTag(battle::EnemyTag)) {
        RunQuietly([&] {
            // A name that is no key of any pair leaves hit empty and spawns nothing. The returns
            // leave only the lambda, so the collider is still switched off afterwards.
            for (const CurvePair& p : Pairs()) {
                const std::string_view name = gameObject().name;
                const std::string_view hit = name == p.first ? p.firstHit : (name == p.second ? p.secondHit : "");
                if (hit.empty()) continue;
                if (!pool_) return;
                engine::GameObject* fx = pool_->SpawnFromPool(hit, o.transform().position(), 0);
                if (!fx) return;
                // A reused copy can still carry the component from its last use; a new one brings
                // a new Start, which schedules the next release.
                HullVariant::StripAll<HitEffectAutoHide>(*fx);
                fx->AddComponent<HitEffectAutoHide>();
                return;
            }
        });
        if (auto* own = GetComponent<engine::BoxCollider2D>()) own->SetEnabled(false);
    } else if (o.CompareTag(battle::BoundaryTag)) {
        die();
    }
}

void CurveFlight::die() { Release(gameObject()); }

void HitEffectAutoHide::Start() { Invoke(modules::HuishouMethod, kEffectLife); }

void HitEffectAutoHide::huishou() { Release(gameObject()); }

}  // namespace game
