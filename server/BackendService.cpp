/*
 * Answers the game's backend requests over sealed address values. Handle turns exceptions into
 * error replies, Dispatch picks a handler by path, and handlers that act for a session run their
 * work through InSession. There, one store transaction finds the account, answers a repeated
 * address from its record, lets the handler change a working copy and saves the differences.
 * HandOver replaces a session key once it has been used; the reply is sealed with the key the
 * client sent and carries the next one inside.
 */
#include "server/BackendService.h"

#include <nettle/sha2.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <stdexcept>

#include "engine/crypto/AesGcm.h"
#include "engine/net/PercentEncoding.h"
#include "game/backend/Fields.h"
#include "game/backend/ItemKinds.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/ReplyResult.h"
#include "game/backend/RequestKind.h"
#include "game/backend/RequestValues.h"
#include "game/backend/SettlementAmount.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "server/KeptText.h"
#include "server/ProtocolCodec.h"
#include "server/Texts.h"

namespace server {

namespace backend = game::backend;
namespace identity_value = backend::identity_value;
namespace operation_value = backend::operation_value;
namespace session_value = backend::session_value;
namespace settlement_value = backend::settlement_value;
namespace offer_value = backend::offer_value;
namespace gift_value = backend::gift_value;
namespace equipment_value = backend::equipment_value;
using backend::JoinFields;
using backend::PathOf;
using backend::RequestKind;
using backend::SlotCategories;
using game::catalogue::Stat;
using store::Account;
using store::OwnedPart;
using store::Transaction;

// One session request's account, locked for its transaction, and what the request did with it.
struct BackendService::Booking {
    Transaction& tx;
    // A working copy: InSession compares it with the row it read and saves it only when they
    // differ.
    Account account;
    // The key that sealed the request. It may be older than the account's current key, and
    // HandOver depends on telling the two apart.
    std::string usedKey;
    // Something was booked or the key moved on: the reply is kept for the request's address.
    bool booked = false;
};

namespace {

// A request that does not follow the protocol; answered with an error body.
struct Malformed : std::runtime_error {
    Malformed() : std::runtime_error(std::string(MalformedBody)) {}
};

// Every balance stays where the client reads it: a number field, never below 0.
constexpr std::int64_t kBalanceMax = backend::NumberFieldMax;

// The amount is bounded before the addition, so the sum cannot overflow for a balance within
// range. A negative amount counts as 0: Credit(50, -20) stays 50.
std::int64_t Credit(std::int64_t balance, std::int64_t amount) {
    return std::clamp<std::int64_t>(balance + std::clamp<std::int64_t>(amount, 0, kBalanceMax), 0, kBalanceMax);
}

// Returns a reference into the account, so callers charge or credit it in place. A price type that
// is none of the three means gold.
std::int64_t& Balance(Account& a, std::string_view priceType) {
    if (priceType == backend::JinghePrice) return a.jinghe;
    if (priceType == backend::ZuanshiPrice) return a.zuanshi;
    if (priceType == backend::ShengjinPrice) return a.shengjin;
    return a.gold;
}

// The whole text must be one number: "", "12x", " 5", "+5" and values beyond 64 bits are all
// malformed.
std::int64_t ParseInt(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) throw Malformed();
    return value;
}

// The game reads an identity reply of this length as an error code.
static_assert(backend::IdentityErrorCode.size() == backend::session_key::CodeLength);

// A list entry of the shop or the achievements.
std::string EntryText(const CatalogueItem& e) {
    namespace f = backend::offer_entry_field;
    std::array<std::string, f::Count> fields;
    fields[f::Item] = e.item;
    fields[f::Kind] = e.kind;
    fields[f::Price] = std::to_string(e.price);
    fields[f::PriceType] = e.priceType;
    return JoinFields(fields, f::Separator);
}

// A slot field of the profile reply.
std::string SlotText(std::string_view name, std::int64_t level) {
    namespace f = backend::slot_field;
    std::array<std::string, 2> fields;
    fields[f::Name] = std::string(name);
    fields[f::Level] = std::to_string(level);
    return JoinFields(fields, f::Separator);
}

std::string RandomText(std::string_view alphabet, std::size_t length) {
    std::string text;
    // Rejection sampling keeps every character equally likely.
    const auto limit = static_cast<unsigned>(256 - 256 % alphabet.size());
    // With 62 characters the limit is 248, so bytes 248 to 255 are dropped; otherwise the first
    // eight characters would come up more often. With 16 characters the limit is 256, which is why
    // it is not kept in a byte. The alphabet must hold 1 to 256 characters, or the loop cannot
    // work.
    while (text.size() < length) {
        std::array<std::uint8_t, 32> bytes{};
        if (!engine::crypto::FillRandom(bytes)) throw std::runtime_error("no random bytes");
        for (auto b : bytes) {
            if (b < limit && text.size() < length) text += alphabet[b % alphabet.size()];
        }
    }
    return text;
}

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A device as the game names it: visible ASCII, no separator of the query.
bool IsDeviceText(std::string_view device) {
    // Bytes above 0x7f fail whether char is signed or not: they are negative in one case and too
    // large in the other.
    return !device.empty() && device.size() <= 128 &&
           std::all_of(device.begin(), device.end(), [](char c) { return c > 0x20 && c < 0x7f && c != '&'; });
}

// The address a request was sent to, as its record knows it: SHA-256 in hex.
std::string AddressHash(std::string_view target) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, target.size(), reinterpret_cast<const std::uint8_t*>(target.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&ctx, digest.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (auto b : digest) {
        // High half first, so the byte 0xa7 becomes "a7" and the whole digest 64 characters.
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

// The word a log line names a request by: its path without the slash.
std::string_view KindName(std::string_view target) {
    // Returns only words from the known paths or a fixed one, so text from an unknown target does
    // not reach the log or the counters.
    const auto path = PathOf(target);
    for (const auto& kind : backend::AllRequestKinds()) {
        if (path == PathOf(kind.pieces.front())) return path.substr(1);
    }
    for (const std::string_view piece : {backend::AccountServiceLoginPath, backend::PrivacyPagePiece}) {
        if (path == PathOf(piece)) return PathOf(piece).substr(1);
    }
    for (const std::string_view piece : {backend::AccountVersionPath, backend::AccountLoginPath,
                                         backend::SaveDownloadPath, backend::SaveUploadPath, backend::EnterPath}) {
        if (path == PathOf(piece)) return "screen";
    }
    return "other";
}

// The session check: the account whose key sealed a request, when it is one the request names.
std::optional<Account> SessionAccount(Transaction& tx, std::string_view key, std::span<const std::string> ids) {
    // The key alone is not enough: its account must also be among the ids the request named. An
    // empty list therefore finds nobody.
    auto found = tx.FindBySessionKey(key);
    if (!found || std::find(ids.begin(), ids.end(), found->objectId) == ids.end()) return std::nullopt;
    return found;
}

// 128 random bits.
constexpr std::size_t kObjectIdDigits = 32;

HttpReply Error(int status, std::string_view body) {
    return HttpReply{status, std::string(body), std::string(TextContentType)};
}

}  // namespace

// An empty clock falls back to system time, and log may be null. screen_ is built from the members
// config_ and catalogue_, as the parameters have been moved from, so it must be declared after
// them.
BackendService::BackendService(backend::CipherConfig config, Catalogue catalogue, store::Store& store,
                               UserFields fields, Clock clock, OperatorLog* log)
    : config_(std::move(config)),
      catalogue_(std::move(catalogue)),
      store_(store),
      fields_(std::move(fields)),
      clock_(clock ? std::move(clock) : Clock(SystemSeconds)),
      log_(log),
      screen_(config_, catalogue_.version, store_) {}

void BackendService::Count(std::string_view reason, std::string_view kind) const {
    if (log_) log_->Count(reason, kind);
}

HttpReply BackendService::Handle(std::string_view target) {
    try {
        return Dispatch(target);
    } catch (const Malformed&) {
        // Malformed is itself a std::exception, so its handler has to come before the general one
        // or bad requests would be answered as 500.
        Count("malformed", KindName(target));
        return Error(400, MalformedBody);
    } catch (const std::exception& e) {
        // The reason is the store's or this code's own text; neither carries a request's values.
        if (log_) log_->Error("500 " + std::string(KindName(target)) + ": " + e.what());
        return Error(500, InternalErrorBody);
    }
}

HttpReply BackendService::Dispatch(std::string_view target) {
    const auto path = PathOf(target);
    if (path == PathOf(backend::AccountServiceLoginPath)) return AccountLogin(target);
    if (path == backend::PrivacyPagePiece) return {200, std::string(PrivacyPageBody), std::string(TextContentType)};
    // Asked before the routes below, so a path of the account screen is settled here; an empty
    // result means it is not one of them.
    if (auto reply = screen_.Handle(target)) return *std::move(reply);

    using Handler = HttpReply (*)(BackendService&, std::string_view, std::span<const std::string>);
    // Each path is its kind's first piece; the operation requests share theirs.
    const struct Route {
        // Names the kind whose pieces give the path to match and the places where the address is
        // split.
        RequestKind shape;
        Handler handler;
    } routes[] = {
        {RequestKind::IdentityRequest,
         [](BackendService& s, std::string_view, std::span<const std::string> v) { return s.Identity(v); }},
        {RequestKind::VersionCheckRequest,
         [](BackendService& s, std::string_view, std::span<const std::string> v) { return s.Operation(v); }},
        {RequestKind::ProfileRequest,
         [](BackendService& s, std::string_view t, std::span<const std::string> v) { return s.Profile(t, v); }},
        {RequestKind::SettlementReportRequest,
         [](BackendService& s, std::string_view t, std::span<const std::string> v) { return s.Settlement(t, v); }},
        {RequestKind::GiftCodeRequest,
         [](BackendService& s, std::string_view t, std::span<const std::string> v) { return s.Gift(t, v); }},
        {RequestKind::EquipmentRequest,
         [](BackendService& s, std::string_view t, std::span<const std::string> v) { return s.Equipment(t, v); }},
        {RequestKind::ShopRequest, [](BackendService& s, std::string_view t,
                                      std::span<const std::string> v) { return s.ListOrClaim(t, v, true); }},
        {RequestKind::AchievementRequest, [](BackendService& s, std::string_view t,
                                             std::span<const std::string> v) { return s.ListOrClaim(t, v, false); }},
    };
    for (const auto& route : routes) {
        if (path != PathOf(backend::Describe(route.shape).pieces.front())) continue;
        const auto values = backend::SplitAddress(route.shape, target);
        // Handlers index the values without checking their count, so an address that does not fit
        // its shape must stop here.
        if (!values) throw Malformed();
        return route.handler(*this, target, *values);
    }
    Count("unknown path", "other");
    return Error(404, UnknownPathBody);
}

// Opens a session for an id the account service has issued. A known account gets a new key; the
// first visit also creates the account with the catalogue's balances and starting parts.
HttpReply BackendService::Identity(std::span<const std::string> v) {
    const backend::StringCipher cipher(config_);
    const auto objectId = cipher.DecryptDefault(v[identity_value::Id]);
    // A name that does not decrypt counts as empty. It is stored only when the account is created,
    // so a later login does not rename it.
    const auto name = cipher.DecryptDefault(v[identity_value::Name]).value_or(std::string());
    const auto refused = [&] {
        Count("unknown account", "identity");
        // A refusal is still status 200: the error code stands where the session key would, and
        // the client tells them apart by length.
        return HttpReply{200, SealIdentityReply(config_, backend::IdentityErrorCode), std::string(TextContentType)};
    };
    // The id and name are kept: text the database takes as it stands.
    if (!objectId || !IsKeptText(*objectId, 64) || !IsKeptText(name, 256, 0)) return refused();
    const auto key = store_.Transact([&](Transaction& tx) -> std::optional<std::string> {
        // The identity request carries no proof from the account service, so only an id that
        // service issued (128 random bits, not guessable) opens a session.
        if (!tx.IsIssuedObjectId(*objectId)) return std::nullopt;
        auto next = NewSessionKey(tx);
        if (auto account = tx.FindAccount(*objectId)) {
            // The old key has to be kept before it is overwritten on the next line; HandOver keeps
            // the same order.
            account->previousKey = account->sessionKey;
            account->sessionKey = next;
            tx.SaveAccount(*account);
            tx.ForgetReplies(*account);
            return next;
        }
        const auto& d = catalogue_.account;
        // Filled by position, so the order must follow the fields of store::Account. Both keys
        // start equal because there is no earlier one, and Credit brings catalogue amounts into
        // the range of a balance.
        Account created{*objectId,
                        name,
                        next,
                        next,
                        Credit(0, d.gold),
                        Credit(0, d.zuanshi),
                        Credit(0, d.jinghe),
                        Credit(0, d.shengjin),
                        d.buff,
                        Credit(0, d.points),
                        catalogue_.items.stamina.start,
                        d.text,
                        clock_(),
                        0,
                        0};
        tx.CreateAccount(created);
        // Gives each slot category its starting part, already equipped. The categories and the
        // loadout are paired by index.
        for (std::size_t i = 0; i < SlotCategories.size(); ++i)
            tx.SavePart(*objectId, OwnedPart{std::string(SlotCategories[i]), catalogue_.items.loadout[i],
                                             catalogue_.items.loadoutLevel, true});
        return next;
    });
    if (!key) return refused();
    return HttpReply{200, SealIdentityReply(config_, *key), std::string(TextContentType)};
}

// Answers questions that leave the account unchanged, so there is no key handover and no recorded
// reply. The replies use the fixed seal and not the session's.
HttpReply BackendService::Operation(std::span<const std::string> v) {
    const auto key = SessionKeyOf(v[operation_value::Session]);
    if (!key) {
        Count("unknown session", "operation");
        return FixedReply(backend::ForcedExitReply);
    }
    const auto operation = Plain(*key, v[operation_value::Operation]);
    // The version is no secret: answered whatever the session key, so a device whose key this
    // backend no longer knows (its database was reset) can still reach the login.
    if (operation == catalogue_.versionOperation) return FixedReply(catalogue_.version);
    std::vector<std::string> ids;
    // An id that does not open leaves the list empty, and the session check below then refuses the
    // request.
    if (auto objectId = ObjectIdOfStored(OpenSealPlainValue(config_, *key, v[operation_value::Id])))
        ids.push_back(*std::move(objectId));
    const auto account =
        store_.Transact([&](Transaction& tx) { return SessionAccount(tx, *key, ids); }, store::Access::Read);
    if (!account) {
        Count("unknown session", "operation");
        return FixedReply(backend::ForcedExitReply);
    }
    if (operation == backend::AnnouncementCacheKey)
        return FixedReply(JoinFields(catalogue_.announcements, backend::announcement_field::Separator));
    // An operation without a gate of its own gets the catalogue's default answer.
    const auto gate = catalogue_.gates.find(operation);
    return FixedReply(gate == catalogue_.gates.end() ? catalogue_.gateDefault : gate->second);
}

HttpReply BackendService::Profile(std::string_view target, std::span<const std::string> v) {
    auto caller = SealedCaller(v);
    // The profile request seals the id; the loadout download sends it in the triple form.
    if (auto triple = ObjectIdOfStored(OpenTripleForm(config_, v[session_value::Id])))
        caller.ids.push_back(*std::move(triple));
    // Recorded although only the key changes: a client that lost the reply can send the same
    // address again and still receive its next key.
    return InSession(target, caller, true, [this](Booking& b) {
        // Stamina is brought up to date first, so that the reply shows the present value.
        Refill(b.account);
        return ProfileText(b.tx, b.account, HandOver(b));
    });
}

HttpReply BackendService::Settlement(std::string_view target, std::span<const std::string> v) {
    const auto caller = SealedCaller(v);
    // Both values are constants that the client seals along; a mismatch means the request is not a
    // proper report.
    if (Plain(caller.key, v[settlement_value::First]) != backend::SettlementValueA ||
        Plain(caller.key, v[settlement_value::Second]) != backend::SettlementValueB)
        throw Malformed();
    // The amount the client worked out must be a number, but the gold booked is the backend's own
    // reading of the points, which count from 0 up to one battle's most.
    ParseInt(Plain(caller.key, v[settlement_value::Amount]));
    // A negative count becomes 0 and one above maxPoints becomes maxPoints, while text that is no
    // number is malformed.
    const auto points =
        std::clamp<std::int64_t>(ParseInt(Plain(caller.key, v[settlement_value::Points])), 0, catalogue_.maxPoints);
    return InSession(target, caller, true, [&](Booking& b) {
        Account& a = b.account;
        a.gold = Credit(a.gold, backend::SettlementAmount(points));
        a.points = Credit(a.points, points);
        a.battles = Credit(a.battles, 1);
        // A settled battle is a battle fought: it costs its stamina, down to nothing.
        Refill(a);
        // Refill has to run first. At full stamina it moves tiliSince to now, so time spent full
        // does not count towards winning back what this battle costs.
        a.tili = std::max<std::int64_t>(a.tili - catalogue_.items.stamina.battle, 0);
        // Set even when HandOver leaves the key alone, as it does for a request sealed with an
        // older key: without a record, sending that address again would pay the gold twice.
        b.booked = true;
        return ProfileText(b.tx, a, HandOver(b));
    });
}

// Serves both the shop and the achievements, which share the list and claim protocol and differ in
// how an entry is granted. The index counts from 1 in the order of the list reply.
HttpReply BackendService::ListOrClaim(std::string_view target, std::span<const std::string> v, bool shop) {
    const auto caller = SealedCaller(v);
    const auto operation = Plain(caller.key, v[offer_value::Operation]);
    const auto indexText = Plain(caller.key, v[offer_value::Index]);
    if (Plain(caller.key, v[offer_value::IndexAgain]) != indexText) throw Malformed();
    const auto& entries = shop ? catalogue_.offers : catalogue_.achievements;
    return InSession(target, caller, true, [&](Booking& b) {
        namespace f = backend::offer_field;
        Account& a = b.account;
        std::vector<std::string> fields(f::FirstEntry);
        // Handed over before the operation is looked at, so refusals carry the next key too.
        fields[f::NextKey] = HandOver(b);
        if (operation == backend::ListOp) {
            for (const auto& e : entries) fields.push_back(EntryText(e));
            return JoinFields(fields, f::Separator);
        }
        // Cut or grown to end right after the result, as a claim reply has no entries.
        fields.resize(f::Result + 1);
        std::string& result = fields[f::Result];
        std::int64_t index = 0;
        // Parsed here and not by ParseInt, because a bad index is answered with a result code
        // instead of an error body. With three entries "1" to "3" pass, while "0", "4" and "2x"
        // are refused.
        const auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        const bool valid = operation == backend::ClaimOp && ec == std::errc() &&
                           end == indexText.data() + indexText.size() && index >= 1 &&
                           index <= static_cast<std::int64_t>(entries.size());
        if (!valid) {
            result = backend::ResultCodeD;
            return JoinFields(fields, f::Separator);
        }
        const auto i = static_cast<std::size_t>(index - 1);
        const auto& entry = entries[i];
        const bool isPart = entry.category != backend::OtherCategory;
        // Only parts have an ownership row; for other items owned stays empty.
        const auto owned = isPart ? b.tx.FindPart(a.objectId, entry.category, entry.item) : std::nullopt;
        auto& balance = Balance(a, entry.priceType);
        if (shop) {
            // A part counts as owned from level 1; a row at level 0 is treated like no row.
            if (owned && owned->level > 0) {
                result = backend::ResultCodeE;
            } else if (balance < entry.price) {
                result = backend::ResultCodeB;
            } else {
                // The check above leaves at least the price in the balance, so this does not take
                // it below 0.
                balance -= entry.price;
                if (isPart) b.tx.SavePart(a.objectId, Granted(entry));
                b.booked = true;
                result = backend::GrantedCode;
            }
        } else if (!Reached(b.tx, a, catalogue_.items.achievements[i].needs)) {
            // Granted on what this server booked of the account's play, never on the client's word.
            result = backend::ResultCodeD;
        } else if (!b.tx.Claim(a.objectId, AchievementClaim, std::to_string(index))) {
            // Claim returns false when the achievement was taken before. Reached is tested first,
            // so asking too early does not use up the claim.
            result = backend::ResultCodeC;
        } else {
            if (isPart) {
                // Granted starts at the catalogue's start level, so saving it over an owned part
                // would undo the player's upgrades.
                if (!owned || owned->level <= 0) b.tx.SavePart(a.objectId, Granted(entry));
            } else {
                // For an achievement the price fields hold the reward: the amount and the currency
                // it is paid in.
                balance = Credit(balance, entry.price);
            }
            b.booked = true;
            result = backend::GrantedCode;
        }
        return JoinFields(fields, f::Separator);
    });
}

// Redeems a code once for each account. The claim and the grant share one transaction, so a code
// is not used up without its item being booked.
HttpReply BackendService::Gift(std::string_view target, std::span<const std::string> v) {
    const auto caller = SealedCaller(v);
    const auto code = Plain(caller.key, v[gift_value::Code]);
    if (Plain(caller.key, v[gift_value::CodeAgain]) != code) throw Malformed();
    const auto gift = catalogue_.giftCodes.find(code);
    // The gift request keeps its key, so a second try of a code is the same address as the first:
    // it is not answered from a record but told the code is redeemed, as it books once anyway.
    return InSession(target, caller, false, [&](Booking& b) {
        namespace f = backend::gift_field;
        std::array<std::string, f::Count> fields;
        fields[f::Tag] = backend::GiftReplyTag;
        // A refusal ends at its result.
        const auto refused = [&](std::string_view result) {
            fields[f::Result] = result;
            return JoinFields(std::span(fields).first(f::Result + 1), f::Separator);
        };
        // An unknown code is refused before Claim, so it leaves no claim behind.
        if (gift == catalogue_.giftCodes.end()) return refused(backend::InvalidGiftCode);
        const auto& item = gift->second;
        if (!b.tx.Claim(b.account.objectId, GiftClaim, code)) return refused(GiftUsedText);
        if (item.category == backend::OtherCategory) {
            auto& balance = Balance(b.account, item.priceType);
            balance = Credit(balance, item.price);
        } else {
            const auto owned = b.tx.FindPart(b.account.objectId, item.category, item.item);
            // The code is used up even when the part is already owned; the part then keeps its
            // level.
            if (!owned || owned->level <= 0) b.tx.SavePart(b.account.objectId, Granted(item));
        }
        // booked is left alone, since this request is not recorded. A changed balance is still
        // saved, because InSession compares the accounts.
        fields[f::Result] = backend::GrantedCode;
        fields[f::Item] = item.item;
        fields[f::Kind] = item.kind;
        return JoinFields(fields, f::Separator);
    });
}

// Equips, upgrades or just reads one part, and answers with its state and the balances in each
// case. Requests that cannot be met still get a full reply, with the part unchanged.
HttpReply BackendService::Equipment(std::string_view target, std::span<const std::string> v) {
    const auto caller = SealedCaller(v);
    const auto category = Plain(caller.key, v[equipment_value::Category]);
    const auto name = Plain(caller.key, v[equipment_value::Name]);
    const auto action = Plain(caller.key, v[equipment_value::Action]);
    const auto tier = ParseInt(Plain(caller.key, v[equipment_value::Tier]));
    // The tier must be a number for any action, but it has to be a tier with known costs only for
    // an upgrade.
    if (action == backend::UpgradeAction && !catalogue_.items.upgradeCost.contains(static_cast<int>(tier)))
        throw Malformed();
    // Only the catalogue's parts are owned; any other name is answered as not owned, unread.
    const auto* item = catalogue_.items.Find(name);
    const bool known = item && item->isPart() && item->category() == category;
    // Any other action is a plain query: it keeps the session key and is not recorded.
    const bool query = action != backend::EquipAction && action != backend::UpgradeAction;
    return InSession(target, caller, !query, [&](Booking& b) {
        Account& a = b.account;
        // A part without a row is stood in for by one at level 0, so the checks below and the
        // reply need no separate case.
        auto part = (known ? b.tx.FindPart(a.objectId, category, name) : std::nullopt)
                        .value_or(OwnedPart{category, name, 0, false});
        using backend::UpgradeResult;
        // Stays as it is for equip and query, which have no upgrade result to report.
        int result = backend::NoUpgradeNumber;
        std::string next = a.sessionKey;
        if (action == backend::EquipAction) {
            next = HandOver(b);
            // An unowned part, or one whose category has no slot, is not equipped; the reply shows
            // this by its unchanged flag.
            if (part.level > 0 && backend::IsSlotCategory(category)) {
                b.tx.Equip(a.objectId, category, name);
                part.equipped = true;
                b.booked = true;
            }
        } else if (action == backend::UpgradeAction) {
            next = HandOver(b);
            // Priced by the part's own tier in the catalogue: the tier the card sends is only checked.
            std::optional<game::catalogue::UpgradeCharge> charge;
            // known also guards item, which is null for a name outside the catalogue. The charge
            // stays empty when the catalogue has no further upgrade for this level, which is
            // reported as the top level below.
            if (known && part.level > 0) charge = catalogue_.items.Upgrade(item->tier, static_cast<int>(part.level));
            if (part.level <= 0) {
                result = NumberOf(UpgradeResult::NotOwned);
            } else if (!charge) {
                result = NumberOf(UpgradeResult::AtTopLevel);
            } else if (Balance(a, charge->currency) < charge->cost) {
                result = NumberOf(UpgradeResult::ShortOfFunds);
            } else {
                Balance(a, charge->currency) -= charge->cost;
                ++part.level;
                // This count is what Reached reads for achievements that ask for upgrades.
                a.upgrades = Credit(a.upgrades, 1);
                b.tx.SavePart(a.objectId, part);
                b.booked = true;
                result = NumberOf(UpgradeResult::Upgraded);
            }
        }
        namespace f = backend::equipment_field;
        std::array<std::string, f::Count> fields;
        // Built from the working copies, so the new level and the charged balances are in this
        // very reply.
        fields[f::Name] = part.name;
        fields[f::Level] = std::to_string(part.level);
        fields[f::Equipped] = part.equipped ? backend::OnValue : backend::OffValue;
        fields[f::NextKey] = next;
        fields[f::Result] = std::to_string(result);
        fields[f::Gold] = std::to_string(a.gold);
        fields[f::Zuanshi] = std::to_string(a.zuanshi);
        fields[f::Jinghe] = std::to_string(a.jinghe);
        return JoinFields(fields, f::Separator);
    });
}

// Finds or makes the user of a device and answers in JSON, unsealed. The object id it issues is
// the one that Identity later accepts.
HttpReply BackendService::AccountLogin(std::string_view target) {
    const auto piece = backend::AccountServiceLoginPath;
    // A target that has the path but not the full piece gives an empty device, which is refused
    // below as missing.
    auto device = target.starts_with(piece) ? target.substr(piece.size()) : std::string_view();
    const auto refuse = [this](std::string_view message) {
        Count("bad login", "account/login");
        const nlohmann::json error{{std::string(backend::AccountErrorCodeMember), 400},
                                   {std::string(backend::AccountErrorMessageMember), std::string(message)}};
        return HttpReply{400, error.dump(), std::string(JsonContentType)};
    };
    // A name chooses (or makes) one of this device's named accounts instead of its own.
    std::optional<std::string> chosen;
    if (const auto at = device.find(backend::AccountNamePiece); at != std::string_view::npos) {
        chosen = engine::PercentDecode(device.substr(at + backend::AccountNamePiece.size()));
        // The name is taken off the end before the device is checked, because IsDeviceText refuses
        // the '&' of any further query piece.
        device = device.substr(0, at);
        if (!chosen || !IsKeptText(*chosen, backend::AccountNameLimit)) return refuse(BadAccountNameMessage);
    }
    if (device.empty()) return refuse(MissingDeviceMessage);
    if (!IsDeviceText(device)) return refuse(BadDeviceMessage);
    // Any value but 0 makes each well-formed login fail with that value as its error code.
    if (const int code = refusedLogins_) {
        const nlohmann::json error{{std::string(backend::AccountErrorCodeMember), code},
                                   {std::string(backend::AccountErrorMessageMember), std::string(RefusedLoginMessage)}};
        return HttpReply{400, error.dump(), std::string(JsonContentType)};
    }
    // Looking up and creating share one transaction, so a returning device gets its existing user
    // back and only a new one gets an id.
    const auto user = store_.Transact([&](Transaction& tx) {
        if (auto found = chosen ? tx.FindNamedUser(device, *chosen) : tx.FindServiceUser(device)) return *found;
        const auto objectId = RandomText("0123456789abcdef", kObjectIdDigits);
        // Without a chosen name the user is called after the last four digits of the id: one
        // ending in 3f9c gets the prefix followed by 3f9c.
        store::ServiceUser created{
            objectId, chosen ? *chosen : std::string(UserNamePrefix) + objectId.substr(kObjectIdDigits - 4),
            std::string(UserFieldBValue)};
        if (chosen) tx.CreateNamedUser(device, *chosen, created);
        else tx.CreateServiceUser(device, created);
        return created;
    });
    const nlohmann::json reply{{std::string(backend::AccountObjectIdMember), user.objectId},
                               {fields_.a, user.fieldA},
                               {fields_.b, user.fieldB}};
    // The replace handler puts a substitute character where a stored field is not valid UTF-8; by
    // default dump would throw.
    return HttpReply{200, reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                     std::string(JsonContentType)};
}

// Runs book for the account behind the caller's key, inside one transaction. With record set, a
// request that booked something is answered from its record when the same address comes again.
HttpReply BackendService::InSession(std::string_view target, const Caller& caller, bool record, const Book& book) {
    const auto kindName = KindName(target);
    const auto address = record ? AddressHash(target) : std::string();
    return store_.Transact([&](Transaction& tx) {
        const auto found = SessionAccount(tx, caller.key, caller.ids);
        if (!found) {
            Count("unknown session", kindName);
            // Sealed with the key the request came with, so that its sender can read the forced
            // exit.
            return SessionReply(caller.key, backend::ForcedExitReply);
        }
        if (record) {
            // Looked up before book runs: the stored body goes out unchanged and nothing is booked
            // a second time.
            if (auto first = tx.RecordedReply(found->objectId, address)) {
                Count("answered again", kindName);
                return HttpReply{200, *std::move(first), std::string(TextContentType)};
            }
        }
        Booking b{tx, *found, caller.key, false};
        const auto text = book(b);
        if (b.account != *found) tx.SaveAccount(b.account);
        // Done before RecordReply, so that the reply of this request is not among those forgotten.
        if (b.account.sessionKey != found->sessionKey) tx.ForgetReplies(b.account);
        // Sealed with the key the request used and not with the new one, which the client learns
        // only by opening this reply.
        auto reply = SessionReply(caller.key, text);
        // A request that booked nothing is not recorded; if it is repeated, it is worked out
        // afresh.
        if (record && b.booked) tx.RecordReply(found->objectId, caller.key, address, reply.body);
        return reply;
    });
}

// The key comes in two layers: the triple form holds a text of the default cipher, and that holds
// the key. A result of the wrong length is refused like one that does not open.
std::optional<std::string> BackendService::SessionKeyOf(std::string_view sessionValue) const {
    const auto stored = OpenTripleForm(config_, sessionValue);
    if (!stored) return std::nullopt;
    auto key = backend::StringCipher(config_).DecryptDefault(*stored);
    if (!key || key->size() != backend::session_key::Length) return std::nullopt;
    return key;
}

// Without a key nothing else can be opened, so that is malformed. An id that does not open only
// leaves the list empty, and InSession then answers with the forced exit unless the handler adds
// another id.
BackendService::Caller BackendService::SealedCaller(std::span<const std::string> v) const {
    auto key = SessionKeyOf(v[session_value::Session]);
    if (!key) throw Malformed();
    Caller caller{*std::move(key), {}};
    if (auto id = ObjectIdOfStored(OpenSealValue(config_, caller.key, v[session_value::Id])))
        caller.ids.push_back(*std::move(id));
    return caller;
}

// What comes out of a seal or the triple form is still encrypted with the default cipher, so the
// id needs this second step.
std::optional<std::string> BackendService::ObjectIdOfStored(const std::optional<std::string>& stored) const {
    if (!stored) return std::nullopt;
    return backend::StringCipher(config_).DecryptDefault(*stored);
}

// For values a request cannot do without: one that does not open ends the request as malformed.
std::string BackendService::Plain(std::string_view key, std::string_view value) const {
    auto text = OpenSealPlainValue(config_, key, value);
    if (!text) throw Malformed();
    return std::move(*text);
}

// Returns the key for the client's next request. With K1 current, a request sealed with K1 makes
// K2 and keeps K1 as the previous key. A request still sealed with K1 after that is given K2, and
// the account stays as it is.
std::string BackendService::HandOver(Booking& b) const {
    Account& a = b.account;
    if (b.usedKey != a.sessionKey) return a.sessionKey;
    a.previousKey = a.sessionKey;
    a.sessionKey = NewSessionKey(b.tx);
    b.booked = true;
    return a.sessionKey;
}

std::string BackendService::NewSessionKey(Transaction& tx) const {
    // Letters and digits only: the key travels inside '&' and '#' separated replies.
    while (true) {
        auto key =
            RandomText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", backend::session_key::Length);
        // Accounts are found by their key, so one that is already in use is thrown away and drawn
        // again.
        if (!tx.SessionKeyInUse(key)) return key;
    }
}

// Writes the balances and one field for each slot. The account must already hold its refilled
// stamina and new balances, since they are written as they stand.
std::string BackendService::ProfileText(Transaction& tx, const Account& a, std::string_view nextKey) const {
    namespace f = backend::profile_field;
    const auto equipped = tx.EquippedParts(a.objectId);
    std::array<std::string, f::Count> fields;
    for (std::size_t i = 0; i < f::SlotCount; ++i) {
        const auto it = std::find_if(equipped.begin(), equipped.end(),
                                     [&](const OwnedPart& p) { return p.category == SlotCategories[i]; });
        // A slot with nothing equipped is reported as the starting part at its starting level, so
        // no slot field is left empty.
        fields[f::FirstSlot + i] = it == equipped.end()
                                       ? SlotText(catalogue_.items.loadout[i], catalogue_.items.loadoutLevel)
                                       : SlotText(it->name, it->level);
    }
    fields[f::NextKey] = nextKey;
    fields[f::Gold] = std::to_string(a.gold);
    fields[f::Zuanshi] = std::to_string(a.zuanshi);
    fields[f::Jinghe] = std::to_string(a.jinghe);
    fields[f::Shengjin] = std::to_string(a.shengjin);
    fields[f::Buff] = std::to_string(a.buff);
    fields[f::Points] = std::to_string(a.points);
    fields[f::Stamina] = std::to_string(a.tili);
    fields[f::Text] = a.text;
    return JoinFields(fields, f::Separator);
}

// A new part at the catalogue's start level, not equipped. The item has to be in the catalogue, as
// its level is read from there.
OwnedPart BackendService::Granted(const CatalogueItem& grant) const {
    return OwnedPart{grant.category, grant.item, catalogue_.items.At(grant.item).startLevel, false};
}

// Adds the stamina earned since it was last counted. It works from stored times and not a timer,
// so it must run before tili is shown or spent.
void BackendService::Refill(Account& a) const {
    const auto& stamina = catalogue_.items.stamina;
    const std::int64_t now = clock_();
    if (a.tili >= stamina.max || now < a.tiliSince) {
        // Full (or a clock set back): the refill counts from now.
        a.tiliSince = now;
        return;
    }
    const std::int64_t points = (now - a.tiliSince) / stamina.refillSeconds;
    a.tili = std::min(stamina.max, a.tili + points);
    // Moves on only by the time paid out, so the rest counts towards the next point. With 300
    // seconds a point and 700 gone by, 2 points are added, tiliSince moves 600 and 100 seconds
    // remain.
    a.tiliSince = a.tili >= stamina.max ? now : a.tiliSince + points * stamina.refillSeconds;
}

// Tests one achievement condition against what the account has booked; being exactly at the bound
// is enough. Owned parts are counted in the store, while the other figures are kept in the
// account.
bool BackendService::Reached(Transaction& tx, const Account& a, const game::catalogue::Condition& c) const {
    switch (c.stat) {
        case Stat::Battles: return a.battles >= c.atLeast;
        case Stat::Points: return a.points >= c.atLeast;
        case Stat::Upgrades: return a.upgrades >= c.atLeast;
        case Stat::Parts: return tx.OwnedPartCount(a.objectId) >= c.atLeast;
    }
    return false;
}

// Status 200 covers refusals as well, as the client reads the outcome from the sealed text.
HttpReply BackendService::SessionReply(std::string_view key, std::string_view plain) const {
    return HttpReply{200, SealSessionReply(config_, key, plain), std::string(TextContentType)};
}

// Takes no session key, so Operation can also answer a device whose key no longer opens anything
// here.
HttpReply BackendService::FixedReply(std::string_view plain) const {
    return HttpReply{200, SealFixedReply(config_, plain), std::string(TextContentType)};
}

}  // namespace server
