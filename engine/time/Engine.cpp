/*
 * Runs the frame: Tick advances the clock and then drives scene loading, services, behaviours,
 * scheduled calls and routines in a fixed order. LoadScene, LoadSceneAsync and DestroyAfter only
 * record a request, which Tick carries out at its own point in the frame; LoadSceneNow swaps at
 * once. Calls by name are kept by the Scheduler and coroutines by Routines, and both are run from
 * Tick with the scaled clock time.
 */
#include "engine/time/Engine.h"

#include <algorithm>

namespace engine {

namespace {
// Float step sums stay within this of an exact multiple of the fixed step.
constexpr double kStepSlack = 1e-6;
}  // namespace

// By index: a service may add another (first use) while the frame walks the list.
template <class F>
void Engine::EachService(F&& f) {
    for (std::size_t i = 0; i < services_.size(); ++i) f(*services_[i]);
}

Engine::Engine(EngineOptions options) : assets_(std::move(options.assets)) {
    log().echo = options.echoLog;
    random().Seed(options.seed);
}

// Services hear of the unload while the objects still stand. Routines are cleared before the
// object list, and services go last so that they outlast both.
Engine::~Engine() {
    MakeCurrent();
    EachService([&](Service& s) { s.OnSceneUnload(); });
    DestroyAll();
    routines_.Clear();
    objects_.clear();
    // One at a time, forgetting the found ones first: a service's destructor may ask for another.
    for (auto& s : services_) {
        // A kept answer could point to a service already destroyed. With the list empty,
        // GetService searches again, and slots already reset are null and match nothing.
        found_.clear();
        s.reset();
    }
    found_.clear();
    services_.clear();
}

// The cast is unchecked, so the current World must be an Engine.
Engine& Engine::Current() { return static_cast<Engine&>(World::Current()); }

void Engine::Run(int frames, float realDt) {
    for (int i = 0; i < frames; ++i) Tick(realDt);
}

void Engine::Tick(float realDt) {
    MakeCurrent();
    Clock& c = clock();
    ++c.frameCount;

    ProcessSceneLoad();
    EachService([&](Service& s) { s.OnInput(); });
    RunStarts();

    // A negative duration counts as zero and a long stall is cut to maximumDeltaTime, which limits
    // the fixed steps to catch up on. With a maximum of 0.1, a stall of 2 seconds adds 0.1, to the
    // unscaled time as well.
    float real = std::min(std::max(realDt, 0.0f), c.maximumDeltaTime);
    float dt = real * c.timeScale;
    c.unscaledDeltaTime = real;
    c.unscaledTime += real;
    c.deltaTime = dt;
    c.time += dt;
    fixedAccumulator_ += dt;
    // With a fixed step of 0.02 and dt of 0.05, steps run at 0.05 and 0.03 and 0.01 stays for the
    // next frame. The time scale is read again each turn, so a step that sets it to zero ends the
    // loop.
    while (fixedAccumulator_ + kStepSlack >= c.fixedDeltaTime && c.timeScale > 0) {
        fixedAccumulator_ -= c.fixedDeltaTime;
        RunStarts();
        c.inFixedStep = true;
        c.fixedTime += c.fixedDeltaTime;
        RunFixedUpdates();
        EachService([&](Service& s) { s.OnPhysicsStep(c.fixedDeltaTime); });
        routines_.ResumeFixed(*this);
        c.inFixedStep = false;
    }
    // The slack can let a step run a hair early and leave a tiny negative rest, which is dropped.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

    RunStarts();
    RunUpdates();

    EachService([&](Service& s) { s.OnBeforeRoutines(); });
    // At time scale zero, scheduled calls and delayed destroys hold still, but routines below are
    // still resumed, so a wait for the next frame goes on during a pause.
    if (c.timeScale > 0) {
        scheduler_.Run(*this, c.time, c.frameCount);
        RunDelayedDestroys();
    }
    routines_.ResumeFrame(*this, c.time);

    EachService([&](Service& s) { s.OnAnimate(dt); });

    RunLateUpdates();
    FlushDestroyed();
    EachService([&](Service& s) { s.OnRender(); });
}

void Engine::LoadScene(std::string name) { pendingScene_ = std::move(name); }

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string name) {
    pendingAsync_ = std::make_shared<AsyncOperation>();
    pendingAsync_->scene = std::move(name);
    return pendingAsync_;
}

