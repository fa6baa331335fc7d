/*
 * Finds the current engine's account service, or builds one over the shared HTTP client and hands
 * it to the engine, which later calls then get it from.
 */
#include "game/account/AccountServiceOf.h"

#include <memory>

#include "engine/net/HttpAccountService.h"
#include "engine/store/DeviceStores.h"
#include "game/account/Texts.h"
#include "game/backend/RequestRoutine.h"

namespace game::account {

engine::AccountService& AccountServiceOf() {
    engine::Engine& e = engine::Engine::Current();
    if (auto* s = e.GetService<engine::AccountService>()) return *s;
    // The HTTP service first, so that replies are polled before the login hears of them.
    engine::HttpClient& http = backend::EngineHttp();
    // The five values are matched by position and are all strings, so two swapped ones would still
    // compile.
    engine::HttpAccountService::Protocol protocol{
        std::string(AccountServiceLoginPath), std::string(AccountObjectIdMember), std::string(AccountErrorCodeMember),
        std::string(AccountErrorMessageMember), std::string(backend::AccountNamePiece)};
    return e.AddService(std::make_unique<engine::HttpAccountService>(http, engine::DeviceStores::Get().DeviceId(),
                                                                     std::move(protocol)));
}

}  // namespace game::account
