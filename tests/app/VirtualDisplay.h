#pragma once

#include <sys/types.h>

#include <string>

namespace apptest {

// An X server of its own with no screen behind it (Xvfb), for as long as this lives: 1920 x 1080
// at 24 bits, on a display number the server picks.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return !name_.empty(); }
    const std::string& name() const { return name_; }  // ":N", for DISPLAY

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace apptest
