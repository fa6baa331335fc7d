#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/HttpReply.h"

namespace server::http {

// What one server takes of a client, and how long it waits for it.
struct Limits {
    std::size_t maxHead = 16 * 1024;  // request line and headers
    std::size_t maxBody = 4 * 1024;   // a GET carries none; a small one is read and dropped
    // A request must have arrived whole this long after its first byte (a new connection's first
    // request, after the connection), a reply been taken this long after it was ready.
    std::chrono::milliseconds readTimeout{5000};
    std::chrono::milliseconds writeTimeout{5000};
    std::chrono::milliseconds idleTimeout{30000};  // a kept-alive connection with no request
    std::chrono::milliseconds stopDeadline{5000};  // from Stop to the end of Run
    int backlog = 4096;                            // the kernel caps it at net.core.somaxconn
    std::size_t maxConnections = 8192;
    int workers = 4;  // threads that run the handler; the rest is one event loop
};

// Why the front refused a request before it reached the handler.
enum class Refusal {
    BadRequest,
    Method,
    TimedOut,
    TooLarge,
    NotImplemented,
    Version,
    TooManyConnections,
    WriteTimedOut
};
std::string_view RefusalName(Refusal refusal);

// An HTTP/1.1 front for GET requests: one thread reads and writes every connection (epoll, no
// thread waits on a client), and a pool of workers runs the handler on each complete request. A
// slow or oversized request costs a connection and a buffer only, and is refused by the limits.
class HttpServer {
public:
    // Runs on a worker thread with the request's target as sent (path and raw query); may throw,
    // which answers 500.
    using Handler = std::function<HttpReply(std::string_view target)>;
    // Runs on the event loop's thread.
    using RefusalHook = std::function<void(Refusal)>;

    HttpServer(Handler handler, Limits limits, RefusalHook onRefusal = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds host:port (0: any free port) and returns the port taken; throws when it cannot.
    int Bind(const std::string& host, int port);
    // Serves until Stop. Then it takes no new connection, closes the idle ones at once, answers
    // the requests it has read (with Connection: close) and returns. False when stopDeadline
    // passed first: a handler still running is left behind (the state it uses goes when it
    // returns), and the caller should end the process.
    bool Run();
    // From any thread, a signal watcher's among them; again and again is fine.
    void Stop();
    // Requests the handler answered.
    std::uint64_t served() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace server::http
