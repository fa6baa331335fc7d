/*
 * Connects game code with a host system through one service per engine. Outgoing requests are
 * static and reach that service through Get. Incoming messages wait in inbox_ from Send until
 * OnBeforeRoutines hands them to the listeners registered with Listen.
 */
#include "engine/render/PlatformBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PlatformBridge& PlatformBridge::Get() {
    Engine& e = Engine::Current();
    if (auto* b = e.GetService<PlatformBridge>()) return *b;
    return e.AddService(std::make_unique<PlatformBridge>());
}

void PlatformBridge::Restart() {
    PlatformBridge& b = Get();
    // Counted before the scene check, so a restart that throws for want of a start scene is still
    // counted.
    ++b.restarts;
    Debug::Log("platform: restart");
    if (b.startScene.empty()) throw std::runtime_error("no start scene to restart into");
    SceneManager::LoadScene(b.startScene);
}

void PlatformBridge::CallHost(std::string_view className, std::string_view fieldName, std::string_view method) {
    std::string call = std::string(className) + "." + std::string(fieldName) + "." + std::string(method);
    Debug::Log("platform: host call " + call + " (no host on the desktop)");
    Get().hostCalls.push_back(std::move(call));
}

void PlatformBridge::Send(std::string objectName, std::string method, std::string text) {
    inbox_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void PlatformBridge::Listen(Behaviour& owner, std::string method, std::function<void(std::string_view)> receive) {
    listeners_.push_back({ObjectRef<Behaviour>(owner), std::move(method), std::move(receive)});
}

void PlatformBridge::OnBeforeRoutines() {
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    // Messages sent while these are delivered wait for the next frame.
    std::deque<Message> due;
    // Swapping empties inbox_ first, so a Send from inside a listener cannot disturb the loop over
    // due.
    due.swap(inbox_);
    for (const Message& m : due) {
        GameObject* target = GameObject::Find(m.objectName);
        if (!target) {
            Debug::Log("platform: no object '" + m.objectName + "' for the host's " + m.method);
            continue;
        }
        // Copied: a listener may add another.
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& l : listeners) {
            Behaviour* owner = l.owner.get();
            // The owner is checked again because an earlier callback in this pass may have ended
            // it.
            if (!owner || &owner->gameObject() != target || l.method != m.method) continue;
            Engine::Current().Guard(owner, m.method.c_str(), [&] { l.receive(m.text); });
        }
    }
}

}  // namespace engine
