#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace server::http {

// The head of one HTTP/1.x request, as far as this server reads it.
struct RequestHead {
    std::string method;
    std::string target;  // as sent: nothing is decoded
    bool keepAlive = true;
    std::optional<std::size_t> contentLength;  // SIZE_MAX for a length past any limit
    bool chunked = false;                      // a Transfer-Encoding was given
};

// Reads the request line and the header lines (the blank line that ends them left off), or gives
// the status to refuse them with: 400 for what is no HTTP/1.x head (a smuggling pair of
// Content-Length and Transfer-Encoding among it), 505 for another version.
std::variant<RequestHead, int> ParseHead(std::string_view head);

}  // namespace server::http
