#pragma once

#include <cstddef>

// Where each field of a session reply sits, as the backend writes it and the game reads it.
namespace game::backend {

// The profile reply (also the loadout download's and the settlement report's), split at '&'.
namespace profile_field {
inline constexpr std::size_t FirstSlot = 0;  // four "name#level" slots: plane, shield, secondary, wingman
inline constexpr std::size_t SlotCount = 4;
inline constexpr std::size_t NextKey = 4;
inline constexpr std::size_t Gold = 5;
inline constexpr std::size_t Zuanshi = 6;
inline constexpr std::size_t Jinghe = 7;
inline constexpr std::size_t Shengjin = 8;
inline constexpr std::size_t Buff = 9;
inline constexpr std::size_t Points = 10;
inline constexpr std::size_t Stamina = 11;
inline constexpr std::size_t Text = 12;
inline constexpr std::size_t Count = 13;
}  // namespace profile_field

// The shop's and the achievements' reply, split at '&': the next key, then the entries
// ("item#kind#price#priceType" each) of a list or the result code of a claim.
namespace offer_field {
inline constexpr std::size_t NextKey = 0;
inline constexpr std::size_t FirstEntry = 1;
inline constexpr std::size_t Result = 1;
}  // namespace offer_field

// The equipment card's reply, split at '#'.
namespace equipment_field {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Level = 1;
inline constexpr std::size_t Equipped = 2;
inline constexpr std::size_t NextKey = 3;
inline constexpr std::size_t Result = 4;
inline constexpr std::size_t Gold = 5;
inline constexpr std::size_t Zuanshi = 6;
inline constexpr std::size_t Jinghe = 7;
inline constexpr std::size_t Count = 8;
}  // namespace equipment_field

// The gift code's reply, split at '#': its tag, the result, and for a grant the item and its kind.
namespace gift_field {
inline constexpr std::size_t Tag = 0;
inline constexpr std::size_t Result = 1;
inline constexpr std::size_t Item = 2;
inline constexpr std::size_t Kind = 3;
inline constexpr std::size_t Count = 4;
}  // namespace gift_field

}  // namespace game::backend
