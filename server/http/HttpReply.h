/*
 * Carries one reply as status, body and content type.
 */
#pragma once

#include <string>

namespace server::http {

struct HttpReply {
    int status = 200;
    std::string body;
    // Left empty, it is sent as plain text.
    std::string contentType;
};

}  // namespace server::http
