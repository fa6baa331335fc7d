/*
 * Flies a bullet along its own down axis and turns it at the walls. A delayed initAll picks the
 * first diagonal from the spawn side; after that each wall contact draws against BounceChance and
 * looks up the new heading. Heading has to match the rotation applied to the transform, because
 * Turn undoes it before applying the next one.
 */
#include "game/bosses/BossBouncingBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/bosses/BossBullet.h"
#include "game/bosses/Texts.h"
#include "game/enemies/PatternEnemy.h"
#include "game/enemies/Texts.h"

namespace game {

namespace {
constexpr float kInitDelay = 0.01f;
constexpr float kSpeed = 3;
constexpr float kLeftStart = -1.7f;
constexpr float kChanceLost = 0.2f;
}  // namespace

void BossBouncingBullet::Start() { Invoke(enemies::InitAllMethod, kInitDelay); }

void BossBouncingBullet::initAll() {
    // A bullet starting far left heads down and right at 45, the others down and left at -45.
    Heading = transform().position().x < kLeftStart ? 45 : -45;
    transform().Rotate(Heading);
    if (transform().childCount() > 0) transform().GetChild(0).Rotate(-Heading);
    boss_bullet::MakeBoxTrigger(*this);
}

float BossBouncingBullet::AngleTo(engine::Vector3 a, engine::Vector3 b) { return PatternEnemy::AngleTo(a, b); }

void BossBouncingBullet::FixedUpdate() {
    if (Flying) boss_bullet::MoveDown(transform(), kSpeed * engine::Time::deltaTime());
}

void BossBouncingBullet::Turn(float heading) {
    // Going from 45 to -45 turns back 45 and then another 45, a net -90.
    transform().Rotate(-Heading);
    Heading = heading;
    transform().Rotate(Heading);
    // The picture stays upright in the world, whatever the heading.
    if (transform().childCount() > 0) transform().GetChild(0).SetRotation(0);
}

void BossBouncingBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (boss_bullet::EndsOn(o)) {
        die();
        return;
    }
    struct Bounce {
        std::string_view wall;
        float from, to;
    };
    // Each row flips one axis: at the right wall, 45 (down and right) becomes -45 (down and left).
    // A heading that already leaves the wall has no row, so a repeated contact does not send the
    // bullet back into it.
    static constexpr Bounce kBounces[] = {
        {battle::RightWallTag, 45, -45},  {battle::RightWallTag, 135, -135},  {battle::LeftWallTag, -45, 45},
        {battle::LeftWallTag, -135, 135}, {battle::TopWallTag, 135, 45},      {battle::TopWallTag, -135, -45},
        {battle::BottomWallTag, 45, 135}, {battle::BottomWallTag, -45, -135},
    };
    bool wall = o.CompareTag(battle::RightWallTag) || o.CompareTag(battle::LeftWallTag) ||
                o.CompareTag(battle::TopWallTag) || o.CompareTag(battle::BottomWallTag);
    if (!wall) return;
    float r = engine::Random::Range(0.0f, 1.0f);
    if (r >= BounceChance) {
        die();
        return;
    }
    // The chance falls from 1 to 0.8, 0.6 and so on, reaching about 0 after five wall contacts,
    // whether or not a row matched.
    BounceChance -= kChanceLost;
    // Comparing floats exactly works because initAll and Turn store the same constants the table
    // holds.
    for (const Bounce& b : kBounces)
        if (o.CompareTag(b.wall) && Heading == b.from) {
            Turn(b.to);
            return;
        }
}

}  // namespace game
