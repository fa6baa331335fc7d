#include "server/BackendService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "engine/crypto/AesGcm.h"
#include "engine/net/PercentEncoding.h"
#include "game/backend/RequestKind.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "server/ProtocolCodec.h"
#include "server/Texts.h"

namespace server {

namespace backend = game::backend;
using backend::RequestKind;

namespace {

// A request that does not follow the protocol; answered with an error body.
struct Malformed : std::runtime_error {
    Malformed() : std::runtime_error(std::string(MalformedBody)) {}
};

constexpr std::array<std::string_view, 4> SlotCategories{backend::PlaneCategory, backend::ShieldCategory,
                                                         backend::SecondaryCategory, backend::WingmanCategory};

std::string_view PathOf(std::string_view piece) { return piece.substr(0, piece.find('?')); }

std::int64_t ParseInt(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) throw Malformed();
    return value;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) return std::numeric_limits<std::int64_t>::min();
    return a + b;
}

std::string Join(std::span<const std::string> fields, char separator) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) text += separator;
        text += fields[i];
    }
    return text;
}

std::string RandomText(std::string_view alphabet, std::size_t length) {
    std::string text;
    // Rejection sampling keeps every character equally likely.
    const auto limit = static_cast<unsigned>(256 - 256 % alphabet.size());
    while (text.size() < length) {
        std::array<std::uint8_t, 32> bytes{};
        if (!engine::crypto::FillRandom(bytes)) throw std::runtime_error("no random bytes");
        for (auto b : bytes) {
            if (b < limit && text.size() < length) text += alphabet[b % alphabet.size()];
        }
    }
    return text;
}

// The settlement screen's reading of points as gold: a tenth up to 10000, then one for every 20
// points up to 50000, then one for every 25.
std::int64_t SettlementAmount(std::int64_t points) {
    if (points <= 10000) return points / 10;
    if (points <= 50000) return (points - 10000) / 20 + 1000;
    return (points - 50000) / 25 + 3000;
}

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A name a player may give an account: 1 to AccountNameLimit characters, none a control
// character, valid UTF-8.
bool IsAccountName(std::string_view name) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > name.size() || c < 0x20 || c == 0x7f) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(name[i + k]) >> 6) != 2) return false;
        i += length;
        ++characters;
    }
    return characters >= 1 && characters <= backend::AccountNameLimit;
}

// 128 random bits.
constexpr std::size_t kObjectIdDigits = 32;

HttpReply Error(int status, std::string_view body) {
    return HttpReply{status, std::string(body), std::string(TextContentType)};
}

}  // namespace

BackendService::BackendService(backend::CipherConfig config, Catalogue catalogue, BackendStore& store,
                               UserFields fields, Clock clock)
    : config_(std::move(config)),
      catalogue_(std::move(catalogue)),
      store_(store),
      fields_(std::move(fields)),
      clock_(clock ? std::move(clock) : Clock(SystemSeconds)),
      screen_(config_, catalogue_.version, store_) {}

HttpReply BackendService::Handle(std::string_view target) {
    try {
        return Dispatch(target);
    } catch (const Malformed&) {
        return Error(400, MalformedBody);
    } catch (const std::exception&) {
        return Error(500, InternalErrorBody);
    }
}

HttpReply BackendService::Dispatch(std::string_view target) {
    const auto path = target.substr(0, target.find('?'));
    if (path == PathOf(backend::AccountServiceLoginPath)) return AccountLogin(target);
    if (path == backend::PrivacyPagePiece) return {200, std::string(PrivacyPageBody), std::string(TextContentType)};
    if (auto reply = screen_.Handle(target)) return *std::move(reply);

    const struct Route {
        std::string_view piece;
        RequestKind shape;
        HttpReply (BackendService::*handler)(std::span<const std::string>);
    } routes[] = {
        {backend::IdentityPath, RequestKind::IdentityRequest, &BackendService::Identity},
        {backend::OperationPath, RequestKind::VersionCheckRequest, &BackendService::Operation},
        {backend::ProfilePath, RequestKind::ProfileRequest, &BackendService::Profile},
        {backend::SettlementPath, RequestKind::SettlementReportRequest, &BackendService::Settlement},
        {backend::GiftPath, RequestKind::GiftCodeRequest, &BackendService::Gift},
        {backend::EquipmentPath, RequestKind::EquipmentRequest, &BackendService::Equipment},
    };
    for (const auto& route : routes) {
        if (path != PathOf(route.piece)) continue;
        const auto values = backend::SplitAddress(route.shape, target);
        if (!values) throw Malformed();
        return (this->*route.handler)(*values);
    }
    for (const bool shop : {true, false}) {
        const auto kind = shop ? RequestKind::ShopRequest : RequestKind::AchievementRequest;
        if (path != PathOf(backend::Describe(kind).pieces[0])) continue;
        const auto values = backend::SplitAddress(kind, target);
        if (!values) throw Malformed();
        return ListOrClaim(*values, shop);
    }
    return Error(404, UnknownPathBody);
}

