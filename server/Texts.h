/*
 * Gathers the fixed texts of the server in one place: command-line flags and their error messages,
 * the help page, reply bodies and content types, messages for refused input, and the words stored
 * with claims. All are compile-time views of string literals, so they need no set-up and can be
 * kept or passed on without a copy. Two are aliases of the HTTP layer's own texts, so a change
 * there shows here too.
 */
#pragma once

#include <string_view>

#include "server/http/Texts.h"

// Texts of the loopback backend itself; the protocol texts are game/backend's.
namespace server {

// The flags are spelled with their dashes, as they stand on the command line. Usage below writes
// them out again, so a renamed flag has to change in both places.
inline constexpr std::string_view PortOption = "--port";
inline constexpr std::string_view BindOption = "--bind";
inline constexpr std::string_view WorkersOption = "--workers";
inline constexpr std::string_view DbOption = "--db";
inline constexpr std::string_view CatalogueOption = "--catalogue";
inline constexpr std::string_view ItemsOption = "--items";
inline constexpr std::string_view ConfigOption = "--config";
// Ends in a space so that the number can follow directly: port 8080 gives "port 8080", the form
// that Usage promises.
inline constexpr std::string_view PortLinePrefix = "port ";
inline constexpr std::string_view HelpOption = "--help";
inline constexpr std::string_view ShortHelpOption = "-h";
// One literal, joined by the compiler from the pieces below; each line carries its own \n. The
// defaults it names are plain words here, not taken from the constants or the code that applies
// them, so they must be kept in step by hand.
inline constexpr std::string_view Usage =
    "usage: lanewing-server --port N --db DATABASE [--bind ADDRESS] [--workers N] [--catalogue FILE]\n"
    "                       [--items FILE] [--config FILE]\n"
    "\n"
    "The game's backend: on 127.0.0.1 for local play and tests, or one of several servers behind a\n"
    "load balancer, all on one PostgreSQL database (docs/OPERATIONS.md).\n"
    "  --port N          listen on port N; 0 takes a free one. Prints \"port N\" once listening.\n"
    "  --db DATABASE     an SQLite file of accounts, parts and claims (made if missing; one server\n"
    "                    per file), or a PostgreSQL address postgresql://USER@HOST:PORT/NAME that\n"
    "                    any number of servers share (the password from PGPASSWORD or ~/.pgpass)\n"
    "  --bind ADDRESS    the address to listen on (default 127.0.0.1)\n"
    "  --workers N       threads that answer requests (default: one per core)\n"
    "  --catalogue FILE  what the backend says and gives: version, announcements, gates, a new\n"
    "                    account's balances, the settlement's cap, gift codes (default: the\n"
    "                    installed server/catalogue.json, else the source tree's)\n"
    "  --items FILE      the item catalogue that prices and levels every item (default: the\n"
    "                    installed assets/catalogue.json, else the source tree's)\n"
    "  --config FILE     the settings file with the cipher texts (default: as the game finds it,\n"
    "                    LANEWING_CONFIG or config/client.json)\n"
    "  -h, --help        show this help\n"
    "The log (time stamp, level, what happened) goes to standard error. SIGTERM or SIGINT stops\n"
    "it: no new connection, idle ones closed at once, the requests in flight answered.\n";
// The same address that Usage gives as the default of --bind; it is reachable from this machine
// alone.
inline constexpr std::string_view BindHost = "127.0.0.1";
// A command line's mistakes, after the flag they name.
inline constexpr std::string_view NeedsWholeNumberError = " needs a whole number from ";
// Starts with a space because the flag goes in front: BindOption and this make "--bind needs an
// address".
inline constexpr std::string_view NeedsAddressError = " needs an address";
// Names both flags itself, so nothing is put before it.
inline constexpr std::string_view PortAndDbNeededError = "--port and --db are needed";

inline constexpr std::string_view TextContentType = http::PlainText;
inline constexpr std::string_view JsonContentType = "application/json";
// A plain-text body; like the one for an unknown path, it starts with "error: ".
inline constexpr std::string_view MalformedBody = "error: malformed request";
inline constexpr std::string_view UnknownPathBody = "error: unknown request";
inline constexpr std::string_view PrivacyPageBody =
    "Lanewing loopback backend: privacy\n\n"
    "This backend runs on your own computer. It keeps your device's account, parts, balances and "
    "claims in its database file and sends nothing anywhere else.\n";
// A request that failed, whether the front or the backend found it so.
inline constexpr std::string_view InternalErrorBody = http::FailedBody;
inline constexpr std::string_view MissingDeviceMessage = "no device given";
// States the rule in words only. The limit of 128 is not derived from a constant, so a change to
// the rule needs a change here.
inline constexpr std::string_view BadDeviceMessage = "a device is named by up to 128 visible ASCII characters";
inline constexpr std::string_view BadAccountNameMessage =
    "An account name has 1 to 20 characters, none of them a control character.";
inline constexpr std::string_view RefusedLoginMessage = "this login is refused";
// Server setting: every account-service login answers this error code (for tests).
inline constexpr std::string_view AccountErrorSetting = "accountServiceError";

// The gift reply's refusal of a code this account already redeemed; the client shows it as it stands.
inline constexpr std::string_view GiftUsedText = "You have already redeemed this gift code.";
// What a claim row records.
inline constexpr std::string_view AchievementClaim = "achievement";
// Rows already stored keep the old word if this one changes, and would no longer match it.
inline constexpr std::string_view GiftClaim = "gift";

// The stand-in account service's users.
inline constexpr std::string_view UserNamePrefix = "Pilot-";
inline constexpr std::string_view UserFieldBValue = "default";

}  // namespace server
