#pragma once

#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game::menus {

// The codex object: one group per category below it, one entry object per part in each group.
class TJ : public engine::Behaviour {
public:
    // The entry of a part, or nullptr for an unknown category or part. Only the group's own
    // children are looked at, so a name with a '/' cannot reach into an entry's widgets.
    engine::Transform* FindPart(std::string_view partName, std::string_view category) const;

    static void Reflect(engine::Reflection<TJ>&) {}
};

}  // namespace game::menus