HttpReply BackendService::Identity(std::span<const std::string> v) {
    const backend::StringCipher cipher(config_);
    const auto objectId = cipher.DecryptDefault(v[0]);
    // The identity request carries no proof from the account service, so only an id that
    // service issued (128 random bits, not guessable) opens a session.
    if (!objectId || objectId->empty() || !store_.IsIssuedObjectId(*objectId)) {
        return HttpReply{200, SealIdentityReply(config_, IdentityErrorCode), std::string(TextContentType)};
    }
    const auto name = cipher.DecryptDefault(v[1]).value_or(std::string());
    const auto key = store_.InTransaction([&] {
        auto next = NewSessionKey();
        if (auto account = store_.FindAccount(*objectId)) {
            store_.SetSessionKeys(*objectId, next, account->sessionKey);
            return next;
        }
        const auto& d = catalogue_.account;
        store_.CreateAccount(
            Account{*objectId, name, next, next, d.gold, d.zuanshi, d.jinghe, d.shengjin, d.buff, d.points,
                    catalogue_.items.stamina.start, d.text, clock_()});
        for (std::size_t i = 0; i < SlotCategories.size(); ++i)
            store_.SavePart(*objectId, OwnedPart{std::string(SlotCategories[i]), catalogue_.items.loadout[i],
                                                 catalogue_.items.loadoutLevel, true});
        return next;
    });
    return HttpReply{200, SealIdentityReply(config_, key), std::string(TextContentType)};
}

HttpReply BackendService::Operation(std::span<const std::string> v) {
    const auto session = OpenSession(v[2]);
    if (!session) return FixedReply(backend::ForcedExitReply);
    const auto operation = Plain(*session, v[0]);
    // The version is no secret: answered whatever the session key, so a device whose key this
    // backend no longer knows (its database was reset) can still reach the login.
    if (operation == catalogue_.versionOperation) return FixedReply(catalogue_.version);
    if (!session->account) return FixedReply(backend::ForcedExitReply);
    const auto objectId = ObjectIdOfStored(OpenSealPlainValue(config_, session->key, v[1]));
    if (objectId != session->account->objectId) return FixedReply(backend::ForcedExitReply);
    if (operation == backend::AnnouncementCacheKey) return FixedReply(Join(catalogue_.announcements, '#'));
    const auto gate = catalogue_.gates.find(operation);
    return FixedReply(gate == catalogue_.gates.end() ? catalogue_.gateDefault : gate->second);
}

HttpReply BackendService::Profile(std::span<const std::string> v) {
    auto session = OpenSession(v[2]);
    if (!session) throw Malformed();
    if (!session->account) return SessionReply(session->key, backend::ForcedExitReply);
    auto& account = *session->account;
    // The profile request seals the id; the loadout download sends it in the triple form.
    const auto sealed = ObjectIdOfStored(OpenSealValue(config_, session->key, v[0]));
    const auto triple = ObjectIdOfStored(OpenTripleForm(config_, v[0]));
    if (sealed != account.objectId && triple != account.objectId)
        return SessionReply(session->key, backend::ForcedExitReply);
    const auto text = store_.InTransaction([&] {
        Refill(account);
        store_.SaveBalances(account);
        return ProfileText(account, HandOver(account, session->key));
    });
    return SessionReply(session->key, text);
}

