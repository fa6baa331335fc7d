#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ModuleFixture.h"
#include "engine/anim/Animator.h"
#include "game/modules/WeaponModule.h"

// A weapon module from its part template over its pool, in the modules' test battle.
struct WeaponTest : ModuleTest {
    game::KeyedPool* pool = nullptr;

    // The pool template, then the part at the player's place; one frame starts both.
    template <class M>
    M& Equip(std::string_view part, std::string_view poolTemplate, engine::Vector3 at = {0, -3, 0}) {
        pool = &MakePool(poolTemplate);
        M& m = *Make(part, at).GetComponent<M>();
        Step();
        return m;
    }
    static bool InState(const engine::GameObject& go, const char* state) {
        return go.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(state);
    }
    // The rotations of the copies of `key` handed out since the watch's mark.
    static std::vector<float> Turns(Watch& w, std::string_view key) {
        std::vector<float> out;
        for (engine::GameObject* shot : Since(w, key)) out.push_back(shot->transform().rotation());
        return out;
    }
};
