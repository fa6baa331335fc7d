#pragma once

namespace engine {

class Painter;

// Where frames go: a window, or PNG files from the software renderer.
class Output {
public:
    virtual ~Output() = default;
    virtual bool WantsFrame(int frame) const = 0;
    virtual Painter& painter() = 0;
    virtual void Present(int frame) = 0;
};

}  // namespace engine
