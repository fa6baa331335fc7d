#pragma once

#include <string_view>

#include "game/backend/Texts.h"

// Every text of the menus that is compared, stored, shown or logged, each defined once.
// The battle includes this file for the texts it shares with the menus.
namespace game::menus {

// Stored keys and values live with the other store keys; these are the same texts.
using backend::LastScoreKey;
using backend::OffValue;
using backend::OnValue;
using backend::SoundSettingKey;

using backend::OtherCategory;
using backend::PlaneCategory;
using backend::SecondaryCategory;
using backend::ShieldCategory;
using backend::WeaponCategory;
using backend::WingmanCategory;

// Tags.
inline constexpr std::string_view NavigatorTag = "Navigator";
inline constexpr std::string_view PopupTag = "Popup";
inline constexpr std::string_view CodexTag = "Codex";
inline constexpr std::string_view TransitionTag = "Transition";
inline constexpr std::string_view StaminaTag = "Stamina";

// Animator triggers. The planes end full power with the same trigger the transition plays.
inline constexpr std::string_view MaxLevelEndTrigger = "MaxLevelEnd";
inline constexpr std::string_view TransitionTrigger = TransitionTag;
inline constexpr std::string_view OpenTrigger = "Open";
inline constexpr std::string_view CloseTrigger = "Close";

// Scene names.
inline constexpr std::string_view HomeScene = "home";
inline constexpr std::string_view WarehouseScene = "warehouse";
inline constexpr std::string_view SettlementScene = "settlement";
inline constexpr std::string_view OutScene = "out";
inline constexpr std::string_view EndlessScene = "endless";
inline constexpr std::string_view EndlessSceneName = EndlessScene;

// Object names.
inline constexpr std::string_view ErrorPopupName = "ERROR";
inline constexpr std::string_view MusicObjectName = "Music";

// Groups below the codex object, one per category; a prefix is a path piece.
inline constexpr std::string_view PlanePrefix = "Planes/";
inline constexpr std::string_view ShieldPrefix = "Shields/";
inline constexpr std::string_view SecondaryPrefix = "Secondary/";
inline constexpr std::string_view WingmanPrefix = "Wingmen/";
inline constexpr std::string_view OtherPrefix = "Others/";

// Messages shown to the player.
inline constexpr std::string_view JjqdNotice = "Coming soon.";
inline constexpr std::string_view NoStaminaText = "Not enough stamina.";
inline constexpr std::string_view ForcedExitText =
    "The server ended this session. Please leave and start the game again.";
inline constexpr std::string_view ErrorText = "Something went wrong. Please sign in again.";

// Log lines.
inline constexpr std::string_view SoundSettingLogPrefix = "sound setting: ";
inline constexpr std::string_view SoundSettingAbsentLog = "(none)";
inline constexpr std::string_view NoTransitionLog = "navigation stopped: the scene has no transition object";

}  // namespace game::menus
