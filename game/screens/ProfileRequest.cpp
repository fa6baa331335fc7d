#include "game/screens/ProfileRequest.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/backend/Fields.h"
#include "game/backend/RequestBuilders.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"

namespace game::menus {

void SendProfileRequest(engine::Behaviour& owner, std::function<void(const backend::BackendReply&)> onReply) {
    Values().DeleteLoadoutCache();
    try {
        const backend::CipherConfig config = Cipher();
        backend::BackendRequest request = backend::MakeProfileRequest(config, Values().Inputs(config));
        owner.StartCoroutine(SendRequest(std::move(request), {.onReply = std::move(onReply),
                                                               .onNetworkError = [](std::string_view) { ShowNetworkError(); },
                                                               .onForcedExit = [] { ShowForcedExit(); }}));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(RequestNotSentLog) + e.what());
    }
}

ProfileFields OpenProfileReply(const backend::BackendReply& reply, std::size_t minFields) {
    Values().DeleteLoadoutCache();
    std::vector<std::string> fields = backend::DecodedFields(reply, '&', minFields);
    backend::LoadoutSlots slots = backend::LoadoutFromReplyFields(fields);
    return ProfileFields{std::move(fields), std::move(slots)};
}

}  // namespace game::menus
