#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

// The debug log: plain lines, kept for tests and echoed to stderr unless quiet.
class Log {
public:
    void Write(std::string_view line);
    const std::deque<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }
    bool echo = true;
    std::size_t capacity = 20000;

private:
    std::deque<std::string> lines_;
};

namespace Debug {
void Log(std::string_view line);
}

}  // namespace engine
