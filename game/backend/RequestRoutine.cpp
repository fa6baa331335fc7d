/*
 * Carries one backend request from log line to handlers: RequestRoutine awaits the GET that Send
 * starts, then passes the result to HandleExchange, which decodes it and picks the handlers to
 * call. EngineHttp and DeviceCipher supply the client and the cipher settings from the current
 * engine and the device stores.
 */
#include "game/backend/RequestRoutine.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/net/HttpService.h"
#include "engine/store/DeviceStores.h"
#include "game/backend/ReplyDecoding.h"
#include "game/backend/Texts.h"

namespace game::backend {

// config, request and handlers are taken by value so that they live in the coroutine frame across
// the await; references could dangle once the caller returns.
engine::Routine RequestRoutine(engine::HttpClient& http, CipherConfig config, BackendRequest request,
                               ReplyHandlers handlers) {
    const engine::HttpResult result = co_await Send(http, request);
    HandleExchange(config, request, result, handlers);
}

engine::Await<engine::HttpResult> Send(engine::HttpClient& http, const BackendRequest& request) {
    engine::Debug::Log(std::string(RequestLogPrefix) + request.LogAddress());
    return http.Get(request.Address());
}

void HandleExchange(const CipherConfig& config, const BackendRequest& request, const engine::HttpResult& result,
                    const ReplyHandlers& handlers) {
    if (result.status == 0) {
        engine::Debug::Log(std::string(NetworkErrorLogPrefix) + result.error);
        if (handlers.onNetworkError) handlers.onNetworkError(result.error);
        return;
    }
    const auto decoded = DecodeReply(config, request, result.body);
    if (IsForcedExit(request.Kind(), decoded)) {
        if (handlers.onForcedExit) handlers.onForcedExit();
        // With replyAfterForcedExit set, a refused reply reaches both handlers, onForcedExit
        // first.
        if (!handlers.replyAfterForcedExit) return;
    }
    if (handlers.onReply) handlers.onReply(BackendReply{decoded, result.body});
}

engine::HttpClient& EngineHttp() {
    engine::Engine& e = engine::Engine::Current();
    if (auto* s = e.GetService<engine::HttpService>()) return s->client();
    return e.AddService(std::make_unique<engine::HttpService>(engine::DeviceStores::Get().settings())).client();
}

CipherConfig DeviceCipher() { return CipherConfig::FromSettings(engine::DeviceStores::Get().settings()); }

}  // namespace game::backend
