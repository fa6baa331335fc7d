// huandong, the trail:
//  1. `Start`: onto the `PlayerTag` object; `Move` by name from 0.5 s every 0.04 s, `init` 0.3 s.
//  2. `init`: off while a `TrailOffTag` object exists; else follows the player.
//  3. `Update` reads the player's position; each `Move` goes halfway to the position read at the
//     move before.
#include "game/modules/huandong.h"

#include "game/battle/Texts.h"
#include "game/battle/Volley.h"

namespace game {

namespace {
constexpr float kInitAfter = 0.3f;
constexpr float kFirstMove = 0.5f;
constexpr float kMoveEvery = 0.04f;

engine::GameObject& PlayerObject() {
    engine::GameObject* p = engine::GameObject::FindWithTag(battle::PlayerTag);
    if (!p) throw engine::MissingObject("no player to trail");
    return *p;
}
}  // namespace

void huandong::Start() {
    // Without a player the follower never runs: nothing is scheduled.
    transform().SetPosition(PlayerObject().transform().position());
    InvokeRepeating(modules::MoveMethod, kFirstMove, kMoveEvery);
    Invoke(modules::InitMethod, kInitAfter);
}

void huandong::init() {
    if (engine::GameObject::FindWithTag(modules::TrailOffTag)) {
        Running = false;
        return;
    }
    Running = true;
    Player = &PlayerObject();
    Previous = Current = Player->transform().position();
}

void huandong::Update() {
    if (!Running) return;
    RunQuietly([&] {
        Player = &PlayerObject();
        Current = Player->transform().position();
    });
}

void huandong::Move() {
    if (!Running) return;
    const engine::Vector3 own = transform().position();
    transform().SetPosition({(own.x + Previous.x) / 2, (own.y + Previous.y) / 2, own.z});
    Previous = Current;
}

}  // namespace game