HttpReply BackendService::Settlement(std::span<const std::string> v) {
    auto session = OpenSession(v[2]);
    if (!session) throw Malformed();
    if (!session->account || ObjectIdOfStored(OpenSealValue(config_, session->key, v[0])) != session->account->objectId)
        return SessionReply(session->key, backend::ForcedExitReply);
    auto& account = *session->account;
    if (Plain(*session, v[3]) != backend::SettlementValueA || Plain(*session, v[4]) != backend::SettlementValueB)
        throw Malformed();
    // The amount the client worked out must be a number, but the gold booked is the backend's own
    // reading of the points.
    ParseInt(Plain(*session, v[5]));
    const auto points = std::max<std::int64_t>(ParseInt(Plain(*session, v[6])), 0);
    const auto text = store_.InTransaction([&] {
        // Only gains are booked: a negative report takes nothing away.
        account.gold = SaturatingAdd(account.gold, SettlementAmount(points));
        account.points = SaturatingAdd(account.points, points);
        // A settled battle is a battle fought: it costs its stamina, down to nothing.
        Refill(account);
        account.tili = std::max<std::int64_t>(account.tili - catalogue_.items.stamina.battle, 0);
        store_.SaveBalances(account);
        return ProfileText(account, HandOver(account, session->key));
    });
    return SessionReply(session->key, text);
}

HttpReply BackendService::ListOrClaim(std::span<const std::string> v, bool shop) {
    auto session = OpenSession(v[2]);
    if (!session) throw Malformed();
    if (!session->account || ObjectIdOfStored(OpenSealValue(config_, session->key, v[0])) != session->account->objectId)
        return SessionReply(session->key, backend::ForcedExitReply);
    auto& account = *session->account;
    const auto operation = Plain(*session, v[4]);
    const auto indexText = Plain(*session, v[3]);
    if (Plain(*session, v[6]) != indexText) throw Malformed();
    const auto& entries = shop ? catalogue_.offers : catalogue_.achievements;
    const auto text = store_.InTransaction([&] {
        std::vector<std::string> fields{HandOver(account, session->key)};
        if (operation == backend::ListOp) {
            for (const auto& e : entries)
                fields.push_back(e.item + '#' + e.kind + '#' + std::to_string(e.price) + '#' + e.priceType);
            return Join(fields, '&');
        }
        std::int64_t index = 0;
        const auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        const bool valid = operation == backend::ClaimOp && ec == std::errc() &&
                           end == indexText.data() + indexText.size() && index >= 1 &&
                           index <= static_cast<std::int64_t>(entries.size());
        if (!valid) {
            fields.emplace_back(backend::ResultCodeD);
            return Join(fields, '&');
        }
        const auto& entry = entries[static_cast<std::size_t>(index - 1)];
        const bool isPart = entry.category != backend::OtherCategory;
        const auto owned = isPart ? store_.FindPart(account.objectId, entry.category, entry.item) : std::nullopt;
        auto& balance = Balance(account, entry.priceType);
        if (shop) {
            if (owned && owned->level > 0) {
                fields.emplace_back(backend::ResultCodeE);
            } else if (balance < entry.price) {
                fields.emplace_back(backend::ResultCodeB);
            } else {
                balance -= entry.price;
                store_.SaveBalances(account);
                if (isPart) store_.SavePart(account.objectId, Granted(entry));
                fields.emplace_back(backend::GrantedCode);
            }
        } else if (!store_.Claim(account.objectId, AchievementClaim, std::to_string(index))) {
            fields.emplace_back(backend::ResultCodeC);
        } else {
            if (isPart) {
                if (!owned || owned->level <= 0) store_.SavePart(account.objectId, Granted(entry));
            } else {
                balance = SaturatingAdd(balance, entry.price);
                store_.SaveBalances(account);
            }
            fields.emplace_back(backend::GrantedCode);
        }
        return Join(fields, '&');
    });
    return SessionReply(session->key, text);
}

