#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/LoadContext.h"
#include "game/backend/ItemKinds.h"
#include "game/backend/LoadoutRecord.h"
#include "game/menus/TJ.h"

namespace game::menus {

// Plane, shield part, secondary weapon and wingman, in slot order.
using LoadoutTemplates = std::array<engine::Template, backend::SlotCategories.size()>;

// The templates of the four equipped parts, looked up in the codex by the stored records in
// order. A record counts only with the flag OnValue; an empty slot or a failed lookup skips that
// record; a repeated category never stands in for a missing one (the later record wins). The
// walk stops once all four are found; nullopt when any stays missing.
std::optional<LoadoutTemplates> FindLoadoutTemplates(const TJ& codex,
                                                     std::span<const std::optional<backend::LoadoutRecord>> records);

}  // namespace game::menus
