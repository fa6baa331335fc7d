#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeId.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/time/Routines.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Service.h"
#include "engine/time/Time.h"

namespace engine {

// A scene load in progress; it holds at 0.9 until activation is allowed.
struct AsyncOperation : AsyncSignal {
    std::string scene;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    std::string error;  // why the load failed, once done; empty when it succeeded
};

struct EngineOptions {
    std::filesystem::path assets = DefaultAssetsDir();
    std::uint64_t seed = 1;
    bool echoLog = true;
};

class Engine : public World {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine() override;

    static Engine& Current();

    // One frame of real duration dt seconds.
    void Tick(float realDt);
    void Run(int frames, float realDt = 0.02f);

    // Scenes: LoadScene takes effect at the start of the next frame.
    void LoadScene(std::string name);
    void LoadSceneNow(std::string_view name);  // throws DataError; the old scene is kept then
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    void ReloadScene() { LoadScene(activeScene_); }
    // Whether the next frame starts by loading a scene (an asynchronous load only once allowed).
    bool sceneChangePending() const {
        return !pendingScene_.empty() || (pendingAsync_ && pendingAsync_->allowSceneActivation);
    }
    const std::string& activeSceneName() const { return activeScene_; }

    Assets& assets() { return assets_; }
    Scheduler& scheduler() { return scheduler_; }
    Routines& routines() { return routines_; }

    template <class T>
    T& AddService(std::unique_ptr<T> s) {
        T& ref = *s;
        services_.push_back(std::move(s));
        found_.clear();
        return ref;
    }
    // The first service that is a T, as dynamic_cast finds it; the answer is kept per asked class
    // (services are asked for many times a frame, added a few times a run).
    template <class T>
    T* GetService() const {
        const TypeId asked = TypeIdOf<T>();
        for (const FoundService& f : found_)
            if (f.asked == asked) return static_cast<T*>(f.service);
        T* found = nullptr;
        for (const auto& s : services_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        found_.push_back({asked, found});
        return found;
    }

    void DestroyAfter(Object& object, float delay) override;
    void ScheduleCall(Behaviour& b, std::string_view method, double delay, double rate) override;
    void CancelCalls(Behaviour& b, std::optional<std::string_view> method) override;
    bool HasCalls(const Behaviour& b, std::optional<std::string_view> method) const override;
    RoutineId StartRoutine(Behaviour& b, Routine r) override;
    void StopRoutine(Behaviour& b, RoutineId id) override;
    void StopRoutines(Behaviour& b) override;

private:
    template <class F>
    void EachService(F&& f);
    void ProcessSceneLoad();
    void SwapScene(std::string_view name);
    void RunDelayedDestroys();

    struct DelayedDestroy {
        double due;
        Object* object;
        std::uint32_t slot, gen;
    };

    Assets assets_;
    Scheduler scheduler_;
    Routines routines_;
    std::vector<std::unique_ptr<Service>> services_;
    struct FoundService {
        TypeId asked;
        void* service;  // the T* of the asked class, or null
    };
    mutable std::vector<FoundService> found_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::string activeScene_;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    double fixedAccumulator_ = 0;
};

namespace SceneManager {
void LoadScene(std::string name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
const std::string& ActiveSceneName();
}  // namespace SceneManager

}  // namespace engine
