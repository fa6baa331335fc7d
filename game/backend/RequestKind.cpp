/*
 * Describes each backend request kind in one table row and answers questions about a kind from
 * that row. Describe finds the row by the enum's number. NextSessionKeyField uses the row's key
 * position to pull the next session key out of a decoded reply, and SplitAddress uses its pieces
 * and value count to take an address tail apart again. The tables are constant, so the calls need
 * no particular order.
 */
#include "game/backend/RequestKind.h"

#include <array>

#include "game/backend/Fields.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/RequestValues.h"
#include "game/backend/Texts.h"

namespace game::backend {

namespace {

// Piece i stands directly before value i, so the order in each of these arrays must match the
// index constants in RequestValues.h. Here three pieces meet two values, so the address ends in
// IdentityTail with nothing after it.
constexpr std::array<std::string_view, 3> IdentityPieces{IdentityPath, ProfileNamePiece, IdentityTail};
constexpr std::array<std::string_view, 4> OperationPieces{OperationPath, OperationIdPiece, OperationSessionPiece,
                                                          OperationNamePiece};
constexpr std::array<std::string_view, 3> ProfilePieces{ProfilePath, ProfileNamePiece, ProfileSessionPiece};
constexpr std::array<std::string_view, 7> SettlementPieces{
    SettlementPath, NamePiece, SessionPiece, FirstValuePiece, SecondValuePiece, ThirdValuePiece, PointsPiece};
constexpr std::array<std::string_view, 8> AchievementPieces{AchievementPath, NamePiece,        SessionPiece,
                                                            FirstValuePiece, SecondValuePiece, ThirdValuePiece,
                                                            RepeatPiece,     EndPiece};
constexpr std::array<std::string_view, 8> ShopPieces{ShopPath,         NamePiece,       SessionPiece, FirstValuePiece,
                                                     SecondValuePiece, ThirdValuePiece, RepeatPiece,  EndPiece};
constexpr std::array<std::string_view, 6> GiftPieces{GiftPath,        NamePiece,       SessionPiece,
                                                     FirstValuePiece, GiftRepeatPiece, EndPiece};
constexpr std::array<std::string_view, 7> EquipmentPieces{
    EquipmentPath, NamePiece, SessionPiece, FirstValuePiece, SecondValuePiece, ThirdValuePiece, TierPiece};

constexpr NextKeyField ProfileKey{profile_field::Separator, profile_field::NextKey};
constexpr NextKeyField OfferKey{offer_field::Separator, offer_field::NextKey};
constexpr NextKeyField EquipmentKey{equipment_field::Separator, equipment_field::NextKey};

using K = RequestKind;
using C = ReplyChain;

// Describe indexes by enum value, so the rows must keep the order of RequestKind, and a new kind
// needs its row at the same position. The pieces column is a span into the arrays above, which
// live as long as the program.
const std::array<RequestKindInfo, 11> Table{{
    {K::IdentityRequest, C::Identity, false, std::nullopt, IdentityPieces, identity_value::Count},
    {K::VersionCheckRequest, C::Fixed, true, std::nullopt, OperationPieces, operation_value::Count},
    {K::AnnouncementRequest, C::Fixed, false, std::nullopt, OperationPieces, operation_value::Count},
    {K::UnlockGateRequest, C::Fixed, true, std::nullopt, OperationPieces, operation_value::Count},
    {K::ProfileRequest, C::Session, true, ProfileKey, ProfilePieces, session_value::Count},
    {K::LoadoutDownloadRequest, C::Session, false, ProfileKey, ProfilePieces, session_value::Count},
    {K::SettlementReportRequest, C::Session, false, ProfileKey, SettlementPieces, settlement_value::Count},
    {K::AchievementRequest, C::Session, false, OfferKey, AchievementPieces, offer_value::Count},
    {K::ShopRequest, C::Session, false, OfferKey, ShopPieces, offer_value::Count},
    {K::GiftCodeRequest, C::Session, false, std::nullopt, GiftPieces, gift_value::Count},
    {K::EquipmentRequest, C::Session, true, EquipmentKey, EquipmentPieces, equipment_value::Count},
}};

}  // namespace

// An enum value beyond the table makes at() throw std::out_of_range instead of reading past the
// end.
const RequestKindInfo& Describe(RequestKind kind) { return Table.at(static_cast<std::size_t>(kind)); }

std::span<const RequestKindInfo> AllRequestKinds() { return Table; }

std::optional<std::string> NextSessionKeyField(RequestKind kind, std::string_view decoded) {
    const auto& next = Describe(kind).nextKey;
    if (!next) return std::nullopt;
    auto fields = SplitFields(decoded, next->separator);
    // An index of 2 needs at least three fields; a shorter reply yields no key. The field's
    // content is not checked here.
    if (fields.size() <= next->index) return std::nullopt;
    return std::move(fields[next->index]);
}

std::optional<std::vector<std::string>> SplitAddress(RequestKind kind, std::string_view tail) {
    const auto& info = Describe(kind);
    const auto pieces = info.pieces;
    std::vector<std::string> values;
    if (!tail.starts_with(pieces[0])) return std::nullopt;
    std::size_t pos = pieces[0].size();
    // For IdentityRequest and "/identity?id=A&name=B&device=", pos starts at 13, "&name=" is found
    // at 14 and gives "A", pos moves to 20, and the closing "&device=" at 21 gives "B".
    for (std::size_t i = 1; i <= info.values; ++i) {
        const bool last = i == info.values;
        // As many pieces as values means nothing follows the last value, so it takes the whole
        // rest, even if that contains separator text.
        if (last && i == pieces.size()) {
            values.emplace_back(tail.substr(pos));
            return values;
        }
        const auto piece = pieces[i];
        // A trailing piece ends the address; any other piece is the next separator.
        const auto at = last ? (tail.ends_with(piece) && tail.size() - piece.size() >= pos ? tail.size() - piece.size()
                                                                                           : std::string_view::npos)
                             : tail.find(piece, pos);
        if (at == std::string_view::npos) return std::nullopt;
        values.emplace_back(tail.substr(pos, at - pos));
        pos = at + piece.size();
    }
    return values;
}

}  // namespace game::backend
