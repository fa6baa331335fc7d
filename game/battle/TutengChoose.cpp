/*
 * Shows the totem of a code and hides the other two in the same pass.
 */
#include "game/battle/TutengChoose.h"

#include <array>

namespace game {

void TutengChoose::ShowTotem(int code) {
    // Codes 0 and 4, for example, leave the current badge in place.
    if (code < 1 || code > 3) return;
    std::array badges{&type1, &type2, &type3};
    for (std::size_t i = 0; i < badges.size(); ++i)
        (*badges[i])
            ->transform()
            .SetLocalScale(int(i) + 1 == code ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
}

void TutengChoose::ShowTotemPanel(int code) {
    if (code < 1 || code > 3) return;
    // Index 0 answers code 1, so code 2 activates type22 alone.
    std::array panels{&type11, &type22, &type33};
    for (std::size_t i = 0; i < panels.size(); ++i) (*panels[i])->SetActive(int(i) + 1 == code);
}

}  // namespace game
