#pragma once

namespace game {

// The player's stored sound switch as the battle reads it.
enum class SoundSetting { Off, On, Other };

// Reads the switch from the encrypted store; an absent value is off.
SoundSetting ReadSoundSetting();

}  // namespace game
