#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/LoadoutRecord.h"

namespace game::backend {

inline constexpr std::size_t LoadoutSlotCount = 20;

// The stored loadout: slots 0 to 3 hold plane, shield part, secondary weapon and wingman.
using LoadoutSlots = std::array<std::optional<LoadoutRecord>, LoadoutSlotCount>;

// The four records from a reply's first four "name#level" fields, categories in slot order and
// flag OnValue. Throws BackendError on fewer than four fields or a field without '#'.
LoadoutSlots LoadoutFromReplyFields(std::span<const std::string> fields);

// JSON array of 20 elements, records as objects, empty slots as null, no whitespace.
std::string SerializeLoadoutCache(const LoadoutSlots& slots);

// Any JSON array whose elements are null or objects with the four string members; nullopt for
// anything else (the readers decide what to do then).
std::optional<std::vector<std::optional<LoadoutRecord>>> ParseLoadoutCache(std::string_view text);

}  // namespace game::backend