HttpReply BackendService::Gift(std::span<const std::string> v) {
    auto session = OpenSession(v[2]);
    if (!session) throw Malformed();
    if (!session->account || ObjectIdOfStored(OpenSealValue(config_, session->key, v[0])) != session->account->objectId)
        return SessionReply(session->key, backend::ForcedExitReply);
    auto& account = *session->account;
    const auto code = Plain(*session, v[3]);
    if (Plain(*session, v[4]) != code) throw Malformed();
    const auto gift = catalogue_.giftCodes.find(code);
    if (gift == catalogue_.giftCodes.end())
        return SessionReply(session->key, std::string(GiftReplyTag) + '#' + std::string(backend::InvalidGiftCode));
    const auto& item = gift->second;
    const auto text = store_.InTransaction([&] {
        if (!store_.Claim(account.objectId, GiftClaim, code))
            return std::string(GiftReplyTag) + '#' + std::string(GiftUsedText);
        if (item.category == backend::OtherCategory) {
            auto& balance = Balance(account, item.priceType);
            balance = SaturatingAdd(balance, item.price);
            store_.SaveBalances(account);
        } else {
            const auto owned = store_.FindPart(account.objectId, item.category, item.item);
            if (!owned || owned->level <= 0) store_.SavePart(account.objectId, Granted(item));
        }
        return std::string(GiftReplyTag) + '#' + std::string(backend::GrantedCode) + '#' + item.item + '#' + item.kind;
    });
    return SessionReply(session->key, text);
}

HttpReply BackendService::Equipment(std::span<const std::string> v) {
    auto session = OpenSession(v[2]);
    if (!session) throw Malformed();
    if (!session->account || ObjectIdOfStored(OpenSealValue(config_, session->key, v[0])) != session->account->objectId)
        return SessionReply(session->key, backend::ForcedExitReply);
    auto& account = *session->account;
    const auto category = Plain(*session, v[3]);
    const auto name = Plain(*session, v[4]);
    const auto action = Plain(*session, v[5]);
    const auto tier = ParseInt(Plain(*session, v[6]));
    if (action == backend::UpgradeAction && !catalogue_.items.upgradeCost.contains(static_cast<int>(tier)))
        throw Malformed();
    const auto text = store_.InTransaction([&] {
        auto part = store_.FindPart(account.objectId, category, name).value_or(OwnedPart{category, name, 0, false});
        std::string result(NoUpgradeResult);
        std::string next = account.sessionKey;
        if (action == backend::EquipAction) {
            next = HandOver(account, session->key);
            const bool slot = std::find(SlotCategories.begin(), SlotCategories.end(), category) != SlotCategories.end();
            if (part.level > 0 && slot) {
                store_.Equip(account.objectId, category, name);
                part.equipped = true;
            }
        } else if (action == backend::UpgradeAction) {
            next = HandOver(account, session->key);
            // Priced by the part's own tier in the catalogue: the tier the card sends is only checked.
            const auto* item = catalogue_.items.Find(name);
            const auto charge = item && part.level > 0 ? catalogue_.items.Upgrade(item->tier, static_cast<int>(part.level))
                                                        : std::nullopt;
            if (part.level <= 0) {
                result = "2";
            } else if (!charge) {
                result = "4";
            } else if (Balance(account, charge->currency) < charge->cost) {
                result = "3";
            } else {
                Balance(account, charge->currency) -= charge->cost;
                ++part.level;
                store_.SaveBalances(account);
                store_.SavePart(account.objectId, part);
                result = "1";
            }
        }
        const std::string fields[] = {part.name,
                                      std::to_string(part.level),
                                      std::string(part.equipped ? backend::OnValue : backend::OffValue),
                                      next,
                                      result,
                                      std::to_string(account.gold),
                                      std::to_string(account.zuanshi),
                                      std::to_string(account.jinghe)};
        return Join(fields, '#');
    });
    return SessionReply(session->key, text);
}

HttpReply BackendService::AccountLogin(std::string_view target) {
    const auto piece = backend::AccountServiceLoginPath;
    auto device = target.starts_with(piece) ? target.substr(piece.size()) : std::string_view();
    const auto refuse = [](std::string_view message) {
        const nlohmann::json error{{std::string(backend::AccountErrorCodeMember), 400},
                                   {std::string(backend::AccountErrorMessageMember), std::string(message)}};
        return HttpReply{400, error.dump(), std::string(JsonContentType)};
    };
    // A name chooses (or makes) one of this device's named accounts instead of its own.
    std::optional<std::string> chosen;
    if (const auto at = device.find(backend::AccountNamePiece); at != std::string_view::npos) {
        chosen = engine::PercentDecode(device.substr(at + backend::AccountNamePiece.size()));
        device = device.substr(0, at);
        if (!chosen || !IsAccountName(*chosen)) return refuse(BadAccountNameMessage);
    }
    if (device.empty()) return refuse(MissingDeviceMessage);
    if (refusedLogins_) {
        const nlohmann::json error{{std::string(backend::AccountErrorCodeMember), *refusedLogins_},
                                   {std::string(backend::AccountErrorMessageMember), std::string(RefusedLoginMessage)}};
        return HttpReply{400, error.dump(), std::string(JsonContentType)};
    }
    const auto user = store_.InTransaction([&] {
        if (auto found = chosen ? store_.FindNamedUser(device, *chosen) : store_.FindServiceUser(device)) return *found;
        const auto objectId = RandomText("0123456789abcdef", kObjectIdDigits);
        BackendStore::ServiceUser created{
            objectId, chosen ? *chosen : std::string(UserNamePrefix) + objectId.substr(kObjectIdDigits - 4),
            std::string(UserFieldBValue)};
        if (chosen) store_.CreateNamedUser(device, *chosen, created);
        else store_.CreateServiceUser(device, created);
        return created;
    });
    const nlohmann::json reply{{std::string(backend::AccountObjectIdMember), user.objectId},
                               {fields_.a, user.fieldA},
                               {fields_.b, user.fieldB}};
    return HttpReply{200, reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                     std::string(JsonContentType)};
}

