#pragma once

#include <cstddef>
#include <string_view>

namespace game {

// How a pool member names the copies it makes.
enum class PoolNaming {
    Key,           // the entry's key
    TemplateName,  // the name the template gives the copy
    OwnTag,        // the tag the copy carries
};

// The few details in which the members of the keyed pool differ.
struct PoolSettings {
    bool logUnknownKey = false;
    PoolNaming naming = PoolNaming::Key;
    bool deactivateBeforeNaming = false;
    bool lastSiblingOnMake = false;
    bool lastSiblingOnSpawn = false;
    bool unrotateAfterSpawn = false;
    // ReturnToPool, in this order: park at (-5, -5, 0), unrotate and turn 15 degrees,
    // place last among siblings; then always deactivate.
    bool parkOnReturn = false;
    bool turnOnReturn = false;
    bool lastSiblingOnReturn = false;
    // Keys the list must hold; a list without one of them fails the load naming it.
    const std::string_view* requiredKeys = nullptr;
    std::size_t requiredCount = 0;
};

}  // namespace game
