/*
 * Serves HTTP with one event loop and a pool of workers. The loop accepts and reads connections,
 * cuts whole requests out of their buffers and queues the targets as jobs; a worker runs the
 * handler, puts the reply on the done list and wakes the loop, which writes it and then reads on
 * or closes. While Serve runs, the loop's thread alone touches the connections, so they have no
 * lock; the two queues between the threads have one mutex each. Bind comes before Run, and a
 * server that was stopped stays stopped.
 */
#include "server/http/HttpServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/http/RequestHead.h"
#include "server/http/Texts.h"

namespace server::http {

namespace {

using Clock = std::chrono::steady_clock;

// Ids 0 and 1 mark the listening socket and the wake-up eventfd in epoll's data; connections count
// from 2, so one lookup key tells all three apart.
constexpr std::uint64_t kListenId = 0;
constexpr std::uint64_t kWakeId = 1;
// How often deadlines are looked at; a timeout ends at most this late.
constexpr auto kSweep = std::chrono::milliseconds(20);

std::string_view Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 413: return "Content Too Large";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        case 505: return "HTTP Version Not Supported";
        default: return "Status";
    }
}

// Builds the whole reply as bytes. extraHeader must bring its own line end, since the blank line
// that closes the head follows directly. Content-Length counts bytes: a body of "hello" gives 5.
std::string Format(const HttpReply& reply, bool keepAlive, std::string_view extraHeader = {}) {
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + ' ' + std::string(Reason(reply.status)) + "\r\n";
    out += "Content-Type: " + (reply.contentType.empty() ? std::string(PlainText) : reply.contentType) + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += extraHeader;
    out += "\r\n";
    out += reply.body;
    return out;
}

[[noreturn]] void SystemFail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

}  // namespace

// The switch has no default, so a compiler can warn when a new Refusal has no name; the last
// return covers a value outside the enum.
std::string_view RefusalName(Refusal refusal) {
    switch (refusal) {
        case Refusal::BadRequest: return "bad request";
        case Refusal::Method: return "method";
        case Refusal::TimedOut: return "timed out";
        case Refusal::TooLarge: return "too large";
        case Refusal::NotImplemented: return "chunked body";
        case Refusal::Version: return "http version";
        case Refusal::TooManyConnections: return "too many connections";
        case Refusal::WriteTimedOut: return "reply not taken";
    }
    return "refused";
}

// Splits its fields by thread. The loop owns connections, nextId, now and acceptPausedUntil;
// jobsMutex guards jobs, workersEnd and, once the workers run, liveWorkers; doneMutex guards done;
// stopping and served are atomic.
struct HttpServer::Impl : std::enable_shared_from_this<HttpServer::Impl> {
    struct Connection {
        // A connection goes from Reading to Handling to Writing and back to Reading. A refused
        // request skips Handling.
        enum class State { Reading, Handling, Writing };
        int fd = -1;
        State state = State::Reading;
        std::string in;   // read, not yet taken as a request
        std::string out;  // the reply being written
        std::size_t sent = 0;
        bool keepAlive = true;       // after the reply being written
        bool started = false;        // reading: a request's first byte has arrived
        bool answeredOnce = false;   // a kept-alive connection waits idleTimeout for its next request
        bool peerClosed = false;     // the client sent all it will send
        Clock::time_point deadline;  // reading or writing must be over by then
    };
    // Holds the connection's id, not a pointer: the connection may be closed while the handler
    // runs.
    struct Job {
        std::uint64_t id;
        std::string target;
    };
    struct Done {
        std::uint64_t id;
        HttpReply reply;
    };

    Handler handler;
    Limits limits;
    RefusalHook onRefusal;
    int listenFd = -1, epollFd = -1, wakeFd = -1;
    bool listening = false;
    std::atomic<bool> stopping{false};
    std::atomic<std::uint64_t> served{0};
    std::unordered_map<std::uint64_t, Connection> connections;
    // Ids are not reused, unlike descriptors. A late reply for a closed connection therefore
    // cannot reach a newer one that was given the same descriptor.
    std::uint64_t nextId = 2;
    // Read once a turn, after epoll_wait, so all deadlines set or checked in that turn share one
    // time.
    Clock::time_point now = Clock::now();
    // Set while the listening socket is out of the epoll set; Sweep puts it back.
    std::optional<Clock::time_point> acceptPausedUntil;

