/*
 * Asks the backend, a short delay after Start, whether a feature is open and sets the lock overlay
 * to match. GetLevel builds the request from Type, the stored id and the encrypted Caozuo, and
 * UnlockGateReply takes the answer. The overlay is set before the answer is stored, so a failing
 * store changes nothing on screen.
 */
#include "game/screens/EqAlive.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/store/DeviceStores.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/StringCipher.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"

namespace game::menus {

namespace {
constexpr float kAskDelay = 0.5f;
}  // namespace

void EqAlive::Start() { Invoke("GetLevel", kAskDelay); }

void EqAlive::GetLevel() {
    // A cached answer is only ever OnValue or OffValue, and both are asked again; so is any other
    // text an older build may have left.
    StartRequest(*this,
                 [this](const backend::CipherConfig& config, const backend::RequestInputs& in) {
                     return backend::MakeOperationRequest(backend::RequestKind::UnlockGateRequest, config, in, Type,
                                                          in.storedId,
                                                          backend::StringCipher(config).EncryptDefault(Caozuo));
                 },
                 {.onReply = [this](const backend::BackendReply& r) { UnlockGateReply(r); },
                  .onForcedExit = [] { ShowForcedExit(); },
                  .replyAfterForcedExit = true});
}

void EqAlive::UnlockGateReply(const backend::BackendReply& reply) {
    const bool open = reply.decoded == OnValue;
    // The lock is hidden by scaling x and y to 0, while its object stays active. A reply with no
    // decoded text does not equal OnValue, so the lock shows.
    Suo->transform().SetLocalScale(open ? engine::Vector3{0, 0, 1} : engine::Vector3{1, 1, 1});
    if (reply.decoded != OnValue && reply.decoded != OffValue) return;
    try {
        // The return above leaves only the two known values, so decoded holds a text here.
        engine::DeviceStores::Get().secure().SetString(Caozuo, *reply.decoded);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(RequestNotSentLog) + e.what());
    }
}

}  // namespace game::menus
