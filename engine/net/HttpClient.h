#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/HttpCall.h"
#include "engine/net/HttpResult.h"
#include "engine/settings/Settings.h"

namespace engine {

// HTTP GET on libcurl's multi interface, polled from the frame loop; main thread only.
// The URL goes out exactly as given (no re-encoding, no dot-segment removal); http and https
// only, redirects are not followed, TLS peers are verified. Time limits come from the
// settings `httpConnectTimeoutMs` and `httpTimeoutMs`; a reply body longer than the setting
// `httpMaxReplyBytes` ends its call as a network error (status 0). At most kMaxHostConnections
// connections go to one host at once; later calls wait their turn, as a browser's do, since a
// small server's listen backlog drops the connects past it and each comes again only a second or
// more later. Nothing here logs a URL: the first transfer to an address that gets no reply warns
// once with its scheme, host and port only.
class HttpClient {
public:
    explicit HttpClient(const Settings& s);
    ~HttpClient();  // calls still in flight complete with an error
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Non-blocking; the call completes in a later Poll (at once if it cannot be started).
    std::shared_ptr<const HttpCall> Start(std::string url);
    // For routines: `HttpResult r = co_await http.Get(url);`
    Await<HttpResult> Get(std::string url);

    void Poll();  // once per frame; completes finished calls in the order they finished
    std::size_t inFlight() const;

    static constexpr int kDefaultConnectTimeoutMs = 10000;
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kDefaultMaxReplyBytes = 8 * 1024 * 1024;
    static constexpr long kMaxHostConnections = 6;

private:
    std::shared_ptr<HttpCall> Begin(std::string url);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
