#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Where services write their log lines; one line per call, no trailing newline.
using LogSink = std::function<void(std::string_view)>;

LogSink StderrLogSink();

}  // namespace engine
