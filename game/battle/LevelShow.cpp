/*
 * Polls the level from GameManager every half second and redraws the pips and the two frames by
 * changing their scale, so the objects themselves stay active.
 */
#include "game/battle/LevelShow.h"

#include <array>

#include "game/battle/GameManager.h"

namespace game {

namespace {
constexpr engine::Vector3 kShown{1, 1, 1};
// Zero width on x alone is enough to make an object vanish.
constexpr engine::Vector3 kHidden{0, 1, 1};
constexpr engine::Vector3 kFrame{1.4f, 1.4f, 1};
}  // namespace

void LevelShow::Start() {
    for (auto* pip : {&level1, &level2, &level3, &level4, &level5}) (*pip)->transform().SetLocalScale(kShown);
    allBase->transform().SetLocalScale(kFrame);
    allMax->transform().SetLocalScale(kHidden);
    InvokeRepeating("LevelChange", 1, 0.5f);
}

void LevelShow::LevelChange() {
    int level = GameManager::GetInstance().LEVEL;
    // Outside 1 to 5 the last display stays as it was.
    if (level < 1 || level > 5) return;
    std::array pips{&level1, &level2, &level3, &level4, &level5};
    // Level 3 shows indexes 0 to 2 and hides 3 and 4.
    for (std::size_t i = 0; i < pips.size(); ++i)
        (*pips[i])->transform().SetLocalScale(int(i) < level ? kShown : kHidden);
    allBase->transform().SetLocalScale(level == 5 ? kHidden : kFrame);
    allMax->transform().SetLocalScale(level == 5 ? kFrame : kHidden);
}

}  // namespace game
