#include "game/modules/sszf5B1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/battle/GameManager.h"
#include "game/battle/Volley.h"
#include "game/modules/ModulePools.h"
#include "game/modules/Texts.h"

namespace game {

// Taken when the behaviour is added, so a contact before it starts still finds the pool.
void sszf5B1::Awake() { pool_ = sszfPool::Instance(); }

void sszf5B1::Start() { MakeTriggerBody(); }

void sszf5B1::FixedUpdate() { Advance(GameManager::GetInstance().MAX ? kMaxSpeed : kSpeed); }

void sszf5B1::OnEnemy(engine::Collider2D&) {
    RunQuietly([&] {
        const auto key = GameManager::GetInstance().MAX ? modules::SszfMaxHitKey : modules::SszfHitKey;
        TakeFrom(pool_.get(), key, transform().position()).transform().Rotate(engine::Random::Range(0.0f, 90.0f));
    });
}

}  // namespace game