std::optional<BackendService::Session> BackendService::OpenSession(std::string_view sessionValue) const {
    const auto stored = OpenTripleForm(config_, sessionValue);
    if (!stored) return std::nullopt;
    auto key = backend::StringCipher(config_).DecryptDefault(*stored);
    if (!key || key->size() != 8) return std::nullopt;
    auto account = store_.FindBySessionKey(*key);
    return Session{std::move(*key), std::move(account)};
}

std::optional<std::string> BackendService::ObjectIdOfStored(const std::optional<std::string>& stored) const {
    if (!stored) return std::nullopt;
    return backend::StringCipher(config_).DecryptDefault(*stored);
}

std::string BackendService::Plain(const Session& s, std::string_view value) const {
    auto text = OpenSealPlainValue(config_, s.key, value);
    if (!text) throw Malformed();
    return std::move(*text);
}

std::string BackendService::HandOver(Account& account, std::string_view usedKey) {
    if (usedKey != account.sessionKey) return account.sessionKey;
    auto next = NewSessionKey();
    store_.SetSessionKeys(account.objectId, next, account.sessionKey);
    account.previousKey = account.sessionKey;
    account.sessionKey = next;
    return next;
}

std::string BackendService::NewSessionKey() const {
    // Letters and digits only: the key travels inside '&' and '#' separated replies.
    while (true) {
        auto key = RandomText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 8);
        if (!store_.SessionKeyInUse(key)) return key;
    }
}

std::string BackendService::ProfileText(const Account& a, std::string_view nextKey) const {
    const auto equipped = store_.EquippedParts(a.objectId);
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < SlotCategories.size(); ++i) {
        const auto it = std::find_if(equipped.begin(), equipped.end(),
                                     [&](const OwnedPart& p) { return p.category == SlotCategories[i]; });
        fields.push_back(it == equipped.end() ? catalogue_.items.loadout[i] + '#' + std::to_string(catalogue_.items.loadoutLevel)
                                              : it->name + '#' + std::to_string(it->level));
    }
    fields.emplace_back(nextKey);
    for (auto n : {a.gold, a.zuanshi, a.jinghe, a.shengjin, a.buff, a.points, a.tili}) fields.push_back(std::to_string(n));
    fields.push_back(a.text);
    return Join(fields, '&');
}

OwnedPart BackendService::Granted(const CatalogueItem& grant) const {
    return OwnedPart{grant.category, grant.item, catalogue_.items.At(grant.item).startLevel, false};
}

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
    a.tiliSince = a.tili >= stamina.max ? now : a.tiliSince + points * stamina.refillSeconds;
}

std::int64_t& BackendService::Balance(Account& a, std::string_view priceType) const {
    if (priceType == backend::JinghePrice) return a.jinghe;
    if (priceType == backend::ZuanshiPrice) return a.zuanshi;
    if (priceType == backend::ShengjinPrice) return a.shengjin;
    return a.gold;
}

HttpReply BackendService::SessionReply(std::string_view key, std::string_view plain) const {
    return HttpReply{200, SealSessionReply(config_, key, plain), std::string(TextContentType)};
}

HttpReply BackendService::FixedReply(std::string_view plain) const {
    return HttpReply{200, SealFixedReply(config_, plain), std::string(TextContentType)};
}

}  // namespace server
