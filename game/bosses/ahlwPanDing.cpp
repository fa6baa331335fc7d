// Its place in the boss's chain: the timelines at the head of damowang.cpp and ahlwControl.cpp.
#include "game/bosses/ahlwPanDing.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr int kMarkers = 6;
}

void ahlwPanDing::AddMark() {
    position = std::min(position + 1, kMarkers - 1);
    if (position < transform().childCount()) transform().GetChild(position).gameObject().SetActive(true);
}

void ahlwPanDing::ClearMarks() {
    for (int i = 0; i < kMarkers && i < transform().childCount(); ++i)
        transform().GetChild(i).gameObject().SetActive(false);
    position = -1;
}

}  // namespace game
