/*
 * Turns the text of a request head into a RequestHead, or into the status to refuse it with.
 * ParseHead splits the request line first, then takes header lines one by one off the front of
 * what remains, and settles keep-alive only after the last, since Connection may stand anywhere
 * and repeat. The helpers work on views into the caller's buffer; method and target are copied, so
 * the result may outlive it.
 */
#include "server/http/RequestHead.h"

#include <algorithm>
#include <cstdint>

namespace server::http {

namespace {

constexpr int kBadRequest = 400;
constexpr int kVersion = 505;

// ASCII ranges are compared by hand, so no locale changes the answer and a byte above 0x7f is no
// token character, whether char is signed or not.
bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsTokenChar); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Only spaces and tabs go: a stray CR stays in the value, where ParseHead refuses it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Whether the comma-separated list holds the token (case-insensitive).
bool ListHas(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        if (SameName(Trim(list.substr(0, comma)), token)) return true;
        // Without this stop, npos + 1 would wrap to 0, remove nothing and loop forever.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

std::variant<RequestHead, int> ParseHead(std::string_view head) {
    const auto lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);

    const auto first = line.find(' ');
    const auto last = line.rfind(' ');
    // Equal positions mean a single space, as in "GET /x". With more than two, the extra ones land
    // in the target and are refused below.
    if (first == std::string_view::npos || first == last) return kBadRequest;
    RequestHead r;
    r.method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, last - first - 1);
    const std::string_view version = line.substr(last + 1);
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
    // as control characters.
    if (!IsToken(r.method) || target.empty() || std::any_of(target.begin(), target.end(), [](char c) {
            return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
        }))
        return kBadRequest;
    r.target = target;
    const bool http10 = version == "HTTP/1.0";
    if (!http10 && version != "HTTP/1.1") return version.starts_with("HTTP/") ? kVersion : kBadRequest;

    bool close = false, keepAlive = false;
    while (!rest.empty()) {
        const auto end = rest.find("\r\n");
        // An empty line would have no colon and be refused, so the caller must leave off the
        // closing blank line.
        const std::string_view field = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        const auto colon = field.find(':');
        // A line folded onto the one before, or a name with space before its colon, is refused.
        if (colon == std::string_view::npos || !IsToken(field.substr(0, colon))) return kBadRequest;
        const std::string_view name = field.substr(0, colon);
        const std::string_view value = Trim(field.substr(colon + 1));
        if (std::any_of(value.begin(), value.end(), [](char c) { return c == '\0' || c == '\r' || c == '\n'; }))
            return kBadRequest;
        if (SameName(name, "Content-Length")) {
            if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return kBadRequest;
            std::size_t length = 0;
            for (const char c : value) {
                const std::size_t digit = static_cast<std::size_t>(c - '0');
                // Tests before multiplying, so the length sticks at SIZE_MAX instead of wrapping
                // to a small one. With an 8-bit maximum of 255, 25 then 6 gives 25 > 24 and
                // sticks; 25 then 5 still fits.
                length = length > (SIZE_MAX - digit) / 10 ? SIZE_MAX : length * 10 + digit;
            }
            // Repeated lengths are compared as numbers: "5" and "05" agree, "5" and "6" are
            // refused.
            if (r.contentLength && *r.contentLength != length) return kBadRequest;
            r.contentLength = length;
        } else if (SameName(name, "Transfer-Encoding")) {
            r.chunked = true;
        } else if (SameName(name, "Connection")) {
            close = close || ListHas(value, "close");
            keepAlive = keepAlive || ListHas(value, "keep-alive");
        }
    }
    // Both framings at once is how requests are smuggled past a proxy.
    if (r.chunked && r.contentLength) return kBadRequest;
    // HTTP/1.1 keeps the connection unless told to close it; HTTP/1.0 only when asked to keep it.
    r.keepAlive = !close && (!http10 || keepAlive);
    return r;
}

}  // namespace server::http
