#pragma once

#include <string_view>

// Texts of the HTTP front itself: the bodies of the replies it gives before a request reaches
// the backend.
namespace server::http {

inline constexpr std::string_view PlainText = "text/plain; charset=utf-8";
inline constexpr std::string_view BadRequestBody = "error: not an HTTP request this server reads";
inline constexpr std::string_view MethodBody = "error: only GET is served";
inline constexpr std::string_view TimedOutBody = "error: the request did not arrive in time";
inline constexpr std::string_view TooLargeBody = "error: the request is too large";
inline constexpr std::string_view NotImplementedBody = "error: a request body in chunks is not read";
inline constexpr std::string_view VersionBody = "error: HTTP/1.0 and HTTP/1.1 are served";
inline constexpr std::string_view FailedBody = "error: the backend failed";
inline constexpr std::string_view AllowedMethod = "GET";

}  // namespace server::http
