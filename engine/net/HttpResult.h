#pragma once

#include <string>

namespace engine {

// ok only for a 2xx reply. status 0 means no HTTP reply arrived (refused, timed out, ...);
// a non-2xx reply keeps its status and body. error is empty when ok.
struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

}  // namespace engine
