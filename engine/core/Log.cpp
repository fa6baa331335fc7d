#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/World.h"

namespace engine {

void Log::Write(std::string_view line) {
    if (echo) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    lines_.emplace_back(line);
    while (lines_.size() > capacity) lines_.pop_front();
}

bool Log::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

namespace Debug {
void Log(std::string_view line) {
    if (World* w = World::CurrentOrNull()) w->log().Write(line);
    else std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}
}  // namespace Debug

}  // namespace engine
