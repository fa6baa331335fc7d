/*
 * Writes the account values to the device's stores, then sends the identity request as a
 * coroutine. A reply, a network error and an exception during setup each lead to WakeControl, so a
 * failed sign-in still enables the control.
 */
#include "game/planes/LoginStandIn.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/net/HttpService.h"
#include "engine/store/DeviceStores.h"
#include "game/backend/AccountValues.h"
#include "game/backend/CipherConfig.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/RequestRoutine.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
constexpr std::size_t kSessionKeyLength = 8;
}  // namespace

void LoginStandIn::WakeControl() {
    // An unset control is skipped.
    if (control) control->SetEnabled(true);
}

void LoginStandIn::Start() {
    try {
        engine::DeviceStores& stores = engine::DeviceStores::Get();
        const backend::CipherConfig config = backend::CipherConfig::FromSettings(stores.settings());
        backend::AccountValues values(stores.secure());
        const backend::StringCipher cipher(config);
        values.StoreServerBase(config, stores.settings().Text(backend::ServerBaseSetting, ""));
        stores.secure().SetString(backend::AccountIdKey, cipher.EncryptDefault(accountId));
        stores.secure().SetString(backend::AccountNameKey, cipher.EncryptDefault(accountName));

        engine::Engine& e = engine::Engine::Current();
        auto* http = e.GetService<engine::HttpService>();
        // An HTTP service the engine already has is reused; a new one is handed over to the
        // engine, which then owns it.
        if (!http) http = &e.AddService(std::make_unique<engine::HttpService>(stores.settings()));
        // The reply can arrive after Start has returned, so its handler carries its own copy of
        // values instead of a reference to the local.
        backend::ReplyHandlers handlers{
            .onReply =
                [this, values](const backend::BackendReply& reply) mutable {
                    // Only a reply that decodes to exactly 8 characters is accepted. What gets
                    // stored is the reply body as received, not the decoded text; any other reply
                    // is just logged.
                    if (reply.decoded && reply.decoded->size() == kSessionKeyLength)
                        values.StoreIdentityReply(reply.body);
                    else
                        engine::Debug::Log(planes::LoginFailedLog);
                    WakeControl();
                },
            .onNetworkError = [this](std::string_view) { WakeControl(); },
        };
        StartCoroutine(backend::RequestRoutine(http->client(), config, backend::MakeIdentityRequest(values.Inputs(config)),
                                               std::move(handlers)));
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string(planes::LoginFailedLog) + ": " + e.what());
        WakeControl();
    }
}

}  // namespace game
