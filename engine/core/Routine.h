/*
 * Lets a coroutine say what it waits for, so that the code holding its handle can decide when to
 * resume it. A co_await of one of the waiters here stores a WaitSpec in the coroutine's promise
 * and suspends, unless the waiter finds its wait already over. Whoever drives the routine reads
 * the kind of wait and its data from promise().wait. Routine owns the coroutine frame until
 * release() hands the handle over, and an exception that leaves the body is kept in the promise
 * instead of reaching the resumer.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

// Something a routine can wait for that completes outside the frame (an HTTP reply, a scene load).
struct AsyncSignal {
    bool ready = false;
    std::uint64_t readyOrder = 0;  // when it became ready, for resuming in completion order
    void MarkReady();
};

template <class T>
struct AsyncState : AsyncSignal {
    std::optional<T> value;
    void Resolve(T v) {
        // Stored before the signal is marked ready, because Await reads the value as soon as it
        // sees ready.
        value = std::move(v);
        MarkReady();
    }
};

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, FixedStep, Until, Signal };

struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double until = 0;                     // Seconds: game time at which it is due
    std::function<bool()> condition;      // Until
    std::shared_ptr<AsyncSignal> signal;  // Signal
    static WaitSpec Of(WaitKind k) {
        WaitSpec w;
        w.kind = k;
        return w;
    }
};

// The return type of a routine: `Routine Fly() { co_await WaitForSeconds(1); ... }`.
// It does nothing until handed to Behaviour::StartCoroutine, which runs it to its first wait.
class Routine {
public:
    struct promise_type {
        WaitSpec wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping here keeps the frame alive after the body ends, so that done() and error can
        // still be read. The frame then has to be destroyed through its handle.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    // Ends this object's ownership: its destructor no longer destroys the frame, so the taker has
    // to.
    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return bool(h_); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

// Identifies a started routine, for StopCoroutine.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace detail {
double CurrentGameTime();
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().wait = WaitSpec::Of(WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        WaitSpec w = WaitSpec::Of(WaitKind::Seconds);
        // The due time is fixed when the routine suspends: at game time 10, a wait of 1.5 is due
        // at 11.5.
        w.until = detail::CurrentGameTime() + double(seconds);
        h.promise().wait = std::move(w);
    }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().wait = WaitSpec::Of(WaitKind::FixedStep); }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    // A condition that already holds lets the routine run on without suspending.
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        WaitSpec w = WaitSpec::Of(WaitKind::Until);
        w.condition = std::move(condition);
        h.promise().wait = std::move(w);
    }
    void await_resume() const noexcept {}
};

// Waits for an AsyncState and yields its value.
template <class T>
struct Await {
    std::shared_ptr<AsyncState<T>> state;
    explicit Await(std::shared_ptr<AsyncState<T>> s) : state(std::move(s)) {}
    bool await_ready() const noexcept { return state->ready; }
    void await_suspend(Routine::Handle h) const {
        WaitSpec w = WaitSpec::Of(WaitKind::Signal);
        // Shares ownership, so the signal outlives other holders while the routine waits on it.
        w.signal = state;
        h.promise().wait = std::move(w);
    }
    // Needs a resolved state, and moves the value out of it, so one state serves one Await.
    T await_resume() const { return std::move(*state->value); }
};

}  // namespace engine
