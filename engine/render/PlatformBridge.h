#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Engine.h"

namespace engine {

// What the host system offers besides quitting and the browser: restarting the application,
// calling a named method of the host, and messages the host sends to an object by name with a
// text. On the desktop a restart loads the start scene again and a host call is one log line.
class PlatformBridge : public Service {
public:
    static PlatformBridge& Get();  // the current engine's, added on first use

    // The scene a restart opens; the app sets it to the game's start scene.
    std::string startScene;

    static void Restart();
    // The host activity's `method`, reached through `className`'s static field `fieldName`.
    static void CallHost(std::string_view className, std::string_view fieldName, std::string_view method);

    // A message from the host, delivered in the next frame's routine step to every listener of
    // `method` on the active object named `objectName`.
    void Send(std::string objectName, std::string method, std::string text);
    // `owner`'s listener; it ends with its component.
    void Listen(Behaviour& owner, std::string method, std::function<void(std::string_view text)> receive);

    void OnBeforeRoutines() override;

    std::vector<std::string> hostCalls;  // every host call made, as "class.field.method"
    int restarts = 0;

private:
    struct Message {
        std::string objectName, method, text;
    };
    struct Listener {
        ObjectRef<Behaviour> owner;
        std::string method;
        std::function<void(std::string_view)> receive;
    };
    std::deque<Message> inbox_;
    std::vector<Listener> listeners_;
};

}  // namespace engine
