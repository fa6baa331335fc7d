#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ModuleFixture.h"
#include "engine/anim/Animator.h"
#include "game/modules/WeaponModule.h"

// The eight modules of this set, their pools and the slot their shots' tag names.
struct SlotOf {
    const char* module;
    const char* pool;
    bool secondary;  // FuwuqiShot; else LiaojiShot (wingman)
};
inline std::ostream& operator<<(std::ostream& os, const SlotOf& s) { return os << s.module; }
inline constexpr std::array<SlotOf, 8> kSecondSet{{
    {"hqss5", "hqss5Pool", true},
    {"blsd5", "blsd5Pool", true},
    {"zyzh5", "zyzh5Pool", true},
    {"sljx5", "sljxPool", true},
    {"qwzx5", "qwzx5Pool", false},
    {"xxmc5", "xxmc5Pool", false},
    {"jzrm5", "jzrm5Pool", false},
    {"sszf5", "sszfPool", false},
}};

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
    // Fire on at `level` (copied by the module in the first of the frames) for `frames` frames,
    // then off; the copies of `key` handed out meanwhile.
    std::vector<engine::GameObject*> FireFor(int level, std::string_view key, int frames = 5) {
        Watch w = Mark(*pool);
        gm->LEVEL = level;
        gm->FIRE = true;
        Step(frames);
        gm->FIRE = false;
        return Since(w, key);
    }
    // Over `frames` frames: the frame (counted from the first that brought any) and the turns of
    // each hand-out of `key`.
    struct Arrival {
        int frame;
        std::vector<float> turns;
    };
    std::vector<Arrival> Arrivals(Watch& w, std::string_view key, int frames) {
        std::vector<Arrival> out;
        int first = -1;
        for (int f = 0; f < frames; ++f) {
            Step();
            std::vector<float> turns = Turns(w, key);
            if (turns.empty()) continue;
            if (first < 0) first = f;
            out.push_back({f - first, std::move(turns)});
        }
        return out;
    }
    // The rotations of the copies of `key` handed out since the watch's mark.
    static std::vector<float> Turns(Watch& w, std::string_view key) {
        std::vector<float> out;
        for (engine::GameObject* shot : Since(w, key)) out.push_back(shot->transform().rotation());
        return out;
    }
};
