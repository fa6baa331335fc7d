#pragma once

#include <string_view>

namespace engine {

// A platform piece that takes part in the frame (physics, input, animation, rendering, HTTP).
// Its own header, so a service can be declared without the whole engine.
class Service {
public:
    virtual ~Service() = default;
    virtual void OnInput() {}                    // step 2
    virtual void OnPhysicsStep(float /*dt*/) {}  // inside each fixed step, after FixedUpdate
    virtual void OnBeforeRoutines() {}           // step 6, before calls and routines resume
    virtual void OnAnimate(float /*dt*/) {}      // step 7
    virtual void OnRender() {}                   // step 8, after LateUpdate and destruction
    virtual void OnSceneUnload() {}              // before the old scene's objects go
    // A scene load failed at the start of a frame; the old scene is still running.
    virtual void OnSceneLoadFailed(std::string_view /*scene*/, std::string_view /*error*/) {}
};

}  // namespace engine
