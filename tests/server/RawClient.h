#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace server::testing {

// A socket to the server, read with a deadline.
class RawClient {
public:
    explicit RawClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawClient() { ::close(fd_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }
    bool Send(std::string_view text) const {
        return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // Reads until `done` holds of what arrived, the peer closes, or the deadline passes.
    template <class Done>
    std::string ReadUntil(Done done, std::chrono::milliseconds within = std::chrono::milliseconds(5000)) {
        const auto until = std::chrono::steady_clock::now() + within;
        while (!done(in_) && !closed_) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
            if (left <= 0) break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) break;
            char buffer[65536];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) closed_ = true;
            else in_.append(buffer, static_cast<std::size_t>(n));
        }
        return in_;
    }
    // One whole reply (by its Content-Length), taken off what was read.
    std::optional<std::string> Reply(std::chrono::milliseconds within = std::chrono::milliseconds(5000)) {
        ReadUntil([](const std::string& in) { return Whole(in) > 0; }, within);
        const std::size_t length = Whole(in_);
        if (length == 0) return std::nullopt;
        auto reply = in_.substr(0, length);
        in_.erase(0, length);
        return reply;
    }
    // True once the server has closed the connection.
    bool Closed(std::chrono::milliseconds within = std::chrono::milliseconds(5000)) {
        ReadUntil([](const std::string&) { return false; }, within);
        return closed_;
    }

private:
    static std::size_t Whole(const std::string& in) {
        const auto end = in.find("\r\n\r\n");
        if (end == std::string::npos) return 0;
        const auto at = in.find("Content-Length: ");
        if (at == std::string::npos || at > end) return 0;
        const std::size_t length = end + 4 + std::stoul(in.substr(at + 16));
        return in.size() >= length ? length : 0;
    }
    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
    std::string in_;
};

inline int Status(const std::string& reply) { return std::stoi(reply.substr(9, 3)); }
inline std::string Body(const std::string& reply) { return reply.substr(reply.find("\r\n\r\n") + 4); }
inline bool Has(const std::string& reply, std::string_view header) {
    return reply.substr(0, reply.find("\r\n\r\n")).find(header) != std::string::npos;
}

}  // namespace server::testing
