#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/backend/BackendReply.h"
#include "game/backend/LoadoutCache.h"

namespace game::menus {

// The home screen's and the warehouse's RequestProfile: deletes the stored loadout cache, builds
// ProfileRequest from the stored values and starts its routine on `owner`. A network error shows
// the network message. Without a usable session key nothing is sent (one log line).
void SendProfileRequest(engine::Behaviour& owner, std::function<void(const backend::BackendReply&)> onReply);

// The first steps of every profile reply: deletes the stored loadout cache, then splits the text
// at '&' and the four part fields at '#'. Throws BackendError for a reply that does not decode,
// holds fewer than `minFields` fields, or a part field without a level.
struct ProfileFields {
    std::vector<std::string> fields;
    backend::LoadoutSlots slots;
};
ProfileFields OpenProfileReply(const backend::BackendReply& reply, std::size_t minFields);

}  // namespace game::menus
