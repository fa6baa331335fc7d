/*
 * Picks one of the five board lengths by type and turns it into the vertical scale of the mask.
 */
#include "game/planes/zclmB1.h"

#include "engine/core/ErrorCounts.h"
#include "game/battle/InfoManage.h"

namespace game {

namespace {
constexpr float kPad = 0.11f;
constexpr float kScale = 0.7f;
constexpr float kTrim = 0.2f;
}  // namespace

void zclmB1::FixedUpdate() {
    try {
        const InfoManage& info = InfoManage::GetInfo();
        switch (type) {
            case 0: length = info.LaserLen; break;
            case 1: length = info.LaserLen11; break;
            case 2: length = info.LaserLen12; break;
            case 3: length = info.LaserLen21; break;
            case 4: length = info.LaserLen22; break;
            // An unknown type keeps the last length, which is 10 at the start.
            default: break;
        }
        engine::Transform& t = mask->transform();
        // Only y follows the beam: a length of 5 gives (5 + 0.11) * 0.7 - 0.2 = 3.377.
        t.SetLocalScale({t.localScale().x, (length + kPad) * kScale - kTrim, 1});
    } catch (...) {
        // No mask or no board: the beam keeps its look for this step.
        engine::Swallowed();
    }
}

}  // namespace game
