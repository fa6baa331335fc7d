#pragma once

#include <cstddef>

// Where each value of a request sits among its address's values, as the game writes them and the
// backend reads them: one table per request shape.
namespace game::backend {

// The identity request.
namespace identity_value {
inline constexpr std::size_t Id = 0;
inline constexpr std::size_t Name = 1;
inline constexpr std::size_t Count = 2;
}  // namespace identity_value

// The version check, announcements and unlock gate.
namespace operation_value {
inline constexpr std::size_t Operation = 0;
inline constexpr std::size_t Id = 1;
inline constexpr std::size_t Session = 2;
inline constexpr std::size_t Name = 3;
inline constexpr std::size_t Count = 4;
}  // namespace operation_value

// What every session request (the profile and the loadout download have no more) starts with;
// a sender's own values follow from FirstOwn.
namespace session_value {
inline constexpr std::size_t Id = 0;
inline constexpr std::size_t Name = 1;
inline constexpr std::size_t Session = 2;
inline constexpr std::size_t FirstOwn = 3;
inline constexpr std::size_t Count = FirstOwn;
}  // namespace session_value

namespace settlement_value {
inline constexpr std::size_t First = session_value::FirstOwn;  // SettlementValueA
inline constexpr std::size_t Second = First + 1;               // SettlementValueB
inline constexpr std::size_t Amount = First + 2;
inline constexpr std::size_t Points = First + 3;
inline constexpr std::size_t Count = First + 4;
}  // namespace settlement_value

// The shop's and the achievements' list or claim.
namespace offer_value {
inline constexpr std::size_t Index = session_value::FirstOwn;
inline constexpr std::size_t Operation = Index + 1;
inline constexpr std::size_t Category = Index + 2;
inline constexpr std::size_t IndexAgain = Index + 3;
inline constexpr std::size_t Count = Index + 4;
}  // namespace offer_value

namespace gift_value {
inline constexpr std::size_t Code = session_value::FirstOwn;
inline constexpr std::size_t CodeAgain = Code + 1;
inline constexpr std::size_t Count = Code + 2;
}  // namespace gift_value

namespace equipment_value {
inline constexpr std::size_t Category = session_value::FirstOwn;
inline constexpr std::size_t Name = Category + 1;
inline constexpr std::size_t Action = Category + 2;
inline constexpr std::size_t Tier = Category + 3;
inline constexpr std::size_t Count = Category + 4;
}  // namespace equipment_value

}  // namespace game::backend
