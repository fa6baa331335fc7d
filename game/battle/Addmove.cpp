/*
 * Moves a pickup every frame. Update first drifts it one unit a second along its own downward
 * axis, which the heading has rotated, then lets Pull test the distance to the player and either
 * keep the drift on or step the pickup towards the player. Because the drift comes first, a change
 * of the drifting flag shows in the next frame. Wall contacts swap the heading through Turn, which
 * depends on the heading that initAll applied 0.1 seconds after the start.
 */
#include "game/battle/Addmove.h"

#include <array>
#include <cmath>

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
// Pull stages inside the first box: (both distances below, at most this many units a second).
struct Stage {
    float within;
    float speed;
};
// Must stay sorted from the widest box to the narrowest, since Pull stops at the first stage that
// does not fit.
constexpr std::array<Stage, 3> kStages{{{0.6f, 3.5f}, {0.5f, 14}, {0.4f, 42}}};
constexpr float kPullSpeed = 1.75f;
constexpr float kHeadingSplit = -1.7f;
}  // namespace

void Addmove::Start() { Invoke("initAll", 0.1f); }

void Addmove::Update() {
    float dt = engine::Time::deltaTime();
    if (drifting) transform().Translate({0, -dt, 0});
    try {
        Pull();
    } catch (const std::exception&) {
        // No player to pull towards: the pickup keeps drifting.
        engine::Swallowed();
    }
}

void Addmove::Pull() {
    engine::GameObject* player = engine::World::Current().FindWithTag(battle::PlayerTag);
    if (!player) return;
    float dt = engine::Time::deltaTime();
    Vector3 p = player->transform().position();
    Vector3 q = transform().position();
    if (std::fabs(p.x - q.x) >= 0.7f || std::fabs(q.y - p.y) >= 0.8f) {
        drifting = true;
        return;
    }
    drifting = false;
    // Refreshes q after moving, so the next stage tests the new distance. With dt 0.02 and a gap
    // of 0.62 in x, the first step leaves 0.585, the 0.6 stage then leaves 0.515, and the 0.5
    // stage ends the loop.
    auto step = [&](float speed) {
        Vector2 to = engine::Mathf::MoveTowards(Vector3(q.x, q.y, 0), Vector3(p.x, p.y, 0), speed * dt).xy();
        transform().SetPosition({to.x, to.y, 0});
        q = transform().position();
    };
    step(kPullSpeed);
    for (const Stage& s : kStages) {
        if (!(std::fabs(p.x - q.x) < s.within && std::fabs(q.y - p.y) < s.within)) break;
        step(s.speed);
    }
}

void Addmove::initAll() {
    heading = engine::Random::Range(0.0f, 1.0f) > 0.5f ? 45.0f : -45.0f;
    float x = transform().position().x;
    // The random pick above counts only at exactly -1.7; left of it the pickup starts down and to
    // the right, right of it down and to the left.
    if (x < kHeadingSplit) heading = 45;
    else if (x > kHeadingSplit) heading = -45;
    transform().Rotate(heading);
    // The child turns back by the same angle, so the picture stays upright while the root is
    // tilted.
    transform().GetChild(0).Rotate(-heading);
    if (auto* c = GetComponent<engine::CircleCollider2D>()) c->isTrigger = true;
}

void Addmove::Turn(float to) {
    engine::Transform& picture = transform().GetChild(0);
    transform().Rotate(-heading);
    picture.SetRotation(0);
    heading = to;
    transform().Rotate(heading);
    // Rotating the root carries the child along, so the picture is set upright again last.
    picture.SetRotation(0);
}

void Addmove::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    struct Bounce {
        std::string_view wall;
        float from1, to1, from2, to2;
    };
    static constexpr std::array<Bounce, 4> kBounces{{
        {battle::RightWallTag, 45, -45, 135, -135},
        {battle::LeftWallTag, -45, 45, -135, 135},
        {battle::TopWallTag, 135, 45, -135, -45},
        {battle::BottomWallTag, 45, 135, -45, -135},
    }};
    for (const Bounce& b : kBounces) {
        if (!o.CompareTag(b.wall)) continue;
        // Exact comparison works because headings are assigned from these same literals. A heading
        // of 0, before initAll has run, matches no row and does not turn.
        if (heading == b.from1) Turn(b.to1);
        else if (heading == b.from2) Turn(b.to2);
        return;
    }
}

}  // namespace game
