/*
 * Declares the trigger-driven part of a pickup: contact with another collider comes in through
 * OnTriggerEnter2D, and the remaining steps are plain methods without arguments that can also be
 * reached by name.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/BattlePools.h"

namespace game {

// A pickup's effect when it touches the player; a fresh one is put on at every drop.
class ADDControl : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void add();
    void smhf();
    void lzhd();
    void TakeTuchu();
    void initAll();
    void die();

    static void Reflect(engine::Reflection<ADDControl>& r) {
        // A bound string has to stay equal to the name a caller passes, as in Invoke("initAll",
        // ...) in Addmove; renaming only the method leaves the string valid.
        r.method("add", &ADDControl::add)
            .method("smhf", &ADDControl::smhf)
            .method("lzhd", &ADDControl::lzhd)
            .method("TakeTuchu", &ADDControl::TakeTuchu)
            .method("initAll", &ADDControl::initAll)
            .method("die", &ADDControl::die)
            .needs<engine::CircleCollider2D>()
            .needs<engine::Rigidbody2D>();
    }

private:
    void SpawnEffect(std::string_view key, float above);

    engine::ObjectRef<buffPool> pool_;
};

}  // namespace game
