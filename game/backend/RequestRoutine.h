#pragma once

#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResult.h"
#include "game/backend/BackendRequest.h"
#include "game/backend/CipherConfig.h"
#include "game/backend/ReplyHandlers.h"

namespace game::backend {

// The shared request routine: log line (base and fixed pieces only), GET, then either the
// network error line or the decoded body to the handlers. Start it with StartCoroutine; the
// client must outlive it (it is the engine's HTTP service).
engine::Routine RequestRoutine(engine::HttpClient& http, CipherConfig config, BackendRequest request,
                               ReplyHandlers handlers);

// The routine's first half, for a sender that chains exchanges in a routine of its own: the
// log line, then the GET to await.
engine::Await<engine::HttpResult> Send(engine::HttpClient& http, const BackendRequest& request);

// The part after the GET: what the routine does with a finished exchange. Only a transfer that
// got no HTTP reply at all is a network error; an error status's body is decoded like any reply.
void HandleExchange(const CipherConfig& config, const BackendRequest& request, const engine::HttpResult& result,
                    const ReplyHandlers& handlers);

// The current engine's HTTP client (its HttpService, added on first use with the device settings).
engine::HttpClient& EngineHttp();
// The cipher texts of the device settings; throws BackendError when one is missing.
CipherConfig DeviceCipher();

}  // namespace game::backend