    std::mutex jobsMutex;
    std::condition_variable jobsReady;
    std::deque<Job> jobs;
    bool workersEnd = false;
    std::mutex doneMutex;
    std::vector<Done> done;
    std::condition_variable workerExited;
    int liveWorkers = 0;
    std::vector<std::thread> workers;
    bool abandoned = false;

    Impl(Handler h, Limits l, RefusalHook r) : handler(std::move(h)), limits(l), onRefusal(std::move(r)) {
        epollFd = epoll_create1(EPOLL_CLOEXEC);
        wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (epollFd < 0 || wakeFd < 0) SystemFail("epoll");
        Watch(wakeFd, kWakeId, EPOLLIN, EPOLL_CTL_ADD);
    }

    ~Impl() {
        for (auto& [id, c] : connections) ::close(c.fd);
        if (listenFd >= 0) ::close(listenFd);
        ::close(wakeFd);
        ::close(epollFd);
    }

    void Watch(int fd, std::uint64_t id, std::uint32_t events, int op) const {
        epoll_event e{};
        e.events = events;
        e.data.u64 = id;
        epoll_ctl(epollFd, op, fd, &e);
    }

    void Wake() const {
        // Adds 1 to the eventfd's counter, so several wake-ups before the loop's next read merge
        // into one. The result can be ignored: a write that would block means the counter is full,
        // and then the loop is due to wake anyway.
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(wakeFd, &one, sizeof one);
    }

    void Refused(Refusal r) const {
        if (onRefusal) onRefusal(r);
    }

    // --- connections ---

    void Close(std::uint64_t id) {
        // An id already gone is ignored. Erasing ends the Connection, so a caller that holds a
        // reference to it must not use it after this, nor after Write, Flush or TakeRequest, which
        // can end here.
        const auto it = connections.find(id);
        if (it == connections.end()) return;
        ::close(it->second.fd);  // also takes it out of the epoll set
        connections.erase(it);
    }

