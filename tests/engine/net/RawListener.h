#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine::testutil {

// A bare TCP socket on 127.0.0.1 and a free port. Silent: accepts into the kernel backlog
// and never answers. Echo: answers one request with its request line as the body. Endless:
// answers one request with a body that never ends, until the client hangs up.
class RawListener {
public:
    enum class Mode { Silent, EchoRequestLine, EndlessBody };

    explicit RawListener(Mode mode) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        if (mode == Mode::EchoRequestLine) thread_ = std::thread([this] { EchoOnce(); });
        if (mode == Mode::EndlessBody) thread_ = std::thread([this] { StreamOnce(); });
    }
    ~RawListener() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // A port nothing listens on: bound once, then released.
    static int ClosedPort() {
        int port = 0;
        {
            const RawListener l(Mode::Silent);
            port = l.port();
        }
        return port;
    }

    // Bytes of the endless body sent before the client hung up.
    std::size_t streamed() const { return streamed_; }

private:
    static std::string ReadRequest(int c) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        return request;
    }

    void StreamOnce() {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        ReadRequest(c);
        const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        ::send(c, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string chunk(64 * 1024, 'x');
        for (;;) {
            const ssize_t n = ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (n <= 0) break;
            streamed_ += static_cast<std::size_t>(n);
        }
        ::close(c);
    }

    void EchoOnce() {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        const std::string request = ReadRequest(c);
        const std::string line = request.substr(0, request.find("\r\n"));
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(line.size()) +
                                  "\r\nConnection: close\r\n\r\n" + line;
        ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(c);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<std::size_t> streamed_ = 0;
    std::thread thread_;
};

}  // namespace engine::testutil
