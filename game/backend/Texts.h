#pragma once

#include <cstddef>
#include <string_view>

// Every text of the account and backend code that is compared, stored, sent or logged.
// The protocol texts are shared with the backend (server/), so they live here once.
namespace game::backend {

// Keys of the encrypted store. Their texts must never change: stored values are found by them.
inline constexpr std::string_view AccountIdKey = "AccountId";
inline constexpr std::string_view AccountNameKey = "AccountName";
inline constexpr std::string_view AccountExtraKey = "AccountExtra";
inline constexpr std::string_view SessionKeyKey = "SessionKey";
inline constexpr std::string_view ServerBaseKey = "ServerBase";
inline constexpr std::string_view LoadoutCacheKey = "LoadoutCache";
// Also sent as the operation name of the announcement request.
inline constexpr std::string_view AnnouncementCacheKey = "Announcements";
inline constexpr std::string_view AnnouncementShownKey = "AnnouncementsShown";
inline constexpr std::string_view PrivacyAgreedKey = "PrivacyAgreed";
inline constexpr std::string_view LastScoreKey = "LastScore";
// Scores whose settlement the backend never confirmed, oldest first, as whole numbers joined by
// ','; the next settlement sends them after its own.
inline constexpr std::string_view UnsentScoresKey = "UnsentScores";
inline constexpr std::string_view SoundSettingKey = "SoundSetting";

// Defaults read back for absent keys; each fails the check that needs a real value.
inline constexpr std::string_view NotLoggedIn = "NotLoggedIn";
inline constexpr std::string_view AccountNameDefault = "NoName";
inline constexpr std::string_view AccountExtraDefault = "NoExtra";
// Not Base64, so it never decrypts and no request can be built from it.
inline constexpr std::string_view SessionDefault = "NoSession";
inline constexpr std::string_view EmptyText = "";
inline constexpr std::string_view NoLoadout = "NoLoadout";
inline constexpr std::string_view LoadoutCacheDefault = NoLoadout;

// Stored flag values.
inline constexpr std::string_view OnValue = "on";
inline constexpr std::string_view OffValue = "off";
inline constexpr std::string_view NotShownValue = "NotShown";
inline constexpr std::string_view ShownValue = "Shown";
inline constexpr std::string_view AgreedValue = PrivacyAgreedKey;

// Part categories of a loadout record.
inline constexpr std::string_view PlaneCategory = "plane";
inline constexpr std::string_view ShieldCategory = "hudun";
inline constexpr std::string_view SecondaryCategory = "fuwuqi";
inline constexpr std::string_view WeaponCategory = SecondaryCategory;
inline constexpr std::string_view WingmanCategory = "liaoji";
inline constexpr std::string_view OtherCategory = "other";

// Item kind words of the shop, achievement and gift replies.
inline constexpr std::string_view PlaneKind = "Plane";
inline constexpr std::string_view ShieldKind = "Hudun";
inline constexpr std::string_view SecondaryKind = "Fuwuqi";
inline constexpr std::string_view WingmanKind = "Liaoji";
inline constexpr std::string_view OtherKind = "Other";

// Price types of a shop offer.
inline constexpr std::string_view GoldPrice = "gold";
inline constexpr std::string_view JinghePrice = "jinghe";
inline constexpr std::string_view ZuanshiPrice = "zuanshi";
inline constexpr std::string_view ShengjinPrice = "shengjin";

// Log lines. They carry the base address and fixed pieces only, never a value.
inline constexpr std::string_view RequestLogPrefix = "backend request: ";
inline constexpr std::string_view NetworkErrorLogPrefix = "backend network error: ";
inline constexpr std::string_view RequestErrorLogPrefix = NetworkErrorLogPrefix;
// A reply that came but could not be used (it does not decode, or lacks a field).
inline constexpr std::string_view ReplyErrorLogPrefix = "backend reply not usable: ";
// A request that could not be built (no usable session key, no settings): nothing was sent.
inline constexpr std::string_view RequestNotSentLog = "request not sent: ";

// The decoded reply with which the backend refuses a session.
inline constexpr std::string_view ForcedExitReply = "SessionRefused";

// Appended to the backend's base address: the privacy policy page, which the backend serves.
inline constexpr std::string_view PrivacyPagePiece = "/privacy";

// Fixed address pieces: each is what precedes the next value.
inline constexpr std::string_view IdentityPath = "/identity?id=";
inline constexpr std::string_view IdentityTail = "&device=";
inline constexpr std::string_view OperationPath = "/operation?op=";
inline constexpr std::string_view OperationIdPiece = "&id=";
inline constexpr std::string_view OperationSessionPiece = "&session=";
inline constexpr std::string_view OperationNamePiece = "&name=";
inline constexpr std::string_view ProfilePath = "/profile?id=";
inline constexpr std::string_view ProfileNamePiece = "&name=";
inline constexpr std::string_view ProfileSessionPiece = "&session=";
inline constexpr std::string_view EquipmentPath = "/equipment?id=";
inline constexpr std::string_view ShopPath = "/shop?id=";
inline constexpr std::string_view AchievementPath = "/achievement?id=";
inline constexpr std::string_view SettlementPath = "/settlement?id=";
inline constexpr std::string_view GiftPath = "/gift?id=";
inline constexpr std::string_view NamePiece = "&name=";
inline constexpr std::string_view SessionPiece = "&session=";
inline constexpr std::string_view FirstValuePiece = "&a=";
inline constexpr std::string_view SecondValuePiece = "&b=";
inline constexpr std::string_view ThirdValuePiece = "&c=";
inline constexpr std::string_view TierPiece = "&tier=";
inline constexpr std::string_view RepeatPiece = "&again=";
inline constexpr std::string_view PointsPiece = "&points=";
inline constexpr std::string_view GiftRepeatPiece = "&code=";
inline constexpr std::string_view EndPiece = "&end";

// Actions and operations carried inside the session requests.
inline constexpr std::string_view QueryAction = "query";
inline constexpr std::string_view EquipAction = "equip";
inline constexpr std::string_view UpgradeAction = "upgrade";
inline constexpr std::string_view ListOp = "list";
inline constexpr std::string_view ClaimOp = "claim";
inline constexpr std::string_view SettlementValueA = "battle";
inline constexpr std::string_view SettlementValueB = "settle";

// The identity reply's refusal (an error code of session_key::CodeLength characters).
inline constexpr std::string_view IdentityErrorCode = "E1";
// The gift reply's first field, which the game does not read.
inline constexpr std::string_view GiftReplyTag = "gift";

// Result codes of the shop, achievement and gift replies.
inline constexpr std::string_view GrantedCode = "granted";
inline constexpr std::string_view ResultCodeB = "short";
inline constexpr std::string_view ResultCodeC = "claimed";
inline constexpr std::string_view ResultCodeD = "locked";
inline constexpr std::string_view ResultCodeE = "owned";
inline constexpr std::string_view InvalidGiftCode = "invalid";

// The external account service's login, as the loopback stand-in serves it: GET of the
// service address + AccountServiceLoginPath + the device text (+ AccountNamePiece + a chosen
// account's name, percent-encoded); the reply is a JSON object with AccountObjectIdMember and
// the two configured user fields, or AccountErrorCodeMember and AccountErrorMessageMember.
inline constexpr std::string_view AccountServiceLoginPath = "/account/login?device=";
inline constexpr std::string_view AccountNamePiece = "&name=";
// The longest account name a player may choose, in characters.
inline constexpr std::size_t AccountNameLimit = 20;
inline constexpr std::string_view AccountObjectIdMember = "objectId";
inline constexpr std::string_view AccountErrorCodeMember = "code";
inline constexpr std::string_view AccountErrorMessageMember = "message";

// The account screen's own protocol: paths and pieces after its base address.
inline constexpr std::string_view AccountVersionPath = "/screen/version";
inline constexpr std::string_view AccountLoginPath = "/screen/login?name=";
inline constexpr std::string_view AccountPasswordPiece = "&password=";
inline constexpr std::string_view SaveDownloadPath = "/screen/save?name=";
inline constexpr std::string_view RandomPiece = "&r=";
inline constexpr std::string_view SaveUploadPath = "/screen/upload?save=";
inline constexpr std::string_view SaveUploadNamePiece = "&name=";
inline constexpr std::string_view SaveUploadTailPiece = "&t=";
inline constexpr std::string_view EnterPath = "/screen/enter?name=";
inline constexpr std::string_view EnterFlagPiece = "&flag=";
// Replies of the login and the save upload, compared as they come.
inline constexpr std::string_view AccountOkReply = "ok";
inline constexpr std::string_view AccountUnknownReply = "unknown";
inline constexpr std::string_view WrongPasswordReply = "wrong-password";
inline constexpr std::string_view AccountLockedReply = "locked";
inline constexpr std::string_view BadLoginReply = "bad-request";

// Settings (engine::Settings keys) shared by the client and the backend.
inline constexpr std::string_view ServerBaseSetting = "serverBase";
inline constexpr std::string_view DefaultKeySetting = "cipherKey";
inline constexpr std::string_view DefaultIVSetting = "cipherIv";
inline constexpr std::string_view FixedReplyKeySetting = "replyKey";
inline constexpr std::string_view AccountUserFieldASetting = "accountUserFieldA";
inline constexpr std::string_view AccountUserFieldBSetting = "accountUserFieldB";
// The two user fields' member names where the settings name none.
inline constexpr std::string_view DefaultUserFieldA = "nickname";
inline constexpr std::string_view DefaultUserFieldB = "avatar";

// Error messages; none of them names a value.
inline constexpr std::string_view MissingSettingError = "missing setting: ";
inline constexpr std::string_view BadKeyError = "cipher key is not 8 bytes";
inline constexpr std::string_view EncryptError = "encryption failed";
inline constexpr std::string_view NoSessionKeyError = "no usable session key";
inline constexpr std::string_view ValueCountError = "wrong number of values for the request kind";
inline constexpr std::string_view TooFewFieldsError = "reply has too few fields";
inline constexpr std::string_view NoLevelMarkError = "reply part field has no '#'";
inline constexpr std::string_view BadSessionKeyError = "next session key is not 8 bytes";

}  // namespace game::backend