// The new scene is built beside the old one, its callbacks held back; only once it stands does
// the old one go, so a scene that cannot be loaded leaves the old one running.
void Engine::SwapScene(std::string_view name) {
    assets_.BuildScene(*this, name, [&](std::span<GameObject* const> roots) {
        EachService([&](Service& s) { s.OnSceneUnload(); });
        DestroyAllBut(roots);
        // Time left from the old scene must not count towards the new scene's first fixed step.
        fixedAccumulator_ = 0;
        activeScene_ = std::string(name);
    });
}

void Engine::LoadSceneNow(std::string_view name) {
    MakeCurrent();
    SwapScene(name);
}

void Engine::ProcessSceneLoad() {
    std::string name;
    if (!pendingScene_.empty()) {
        name = std::move(pendingScene_);
        // A moved-from string has no promised content, so it is cleared for the empty test to
        // hold. Doing it before the swap also means a scene that fails is not tried again each
        // frame.
        pendingScene_.clear();
    } else if (pendingAsync_) {
        if (!pendingAsync_->allowSceneActivation) {
            // The operation stays pending and the old scene runs on; this branch repeats each
            // frame until activation is allowed.
            pendingAsync_->progress = 0.9f;
            return;
        }
        name = pendingAsync_->scene;
    } else {
        return;
    }
    std::string error;
    try {
        SwapScene(name);
    } catch (const std::exception& e) {
        error = e.what();
        log().Write("Scene load failed: " + error, LogLevel::Error);
        errorCounts().Note("LoadScene(" + name + ")");
        EachService(
            [&](Service& s) { Guard(nullptr, "OnSceneLoadFailed", [&] { s.OnSceneLoadFailed(name, error); }); });
    }
    if (pendingAsync_) {
        // A failed load is finished too, with error set, so nobody waits forever. MarkReady comes
        // last, when the other fields already hold the result.
        auto op = std::move(pendingAsync_);
        op->progress = 1;
        op->isDone = true;
        op->error = std::move(error);
        op->MarkReady();
    }
}

void Engine::DestroyAfter(Object& object, float delay) {
    // Slot and generation are kept beside the pointer so that RunDelayedDestroys can tell, without
    // touching the pointer, that the object has already gone.
    delayedDestroys_.push_back({clock().time + delay, &object, object.slot(), object.generation()});
}

void Engine::RunDelayedDestroys() {
    double now = clock().time;
    for (size_t i = 0; i < delayedDestroys_.size();) {
        DelayedDestroy d = delayedDestroys_[i];
        if (d.due > now + 1e-5) {
            ++i;
            continue;
        }
        // The entry is copied and removed before Destroy, which could lead to new entries in this
        // vector. The index stays, since the next entry slides into this place.
        delayedDestroys_.erase(delayedDestroys_.begin() + long(i));
        if (!IsLive(d.slot, d.gen)) continue;
        if (auto* go = dynamic_cast<GameObject*>(d.object)) Destroy(*go);
        else if (auto* c = dynamic_cast<Component*>(d.object)) Destroy(*c);
    }
}

void Engine::ScheduleCall(Behaviour& b, std::string_view method, double delay, double rate) {
    const MethodInfo* m = b.type() ? b.type()->FindMethod(method) : nullptr;
    if (!m) {
        LogFailure(&b, "Invoke", "no method '" + std::string(method) + "' to call by name");
        return;
    }
    // A negative delay counts as zero, so the call is never due before the present time.
    scheduler_.Add(b, *m, clock().time + std::max(0.0, delay), rate, clock().frameCount);
}

void Engine::CancelCalls(Behaviour& b, std::optional<std::string_view> method) { scheduler_.Cancel(b, method); }

bool Engine::HasCalls(const Behaviour& b, std::optional<std::string_view> method) const {
    return scheduler_.Has(b, method);
}

RoutineId Engine::StartRoutine(Behaviour& b, Routine r) { return routines_.Start(*this, b, std::move(r)); }
void Engine::StopRoutine(Behaviour& b, RoutineId id) { routines_.Stop(b, id); }
void Engine::StopRoutines(Behaviour& b) { routines_.StopAll(b); }

namespace SceneManager {
void LoadScene(std::string name) { Engine::Current().LoadScene(std::move(name)); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name) {
    return Engine::Current().LoadSceneAsync(std::move(name));
}
const std::string& ActiveSceneName() { return Engine::Current().activeSceneName(); }
}  // namespace SceneManager

}  // namespace engine
