#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// Where each field of a reply sits and what separates them, as the backend writes it and the game
// reads it: one table per reply kind.
namespace game::backend {

// The most a number field (a balance, points, stamina, a level) holds: the game reads each as an int.
inline constexpr std::int64_t NumberFieldMax = std::numeric_limits<int>::max();

// The session key of the identity reply and of every later handover; an identity reply of
// CodeLength characters is an error code instead.
namespace session_key {
inline constexpr std::size_t Length = 8;
inline constexpr std::size_t CodeLength = 2;
}  // namespace session_key

// The profile reply (also the loadout download's and the settlement report's).
namespace profile_field {
inline constexpr char Separator = '&';
inline constexpr std::size_t FirstSlot = 0;  // four slot fields: plane, shield, secondary, wingman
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

// One slot field of the profile reply: the part's name, then everything after the first
// separator its level.
namespace slot_field {
inline constexpr char Separator = '#';
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Level = 1;
}  // namespace slot_field

// The shop's and the achievements' reply: the next key, then the entries of a list or the
// result code of a claim.
namespace offer_field {
inline constexpr char Separator = '&';
inline constexpr std::size_t NextKey = 0;
inline constexpr std::size_t FirstEntry = 1;
inline constexpr std::size_t Result = 1;
// The entries of each list: the shop's screen and the achievements' screen show this many.
inline constexpr std::size_t ShopEntries = 9;
inline constexpr std::size_t AchievementEntries = 6;
}  // namespace offer_field

// One entry of a shop or achievement list.
namespace offer_entry_field {
inline constexpr char Separator = '#';
inline constexpr std::size_t Item = 0;
inline constexpr std::size_t Kind = 1;
inline constexpr std::size_t Price = 2;
inline constexpr std::size_t PriceType = 3;
inline constexpr std::size_t Count = 4;
}  // namespace offer_entry_field

// The equipment card's reply.
namespace equipment_field {
inline constexpr char Separator = '#';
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

// The gift code's reply: its tag, the result, and for a grant the item and its kind.
namespace gift_field {
inline constexpr char Separator = '#';
inline constexpr std::size_t Tag = 0;
inline constexpr std::size_t Result = 1;
inline constexpr std::size_t Item = 2;
inline constexpr std::size_t Kind = 3;
inline constexpr std::size_t Count = 4;
}  // namespace gift_field

// The announcements' reply: the texts the notice board shows, in order.
namespace announcement_field {
inline constexpr char Separator = '#';
inline constexpr std::size_t Count = 6;
}  // namespace announcement_field

// Every separator of the tables above: a text a reply carries as one field holds none of them.
inline constexpr std::string_view FieldSeparators = "&#";
static_assert(FieldSeparators.find(profile_field::Separator) != std::string_view::npos &&
              FieldSeparators.find(slot_field::Separator) != std::string_view::npos &&
              FieldSeparators.find(offer_field::Separator) != std::string_view::npos &&
              FieldSeparators.find(offer_entry_field::Separator) != std::string_view::npos &&
              FieldSeparators.find(equipment_field::Separator) != std::string_view::npos &&
              FieldSeparators.find(gift_field::Separator) != std::string_view::npos &&
              FieldSeparators.find(announcement_field::Separator) != std::string_view::npos);

}  // namespace game::backend
