/*
 * Makes a log sink that prints each line to standard error.
 */
#include "engine/settings/LogSink.h"

#include <cstdio>

namespace engine {

LogSink StderrLogSink() {
    return [](std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); };
}

}  // namespace engine
