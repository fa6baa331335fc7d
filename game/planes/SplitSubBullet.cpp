#include "game/planes/SplitSubBullet.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/planes/CaijueHitEffect.h"
#include "game/planes/PlanePools.h"
#include "game/planes/ShotBody.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
constexpr CaijueHitRule kHitRule{.chanceThreshold = 0.9f, .plainRise = 0.2f};
}  // namespace

// The pool is read when the shot is added: a shot spawned inside an enemy meets it before Start.
void SplitSubBullet::Awake() { pool_ = caijuePool::Instance(); }

void SplitSubBullet::Start() {
    stepCount = 0;
    MakeTriggerShot(*this, "sub-shot");
    initAll();
}

void SplitSubBullet::initAll() {
    engine::TextMesh* label = &engine::Require<engine::TextMesh>(gameObject(), "sub-shot");
    // Right labels take the default factors negated, doubled or tripled and turn clockwise by as
    // many steps; left labels mirror them; the centre label zeroes them.
    struct Drift {
        std::string_view label;
        float multiple;
        float side;  // -1 right, +1 left
    };
    static constexpr std::array<Drift, 7> kDrifts{{
        {planes::RightLabel1, 1, -1},
        {planes::RightLabel2, 2, -1},
        {planes::RightLabel3, 3, -1},
        {planes::LeftLabel1, 1, 1},
        {planes::LeftLabel2, 2, 1},
        {planes::LeftLabel3, 3, 1},
        {planes::CentreLabel, 0, 1},
    }};
    for (const Drift& d : kDrifts) {
        if (label->text != d.label) continue;
        sideFactor = d.side * kSideFactor * d.multiple;
        sinkFactor = kSinkFactor * d.multiple;
        transform().Rotate(-d.side * turnStep * d.multiple);
        return;
    }
    // Any other label: the default drift, no turn.
}

void SplitSubBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    ++stepCount;
    if (stepCount <= kDriftSteps)
        transform().Translate({-kDriftScale * sideFactor * dt, -kDriftScale * sinkFactor * dt, 0}, engine::Space::Self);
    else transform().Translate({0, kSpeed * dt, 0}, engine::Space::Self);
}

void SplitSubBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::EnemyTag)) Hit(other);
    else if (o.CompareTag(battle::BoundaryTag)) HuiShou();
}

void SplitSubBullet::Hit(engine::Collider2D& other) {
    try {
        CaijueHitEffect(*pool_, other.gameObject(), transform(), kHitRule);
    } catch (...) {
        // Without its effect the sub-shot is still released.
        engine::Swallowed();
    }
    HuiShou();
}

void SplitSubBullet::HuiShou() { gameObject().SetActive(false); }

}  // namespace game
