#pragma once

#include <string_view>
#include <utility>

#include "game/backend/Texts.h"

// Every text of the menus that is compared, stored, shown or logged, each defined once.
// The battle includes this file for the texts it shares with the menus.
namespace game::menus {

// Stored keys and values live with the other store keys; these are the same texts.
using backend::LastScoreKey;
using backend::LoadoutCacheKey;
using backend::OffValue;
using backend::OnValue;
using backend::SoundSettingKey;
using backend::UnsentScoresKey;

using backend::AnnouncementCacheKey;
using backend::AnnouncementShownKey;
using backend::NotShownValue;
using backend::ShownValue;

using backend::ReplyErrorLogPrefix;
using backend::RequestNotSentLog;

using backend::ClaimOp;
using backend::EquipAction;
using backend::GoldPrice;
using backend::JinghePrice;
using backend::ListOp;
using backend::OtherKind;
using backend::PlaneKind;
using backend::QueryAction;
using backend::SecondaryKind;
using backend::ShengjinPrice;
using backend::ShieldKind;
using backend::UpgradeAction;
using backend::WingmanKind;
using backend::ZuanshiPrice;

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
// The popup animator's state while a popup is open.
inline constexpr std::string_view PopupShownState = "Shown";

// Scene names.
inline constexpr std::string_view HomeScene = "home";
inline constexpr std::string_view WarehouseScene = "warehouse";
inline constexpr std::string_view SettlementScene = "settlement";
inline constexpr std::string_view OutScene = "out";
inline constexpr std::string_view EndlessScene = "endless";
inline constexpr std::string_view EndlessSceneName = EndlessScene;
// Reached by their scene links only: no navigator operation leads to them.
inline constexpr std::string_view CodexScene = "codex";
inline constexpr std::string_view BattleScene = "battle";

// The scenes as the player reads their names.
inline constexpr std::pair<std::string_view, std::string_view> SceneTitles[] = {{OutScene, "Start"},
                                                                                {HomeScene, "Home"},
                                                                                {WarehouseScene, "Warehouse"},
                                                                                {SettlementScene, "Settlement"},
                                                                                {EndlessScene, "Endless battle"},
                                                                                {CodexScene, "Codex"},
                                                                                {BattleScene, "Stage battle"}};

// Object names.
inline constexpr std::string_view ErrorPopupName = "ERROR";
inline constexpr std::string_view MusicObjectName = "Music";
inline constexpr std::string_view HomeScreenName = "HomeScreen";
inline constexpr std::string_view HomeTextName = "HomeText";
inline constexpr std::string_view HomeTotemBadgeName = "HomeTotemBadge";
// The three balances an upgrade reply sets: gold, diamonds, crystal cores.
inline constexpr std::string_view BalanceLabelA = "GoldBalance";
inline constexpr std::string_view BalanceLabelB = "ZuanshiBalance";
inline constexpr std::string_view BalanceLabelC = "JingheBalance";

// The data file AscLoTect reads, inside the game's data folder: FilePathA then FilePathB.
inline constexpr std::string_view FilePathA = "menus/";
inline constexpr std::string_view FilePathB = "ui-motion.txt";

// The score shown while none is stored, and the three further settlement rewards.
inline constexpr std::string_view LastScoreDefault = "0";

// Groups below the codex object, one per category; a prefix is a path piece.
inline constexpr std::string_view PlanePrefix = "Planes/";
inline constexpr std::string_view ShieldPrefix = "Shields/";
inline constexpr std::string_view SecondaryPrefix = "Secondary/";
inline constexpr std::string_view WingmanPrefix = "Wingmen/";
inline constexpr std::string_view OtherPrefix = "Others/";

// What the screens call an item's kind and show of its ratings and tier.
inline constexpr std::string_view PlaneKindText = "Plane";
inline constexpr std::string_view ShieldKindText = "Shield part";
inline constexpr std::string_view SecondaryKindText = "Secondary weapon";
inline constexpr std::string_view WingmanKindText = "Wingman";
inline constexpr std::string_view CurrencyKindText = "Currency";
inline constexpr std::string_view TierCaption = "Tier ";
inline constexpr std::string_view AttackCaption = "Attack ";
inline constexpr std::string_view DefenceCaption = "Defence ";
inline constexpr std::string_view RatingOutOf = " / 5";
// Where an item can be had, as the codex says it.
inline constexpr std::string_view FromCaption = "From: ";
inline constexpr std::string_view FromStarterText = "every new pilot";
inline constexpr std::string_view FromShopText = "the shop";
inline constexpr std::string_view FromAchievementText = "achievements";
inline constexpr std::string_view FromGiftText = "gift codes";
inline constexpr std::string_view FromNowhereText = "not on offer yet";
inline constexpr std::string_view FromSeparator = ", ";

// An equipment card's cover until its reply, and when none came.
inline constexpr std::string_view WaitingText = "Waiting for the server...";
inline constexpr std::string_view NoReplyText = "No reply from the server";

// Messages shown to the player.
inline constexpr std::string_view JjqdNotice = "Coming soon.";
inline constexpr std::string_view LeaveQuestionText = "Leave the game?\nPress Escape again to leave, OK to stay.";
inline constexpr std::string_view NoStaminaText = "Not enough stamina.";
inline constexpr std::string_view ForcedExitText =
    "The server ended this session. Please leave and start the game again.";
inline constexpr std::string_view ErrorText = "Something went wrong. Please sign in again.";
// What is wrong with the device when the game cannot use its storage there.
inline constexpr std::string_view DeviceFullText =
    "This device is out of storage space, so the game cannot save. Free some space, then try again.";
inline constexpr std::string_view DeviceReadOnlyText =
    "The game cannot save: its storage on this device is read-only. Allow it to write there, then try again.";
inline constexpr std::string_view DeviceFailingText =
    "The game could not use its storage on this device. Check the device's storage, then try again.";
inline constexpr std::string_view NotOwnedText = "You do not own this part yet.";
inline constexpr std::string_view NotOwnedUpgradeText = "Own this part before upgrading it.";
inline constexpr std::string_view UpgradeText1 = "Upgrade done!";
inline constexpr std::string_view UpgradeText2 = "You do not own this part.";
inline constexpr std::string_view UpgradeText3 = "Not enough currency for this upgrade.";
inline constexpr std::string_view UpgradeTextOther = "This part cannot be upgraded further.";
// A request that got no reply from the backend, wherever it was sent.
inline constexpr std::string_view NetworkErrorText = "No connection to the server. Please try again.";
inline constexpr std::string_view RequestFailedText = NetworkErrorText;
inline constexpr std::string_view BuyText1 = "Purchase done!";
inline constexpr std::string_view BuyTextB = "Not enough currency for this offer.";
inline constexpr std::string_view BuyTextE = "You own this part already.";
inline constexpr std::string_view ClaimText1 = "Reward claimed!";
inline constexpr std::string_view ClaimTextB = "Reward claimed; your balances are updated.";
inline constexpr std::string_view ClaimTextC = "You have claimed this reward already.";
inline constexpr std::string_view ClaimTextD = "This achievement is not reached yet.";
inline constexpr std::string_view GiftEmptyText = "Please enter a gift code.";
inline constexpr std::string_view GiftLengthText = "A gift code has 6 to 8 characters.";
inline constexpr std::string_view GiftInvalidText = "This gift code is not valid.";
inline constexpr std::string_view AnnouncementPlaceholder = "-";
// The settlement's reward while the backend has not yet confirmed it, and when it did not.
inline constexpr std::string_view RewardPendingText = "...";
inline constexpr std::string_view RewardNotCreditedText = "not credited";
inline constexpr std::string_view RewardFailedText =
    "The reward could not be credited. It is kept and sent with your next settlement.";
// Before the gold of battles whose reward is credited now, after their settlement failed.
inline constexpr std::string_view EarlierRewardText = "Credited from earlier battles too: ";
inline constexpr std::string_view EarlierRewardUnit = " gold";

// Log lines.
inline constexpr std::string_view SoundSettingLogPrefix = "sound setting: ";
inline constexpr std::string_view SoundSettingAbsentLog = "(none)";
inline constexpr std::string_view UpgradeResultLog = "upgrade result: ";
inline constexpr std::string_view EquipmentReplyErrorLog = "equipment reply could not be read";
inline constexpr std::string_view NextKeyKeptLog = "reply: kept the session key: ";
inline constexpr std::string_view SettlementAmountLog = "settlement amount: ";
inline constexpr std::string_view SettlementErrorLog = "settlement reply could not be read";
inline constexpr std::string_view TotemMissingLog = "totem badge missing: ";
inline constexpr std::string_view CodexPlaneLog = "codex hides plane ";
inline constexpr std::string_view CodexShieldLog = "codex hides shield part ";
inline constexpr std::string_view CodexSecondaryLog = "codex hides secondary weapon ";
inline constexpr std::string_view CodexWingmanLog = "codex hides wingman ";
inline constexpr std::string_view CodexOtherLog = "codex hides other item ";
inline constexpr std::string_view ShopListLog = "shop: asking for the offers";
inline constexpr std::string_view ShopFilledLog = "shop: offers shown";
inline constexpr std::string_view OfferReplyErrorLog = "shop or achievement reply could not be read";
inline constexpr std::string_view GiftCodeLengthLog = "gift code length: ";
inline constexpr std::string_view GiftItemLog = "gift item: ";
inline constexpr std::string_view GiftKindLog = "gift kind: ";
inline constexpr std::string_view GiftReplyErrorLog = "gift reply could not be read";
inline constexpr std::string_view AnnouncementReplyErrorLog = "announcements could not be read";
inline constexpr std::string_view AssetFileLog = "reading data file: ";
inline constexpr std::string_view AssetFileMissingLog = "data file missing: ";
inline constexpr std::string_view NoTransitionLog = "navigation stopped: the scene has no transition object";

}  // namespace game::menus