    void Accept() {
        while (true) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                // ECONNABORTED means that this client left while still in the backlog; the next
                // one may be fine.
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    // Out of descriptors: the backlog waits a moment instead of waking this loop
                    // again and again.
                    Refused(Refusal::TooManyConnections);
                    epoll_ctl(epollFd, EPOLL_CTL_DEL, listenFd, nullptr);
                    acceptPausedUntil = now + std::chrono::milliseconds(100);
                }
                return;
            }
            if (connections.size() >= limits.maxConnections) {
                // Counted before the client can see the close.
                Refused(Refusal::TooManyConnections);
                ::close(fd);
                continue;
            }
            const int on = 1;
            // Sends a small reply at once instead of holding it back to join it with later data.
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            const std::uint64_t id = nextId++;
            // References into an unordered_map survive later insertions, so c stays valid until
            // its own entry is erased.
            Connection& c = connections[id];
            c.fd = fd;
            c.deadline = now + limits.readTimeout;
            Watch(fd, id, EPOLLIN, EPOLL_CTL_ADD);
        }
    }

    void Read(std::uint64_t id, Connection& c) {
        char buffer[16 * 1024];
        // Never more than one request's worth waits unread in memory.
        const std::size_t most = limits.maxHead + limits.maxBody + sizeof buffer;
        // With the default limits, most is 16384 + 4096 + 16384 = 36864 bytes. The size is checked
        // before each recv, so the buffer can end at up to 36863 + 16384 = 53247. A buffer that
        // full holds either a whole request or one over a limit, so TakeRequest can always act on
        // it.
        while (c.in.size() < most) {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                // Only the first byte of a request sets the deadline. Later bytes do not move it,
                // so a client that sends one byte at a time still has to finish within
                // readTimeout.
                if (!c.started) {
                    c.started = true;
                    c.deadline = now + limits.readTimeout;
                }
                c.in.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0) {
                // The client may still be reading, so a request that is already whole gets its
                // answer.
                c.peerClosed = true;
                break;
            }
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            Close(id);
            return;
        }
        TakeRequest(id, c);
    }

    // Takes the next whole request from what was read: to a worker, or refused here.
    void TakeRequest(std::uint64_t id, Connection& c) {
        const auto headEnd = c.in.find("\r\n\r\n");
        // The limit includes the blank line: with 16384, a headEnd of 16380 passes and 16381 does
        // not. A head found past the limit means the buffer is longer than maxHead too, so the
        // next line refuses it.
        if (headEnd == std::string::npos || headEnd + 4 > limits.maxHead) {
            if (c.in.size() > limits.maxHead) return Refuse(id, c, 431, TooLargeBody, Refusal::TooLarge);
            // The rest of this request can no longer come.
            if (c.peerClosed) Close(id);
            return;
        }
        auto parsed = ParseHead(std::string_view(c.in).substr(0, headEnd));
        // ParseHead gives an int, the status to answer, in place of a head it does not accept.
        if (const int* status = std::get_if<int>(&parsed))
            return Refuse(id, c, *status, *status == 505 ? VersionBody : BadRequestBody,
                          *status == 505 ? Refusal::Version : Refusal::BadRequest);
        RequestHead& head = std::get<RequestHead>(parsed);
        if (head.chunked) return Refuse(id, c, 501, NotImplementedBody, Refusal::NotImplemented);
        const std::size_t body = head.contentLength.value_or(0);
        // Refused from its head alone: the body is never read.
        if (body > limits.maxBody) return Refuse(id, c, 413, TooLargeBody, Refusal::TooLarge);
        // With headEnd 100 and a body of 20, a request is whole at 124 bytes. Exactly those are
        // erased below, and what follows them is the start of the next request.
        if (c.in.size() < headEnd + 4 + body) {
            if (c.peerClosed) Close(id);
            return;
        }
        c.in.erase(0, headEnd + 4 + body);
        // When the client has closed its side, this reply is the last on the connection.
        c.keepAlive = head.keepAlive && !c.peerClosed;
        if (head.method != AllowedMethod) {
            // HEAD too: it would run the handler (and move a session key on) for a body nobody reads.
            Refused(Refusal::Method);
            return Write(
                id, c,
                Format(HttpReply{405, std::string(MethodBody), std::string(PlainText)}, c.keepAlive, "Allow: GET\r\n"));
        }
        c.state = Connection::State::Handling;
        // No read or write events while the handler runs: further requests wait in the kernel, and
        // the loop is not woken for them. epoll reports EPOLLHUP and EPOLLERR even so. It also
        // means one job per connection at a time, which keeps replies in the order of their
        // requests.
        Watch(c.fd, id, 0, EPOLL_CTL_MOD);
        {
            const std::lock_guard lock(jobsMutex);
            jobs.push_back(Job{id, std::move(head.target)});
        }
        jobsReady.notify_one();
    }

    // Answers and then closes. After a request that was not taken whole, nothing tells where the
    // next one would begin, so the rest of the buffer is dropped.
    void Refuse(std::uint64_t id, Connection& c, int status, std::string_view body, Refusal why) {
        Refused(why);
        c.keepAlive = false;
        c.in.clear();
        Write(id, c, Format(HttpReply{status, std::string(body), std::string(PlainText)}, false));
    }

    // Tries to send at once; epoll is asked for help only when the socket's buffer is full.
    void Write(std::uint64_t id, Connection& c, std::string bytes) {
        c.out = std::move(bytes);
        c.sent = 0;
        c.state = Connection::State::Writing;
        c.deadline = now + limits.writeTimeout;
        Flush(id, c);
    }

    void Flush(std::uint64_t id, Connection& c) {
        while (c.sent < c.out.size()) {
            // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
            // SIGPIPE, which by default ends the process.
            const ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
            if (n > 0) {
                c.sent += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // The socket's buffer is full: OnEvent calls Flush again when there is room, and
                // sent keeps the place. The deadline stays as Write set it, so partial progress
                // buys no extra time.
                Watch(c.fd, id, EPOLLOUT, EPOLL_CTL_MOD);
                return;
            }
            Close(id);
            return;
        }
        // Looks at stopping again, since Stop may have come after the reply was formatted as
        // keep-alive.
        if (!c.keepAlive || stopping) {
            Close(id);
            return;
        }
        c.out.clear();
        c.state = Connection::State::Reading;
        c.answeredOnce = true;
        // Bytes left over are the start of a pipelined request and get readTimeout; with none, the
        // connection may stay idle for idleTimeout.
        c.started = !c.in.empty();
        c.deadline = now + (c.started ? limits.readTimeout : limits.idleTimeout);
        Watch(c.fd, id, EPOLLIN, EPOLL_CTL_MOD);
        // A pipelined request may already be here whole.
        if (c.started) TakeRequest(id, c);
    }

    void OnEvent(const epoll_event& e) {
        const std::uint64_t id = e.data.u64;
        if (id == kListenId) return Accept();
        if (id == kWakeId) {
            std::uint64_t count = 0;
            // Resets the counter; otherwise epoll would report the eventfd again on every turn.
            // The finished replies themselves are picked up by TakeDone later in the same turn.
            [[maybe_unused]] const auto n = ::read(wakeFd, &count, sizeof count);
            return;
        }
        const auto it = connections.find(id);
        if (it == connections.end()) return;
        Connection& c = it->second;
        switch (c.state) {
            case Connection::State::Reading:
                // A hang-up or error is read as well: recv gives the bytes still waiting, then the
                // end or the error.
                if (e.events & (EPOLLIN | EPOLLHUP | EPOLLERR)) Read(id, c);
                break;
            case Connection::State::Writing:
                if (e.events & (EPOLLHUP | EPOLLERR)) Close(id);
                else if (e.events & EPOLLOUT) Flush(id, c);
                break;
            case Connection::State::Handling:
                // The client is gone; its reply, once made, finds no connection.
                if (e.events & (EPOLLHUP | EPOLLERR)) Close(id);
                break;
        }
    }

    void TakeDone() {
        std::vector<Done> ready;
        {
            const std::lock_guard lock(doneMutex);
            // Swapping empties the shared list in one short step, so workers do not wait while
            // replies are formatted and sent.
            ready.swap(done);
        }
        for (Done& d : ready) {
            // Counts a reply whose client has gone, and the 500 of a handler that threw.
            ++served;
            const auto it = connections.find(d.id);
            if (it == connections.end()) continue;
            Connection& c = it->second;
            c.keepAlive = c.keepAlive && !stopping;
            Write(d.id, c, Format(d.reply, c.keepAlive));
        }
    }

    void Sweep() {
        // Ids are collected first because Close erases from the map that the loop walks.
        // Connections in Handling are passed over: their deadline is left from reading and does
        // not limit the handler.
        std::vector<std::uint64_t> late;
        for (const auto& [id, c] : connections)
            if (c.state != Connection::State::Handling && now >= c.deadline) late.push_back(id);
        for (const std::uint64_t id : late) {
            Connection& c = connections.at(id);
            if (c.state == Connection::State::Writing) {
                Refused(Refusal::WriteTimedOut);
                Close(id);
            } else if (c.started) {
                // Told why, once and without waiting: a client that reads nothing is closed anyway.
                Refused(Refusal::TimedOut);
                const std::string reply = Format(HttpReply{408, std::string(TimedOutBody), {}}, false);
                [[maybe_unused]] const auto n = ::send(c.fd, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                Close(id);
            } else {
                Close(id);  // idle, or connected and silent
            }
        }
        // listening is false once BeginStop has closed the socket, and then there is nothing to
        // put back.
        if (acceptPausedUntil && now >= *acceptPausedUntil && listening) {
            acceptPausedUntil.reset();
            Watch(listenFd, kListenId, EPOLLIN, EPOLL_CTL_ADD);
        }
    }

    // Stop: no new connection, and the idle or half-read ones go; the rest finish their request.
    void BeginStop() {
        if (listenFd >= 0) {
            ::close(listenFd);
            // Keeps the destructor from closing the same descriptor number a second time.
            listenFd = -1;
            listening = false;
        }
        std::vector<std::uint64_t> idle;
        for (const auto& [id, c] : connections)
            if (c.state == Connection::State::Reading) idle.push_back(id);
        for (const std::uint64_t id : idle) Close(id);
    }

    // --- workers ---

    void Work() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(jobsMutex);
                jobsReady.wait(lock, [&] { return workersEnd || !jobs.empty(); });
                // The wait ended with no job, so workersEnd is set and this worker leaves.
                if (jobs.empty()) break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            HttpReply reply;
            // The handler runs with no lock held, so workers run side by side. An exception that
            // left the thread's function would end the process, so any kind becomes a 500.
            try {
                reply = handler(job.target);
            } catch (...) {
                reply = HttpReply{500, std::string(FailedBody), std::string(PlainText)};
            }
            {
                const std::lock_guard lock(doneMutex);
                done.push_back(Done{job.id, std::move(reply)});
            }
            // Comes after the reply is in the list. Without it the reply would lie there until
            // epoll_wait next returned, up to 20 ms later.
            Wake();
        }
        // The count changes under the mutex that Serve waits with, so Serve cannot miss the last
        // exit.
        const std::lock_guard lock(jobsMutex);
        --liveWorkers;
        workerExited.notify_all();
    }

    bool Serve() {
        // At least one worker, even for 0 or a negative setting. Set before the threads start, as
        // each of them subtracts itself at its end.
        liveWorkers = std::max(1, limits.workers);
        // Each worker holds the state, so that one left behind in a handler still has it.
        for (int i = 0; i < liveWorkers; ++i) workers.emplace_back([self = shared_from_this()] { self->Work(); });
        std::optional<Clock::time_point> stopBy;
        auto lastSweep = now;
        bool drained = true;
        epoll_event events[256];
        while (true) {
            // Returns after 20 ms without events, so that Sweep and the stop deadline are looked
            // at on a quiet server too. An interrupted wait gives -1 and skips the event loop
            // below.
            const int n = epoll_wait(epollFd, events, 256, static_cast<int>(kSweep.count()));
            now = Clock::now();
            for (int i = 0; i < n; ++i) OnEvent(events[i]);
            TakeDone();
            // Taken once: calling Stop again does not push the deadline back.
            if (stopping && !stopBy) {
                stopBy = now + limits.stopDeadline;
                BeginStop();
            }
            if (now - lastSweep >= kSweep) {
                Sweep();
                lastSweep = now;
            }
            if (stopBy) {
                // The stop ends as soon as the last connection is gone, well before the deadline
                // if the replies are quick.
                if (connections.empty()) break;
                if (now >= *stopBy) {
                    drained = false;
                    break;
                }
            }
        }
        // Whatever is left (past the deadline) is cut off now, not when the last worker ends.
        for (auto& [id, c] : connections) ::close(c.fd);
        connections.clear();
        {
            std::unique_lock lock(jobsMutex);
            // Set under the lock, so a worker cannot check the old value and then sleep through
            // the notification.
            workersEnd = true;
            jobs.clear();  // requests whose client is gone
            jobsReady.notify_all();
            // A handler that hangs (a store that does not answer) keeps its thread past the deadline.
            const auto until = stopBy.value_or(Clock::now()) + std::chrono::milliseconds(200);
            // The wait lets go of jobsMutex, which the workers need to leave. With the defaults it
            // ends at most 5200 ms after the stop began: 5000 for stopDeadline and 200 more.
            if (!workerExited.wait_until(lock, until, [&] { return liveWorkers == 0; })) abandoned = true;
        }
        if (abandoned) {
            // Destroying a std::thread that is neither joined nor detached would end the process.
            for (auto& w : workers) w.detach();
            return false;
        }
        for (auto& w : workers) w.join();
        workers.clear();
        // Can be false with all workers joined: connections were still open at the deadline and
        // were cut off.
        return drained;
    }
};

