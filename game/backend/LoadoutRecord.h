#pragma once

#include <string>
#include <string_view>

namespace game::backend {

// One equipped part. Member names are the JSON member names of the loadout cache.
struct LoadoutRecord {
    std::string frh;  // part name, as the codex names its entry
    std::string fri;  // part category
    std::string frj;  // level, a whole number as text
    std::string frk;  // equipped flag

    bool operator==(const LoadoutRecord&) const = default;
};

LoadoutRecord MakeLoadoutRecord(std::string_view name, std::string_view category, std::string_view level,
                                std::string_view flag);

}  // namespace game::backend
