#pragma once

#include <string_view>

// Texts of the loopback backend itself; the protocol texts are game/backend's.
namespace server {

inline constexpr std::string_view PortOption = "--port";
inline constexpr std::string_view DbOption = "--db";
inline constexpr std::string_view CatalogueOption = "--catalogue";
inline constexpr std::string_view ItemsOption = "--items";
inline constexpr std::string_view ConfigOption = "--config";
inline constexpr std::string_view PortLinePrefix = "port ";
inline constexpr std::string_view HelpOption = "--help";
inline constexpr std::string_view ShortHelpOption = "-h";
inline constexpr std::string_view Usage =
    "usage: lanewing-server --port N --db FILE [--catalogue FILE] [--items FILE] [--config FILE]\n"
    "\n"
    "The game's backend on 127.0.0.1, for local play and tests.\n"
    "  --port N          listen on port N; 0 takes a free one. Prints \"port N\" once listening.\n"
    "  --db FILE         the SQLite database of accounts, parts and claims (made if missing)\n"
    "  --catalogue FILE  what the backend says and gives: version, announcements, gates, a new\n"
    "                    account's balances, gift codes (default: server/catalogue.json of the\n"
    "                    source tree)\n"
    "  --items FILE      the item catalogue that prices and levels every item (default:\n"
    "                    assets/catalogue.json of the source tree)\n"
    "  --config FILE     the settings file with the cipher texts (default: as the game finds it,\n"
    "                    LANEWING_CONFIG or config/client.json)\n"
    "  -h, --help        show this help\n"
    "SIGTERM or SIGINT stops it once the requests in flight are answered.\n";
inline constexpr std::string_view BindHost = "127.0.0.1";

inline constexpr std::string_view TextContentType = "text/plain; charset=utf-8";
inline constexpr std::string_view JsonContentType = "application/json";
inline constexpr std::string_view MalformedBody = "error: malformed request";
inline constexpr std::string_view UnknownPathBody = "error: unknown request";
inline constexpr std::string_view PrivacyPageBody =
    "Lanewing loopback backend: privacy\n\n"
    "This backend runs on your own computer. It keeps your device's account, parts, balances and "
    "claims in its database file and sends nothing anywhere else.\n";
inline constexpr std::string_view MethodNotAllowedBody = "error: only GET is served";
inline constexpr std::string_view InternalErrorBody = "error: the backend failed";
inline constexpr std::string_view MissingDeviceMessage = "no device given";
inline constexpr std::string_view BadAccountNameMessage =
    "An account name has 1 to 20 characters, none of them a control character.";
inline constexpr std::string_view RefusedLoginMessage = "this login is refused";
// Server setting: every account-service login answers this error code (for tests).
inline constexpr std::string_view AccountErrorSetting = "accountServiceError";

// Identity replies of two characters are error codes.
inline constexpr std::string_view IdentityErrorCode = "E1";
// Field 0 of a gift reply, which the client does not read.
inline constexpr std::string_view GiftReplyTag = "gift";
// The gift reply's refusal of a code this account already redeemed; the client shows it as it stands.
inline constexpr std::string_view GiftUsedText = "You have already redeemed this gift code.";
// What a claim row records.
inline constexpr std::string_view AchievementClaim = "achievement";
inline constexpr std::string_view GiftClaim = "gift";
// Result of a query or equip, where no upgrade happened.
inline constexpr std::string_view NoUpgradeResult = "0";

// The stand-in account service's users.
inline constexpr std::string_view DefaultUserFieldA = "nickname";
inline constexpr std::string_view DefaultUserFieldB = "avatar";
inline constexpr std::string_view UserNamePrefix = "Pilot-";
inline constexpr std::string_view UserFieldBValue = "default";

}  // namespace server
