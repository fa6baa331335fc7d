#include "game/battle/RandomBg.h"

#include <array>

#include "engine/core/Random.h"

namespace game {

void RandomBg::Start() {
    std::array all{&bg1, &bg2, &bg3, &bg4, &bg5, &bg6};
    for (auto* bg : all) (*bg)->SetActive(false);
    float r = engine::Random::Range(0.0f, 1.0f);
    // Lower bounds of the draw, from bg1 down to bg6; exactly 0 shows none.
    constexpr std::array<float, 6> above{0.9f, 0.8f, 0.7f, 0.5f, 0.25f, 0};
    for (std::size_t i = 0; i < above.size(); ++i) {
        if (r > above[i]) {
            (*all[i])->SetActive(true);
            return;
        }
    }
}

}  // namespace game
