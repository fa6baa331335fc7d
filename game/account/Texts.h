#pragma once

#include <string_view>

#include "game/backend/Texts.h"
#include "game/menus/Texts.h"

// Every text of the start screen, the login and the account screens that is compared, stored,
// shown, sent or logged, each defined once.
namespace game::account {

using namespace backend;
using menus::HomeScene;
using menus::MaxLevelEndTrigger;
using menus::NetworkErrorText;
using menus::OpenTrigger;
using menus::OutScene;
using menus::PopupTag;
using menus::SettlementScene;
using menus::TransitionTag;
using menus::TransitionTrigger;

// The object carrying the start screen's BaseHttp; the identity reply finds it by this name.
inline constexpr std::string_view StartScreenObjectName = "StartScreen";

// Messages shown to the player.
inline constexpr std::string_view PrivacyRequiredText = "Please read and accept the privacy policy first.";
inline constexpr std::string_view SignInFirstText = "Please sign in first.";
inline constexpr std::string_view IdentityCodeText = "The server did not accept this account.";
inline constexpr std::string_view IdentityFailedText = "Signing in failed. Please try again.";
inline constexpr std::string_view ServerProblemText = "The server has a problem. Please try again later.";
inline constexpr std::string_view UpdateRequiredText = "A new version is out. Please update the game.";
// The privacy page's text in the message popup goes between these.
inline constexpr std::string_view PolicyPrintOpen = "<size=18>";
inline constexpr std::string_view PolicyPrintClose = "</size>";
// Captions of the account label after a login through the account service.
inline constexpr std::string_view InfoCaptionId = "ID: ";
inline constexpr std::string_view InfoCaptionA = "\nName: ";
inline constexpr std::string_view InfoCaptionB = "\nProfile: ";

// The account service's error that makes the device forget its account.
inline constexpr int ServiceErrorForget = 80002;

// Settings of the account service; passed to it, not interpreted here.
inline constexpr std::string_view AccountClientIdSetting = "accountClientId";
inline constexpr std::string_view AccountClientTokenSetting = "accountClientToken";
// Where the account service lives; the backend's base address when not set.
inline constexpr std::string_view AccountServiceSetting = "accountServiceAddress";
inline constexpr int AccountServiceRegion = 0;

// The host application's bridge names (shared with the host).
inline constexpr std::string_view HostActivityClass = "com.lanewing.player.GameActivity";
inline constexpr std::string_view HostActivityField = "currentActivity";
inline constexpr std::string_view NativeLoginMethod = "NativeLogin";
inline constexpr std::string_view ShowCallbackMethod = "ShowCallback";

// Log lines; none carries an account value, a key or a decoded reply.
inline constexpr std::string_view ServiceLoginLog = "login: signing in through the account service";
inline constexpr std::string_view ServiceLoginOkLog = "login: the account service signed the player in";
inline constexpr std::string_view AccountStoredLog = "login: account stored";
inline constexpr std::string_view ServiceErrorLogPrefix = "login: account service error ";
inline constexpr std::string_view ServiceRecordLogPrefix = "login: the account service's record is not usable: ";
inline constexpr std::string_view ForgetAccountLog =
    "login: the account service no longer knows this account; forgotten";
inline constexpr std::string_view PrivacyPageLog = "privacy: opening the policy page";
inline constexpr std::string_view AccountScreenLoginLog = "account screen: logging in";
inline constexpr std::string_view AccountScreenNetworkLog = "account screen: network error";
inline constexpr std::string_view AccountScreenEnterLog = "account screen: entering the home scene";
inline constexpr std::string_view AccountScreenSaveLogPrefix = "account screen: save ";

// The account screen's plain-store keys and values.
inline constexpr std::string_view AccountScreenVersionKey = "ScreenVersion";
inline constexpr std::string_view AccountScreenNameKey = "ScreenName";
inline constexpr std::string_view AccountScreenLoggedInKey = "ScreenLoggedIn";
inline constexpr std::string_view AccountScreenTimeKey = "ScreenTime";
inline constexpr std::string_view AccountScreenStateKey = "ScreenState";
inline constexpr std::string_view AccountScreenStepKey = "ScreenStep";
inline constexpr std::string_view AccountScreenStaleKey = "ScreenStale";
inline constexpr std::string_view AccountScreenEnterKey = "ScreenEnter";
// An older installation kept the password here; it is deleted on sight and never written.
inline constexpr std::string_view AccountScreenPasswordKey = "ScreenPassword";
inline constexpr std::string_view AccountScreenBase = "http://127.0.0.1:8080";
inline constexpr std::string_view NoSaveMarker = "NoSave";
inline constexpr std::string_view InitialSave = "";
inline constexpr std::string_view InitialVersionText = "";
inline constexpr std::string_view DeviceIdDefault = "0";
inline constexpr std::string_view AccountScreenPanelName = "Panel";
inline constexpr std::string_view PanelOpenTrigger = "Open";
inline constexpr std::string_view PanelCloseTrigger = "Close";
inline constexpr std::string_view SuccessTrigger = "Success";
inline constexpr std::string_view FailureTrigger = "Failure";
// The level of the default save's parts (the item catalogue's starter loadout).
inline constexpr std::string_view DefaultLoadoutLevel = "1";

// The account screen's messages.
inline constexpr std::string_view LoggingInText = "Signing in...";
inline constexpr std::string_view SendingText = "Sending...";
inline constexpr std::string_view MissingInputText = "Please enter your name and password.";
inline constexpr std::string_view LoggedOutText = "Please sign in.";
inline constexpr std::string_view AccountUnknownText = "No such account.";
inline constexpr std::string_view WrongPasswordText = "Wrong password.";
inline constexpr std::string_view AccountLockedText = "This account is locked.";
inline constexpr std::string_view BadLoginText = "The server did not understand the request.";
inline constexpr std::string_view SuccessText = "Signed in.";
inline constexpr std::string_view UpdateText = "Please update the game.";
inline constexpr std::string_view UpdateAgainText = "This version is out of date. Please update.";
inline constexpr std::string_view RetryText = "Checking the version, please try again.";
inline constexpr std::string_view TimeoutText = "The server took too long. Please try again.";
inline constexpr std::string_view ScreenNetworkText = NetworkErrorText;

}  // namespace game::account
