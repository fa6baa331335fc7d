/*
 * Maps the stored sound text to the three-way setting by exact comparison.
 */
#include "game/battle/SoundSetting.h"

#include "engine/store/DeviceStores.h"
#include "game/battle/Texts.h"

namespace game {

SoundSetting ReadSoundSetting() {
    auto stored = engine::DeviceStores::Get().secure().Find(battle::SoundSettingKey);
    // The missing case is tested first because *stored needs a value.
    if (!stored || *stored == battle::OffValue) return SoundSetting::Off;
    if (*stored == battle::OnValue) return SoundSetting::On;
    return SoundSetting::Other;
}

}  // namespace game
