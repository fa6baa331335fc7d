#include "game/battle/TutengChoose.h"

#include <array>

namespace game {

void TutengChoose::ShowTotem(int code) {
    if (code < 1 || code > 3) return;
    std::array badges{&type1, &type2, &type3};
    for (int i = 0; i < 3; ++i)
        (*badges[i])->transform().SetLocalScale(i + 1 == code ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
}

void TutengChoose::ShowTotemPanel(int code) {
    if (code < 1 || code > 3) return;
    std::array panels{&type11, &type22, &type33};
    for (int i = 0; i < 3; ++i) (*panels[i])->SetActive(i + 1 == code);
}

}  // namespace game