HttpServer::HttpServer(Handler handler, Limits limits, RefusalHook onRefusal)
    : impl_(std::make_shared<Impl>(std::move(handler), limits, std::move(onRefusal))) {}

HttpServer::~HttpServer() = default;

int HttpServer::Bind(const std::string& host, int port) {
    addrinfo hints{};
    // Takes IPv4 and IPv6 alike; the loop below tries the addresses found in turn and keeps the
    // first that both binds and listens.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0)
        throw std::runtime_error("cannot bind " + host + ": " + gai_strerror(rc));
    std::string failure = "no address";
    int fd = -1;
    for (auto* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        const int on = 1;
        // Lets a restarted server bind its port while old connections still sit in TIME_WAIT.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, impl_->limits.backlog) != 0) {
            // Taken before close, which may change errno.
            failure = std::strerror(errno);
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) throw std::runtime_error("cannot bind " + host + ":" + service + ": " + failure);
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    // Asks the kernel for the real port: a request for 0 may come back as 40123, and that is what
    // the caller gets.
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    const int taken = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                                  : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    impl_->listenFd = fd;
    impl_->listening = true;
    impl_->Watch(fd, kListenId, EPOLLIN, EPOLL_CTL_ADD);
    return taken;
}

bool HttpServer::Run() { return impl_->Serve(); }

void HttpServer::Stop() {
    // The flag goes first, so the turn that the wake-up starts already sees it. It is never
    // cleared: a Stop before Run makes Run begin its stop in the first turn.
    impl_->stopping = true;
    impl_->Wake();
}

std::uint64_t HttpServer::served() const { return impl_->served; }

}  // namespace server::http
