// One boss attack through here, start to end: the timeline at the head of game/bosses/fuying.cpp.
#include "game/battle/KeyedPool.h"

#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "game/battle/Texts.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr std::size_t kCopyNameRoom = 32;
constexpr Vector3 kParked{-5, -5, 0};
constexpr float kReturnTurn = 15;
}  // namespace

void KeyedPool::Start() { MakeCopies(); }

void KeyedPool::MakeCopies() {
    if (made_) return;
    made_ = true;
    queues.clear();
    for (const Pool& entry : pools) {
        Queue q;
        for (int i = 0; i < entry.size; ++i) {
            GameObject& copy = engine::Instantiate(entry.prefab);
            if (settings_.lastSiblingOnMake) copy.transform().SetAsLastSibling();
            if (settings_.deactivateBeforeNaming) copy.SetActive(false);
            switch (settings_.naming) {
                case PoolNaming::Key: copy.name = entry.tag; break;
                case PoolNaming::OwnTag: copy.name = copy.tag; break;
                case PoolNaming::TemplateName: break;
            }
            // Game code may rename a copy as it hands it out (a fan shot goes by the straight
            // shot's name): the room is made here, so no spawn allocates.
            copy.name.reserve(kCopyNameRoom);
            copy.SetActive(false);
            q.copies.emplace_back(copy);
        }
        queues[entry.tag] = std::move(q);
    }
}

GameObject* KeyedPool::SpawnFromPool(std::string_view key, Vector3 position, float rotation) {
    if (!made_) {
        engine::World::Current().log().Write(std::string(battle::PoolNotStartedLog) + std::string(key));
        return nullptr;
    }
    auto it = queues.find(key);
    if (it == queues.end() || it->second.copies.empty()) {
        if (settings_.logUnknownKey)
            engine::World::Current().log().Write(std::string(battle::UnknownKeyLogStart) + std::string(key) +
                                                 std::string(battle::UnknownKeyLogEnd));
        return nullptr;
    }
    Queue& q = it->second;
    GameObject& copy = *q.copies[q.front];  // throws MissingObject if someone destroyed it
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
    copy.SetActive(true);
    if (settings_.lastSiblingOnSpawn) copy.transform().SetAsLastSibling();
    q.front = (q.front + 1) % q.copies.size();
    if (settings_.unrotateAfterSpawn) copy.transform().SetRotation(0);
    return &copy;
}

void KeyedPool::ReturnToPool(GameObject& object, std::string_view /*key*/) {
    engine::Transform& t = object.transform();
    if (settings_.parkOnReturn) t.SetPosition(kParked);
    if (settings_.turnOnReturn) {
        t.SetRotation(0);
        t.Rotate(kReturnTurn);
    }
    if (settings_.lastSiblingOnReturn) t.SetAsLastSibling();
    object.SetActive(false);
}

}  // namespace game
