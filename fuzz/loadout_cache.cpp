// The stored loadout cache as any text: parsing never fails badly, and whatever parses writes
// back to a text that parses to the same records.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/backend/LoadoutCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game::backend;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseLoadoutCache(text);
    if (!parsed) return 0;
    LoadoutSlots slots;
    std::copy_n(parsed->begin(), std::min(parsed->size(), slots.size()), slots.begin());
    const auto written = SerializeLoadoutCache(slots);
    const auto again = ParseLoadoutCache(written);
    if (!again || again->size() != LoadoutSlotCount) __builtin_trap();
    for (std::size_t i = 0; i < LoadoutSlotCount; ++i)
        if ((*again)[i] != slots[i]) __builtin_trap();
    return 0;
}
