/*
 * Handles both ends of a profile exchange: SendProfileRequest starts it with the shared handlers
 * for network errors and forced exits, and a caller's onReply can pass the reply to
 * OpenProfileReply to get its fields and loadout slots.
 */
#include "game/screens/ProfileRequest.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/backend/Fields.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/RequestBuilders.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"

namespace game::menus {

void SendProfileRequest(engine::Behaviour& owner, std::function<void(const backend::BackendReply&)> onReply) {
    Values().DeleteLoadoutCache();
    StartRequest(owner, backend::MakeProfileRequest,
                 {.onReply = std::move(onReply),
                  .onNetworkError = [](std::string_view) { ShowNetworkError(); },
                  .onForcedExit = [] { ShowForcedExit(); }});
}

ProfileFields OpenProfileReply(const backend::BackendReply& reply, std::size_t minFields) {
    // Comes first, so the deletion is asked for even when decoding throws.
    Values().DeleteLoadoutCache();
    std::vector<std::string> fields = backend::DecodedFields(reply, backend::profile_field::Separator, minFields);
    // Read before the return below moves fields away.
    backend::LoadoutSlots slots = backend::LoadoutFromReplyFields(fields);
    return ProfileFields{std::move(fields), std::move(slots)};
}

}  // namespace game::menus
