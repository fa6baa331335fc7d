#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::backend {

enum class RequestKind {
    IdentityRequest,
    VersionCheckRequest,
    AnnouncementRequest,
    UnlockGateRequest,
    ProfileRequest,
    LoadoutDownloadRequest,
    SettlementReportRequest,
    AchievementRequest,
    ShopRequest,
    GiftCodeRequest,
    EquipmentRequest,
};

enum class ReplyChain { Identity, Session, Fixed };

// Where a reply hands over the next session key.
struct NextKeyField {
    char separator;
    std::size_t index;
};

// One row of the table of request kinds. The address is the base, then each piece followed by
// its value; a kind with one piece more than values ends in a piece.
struct RequestKindInfo {
    RequestKind kind;
    ReplyChain chain;
    bool forcedExitCheck;
    std::optional<NextKeyField> nextKey;
    std::span<const std::string_view> pieces;
    std::size_t values;
};

const RequestKindInfo& Describe(RequestKind kind);
std::span<const RequestKindInfo> AllRequestKinds();

// The next-key field of a decoded reply, if the kind hands one over and the reply holds it.
std::optional<std::string> NextSessionKeyField(RequestKind kind, std::string_view decoded);

// The path of an address tail or of its first piece: everything before the '?'.
constexpr std::string_view PathOf(std::string_view tail) { return tail.substr(0, tail.find('?')); }

// Reverse of the address layout: the values of an address tail (the address without the
// base), or nullopt when the tail does not follow the kind's pieces.
std::optional<std::vector<std::string>> SplitAddress(RequestKind kind, std::string_view tail);

}  // namespace game::backend
