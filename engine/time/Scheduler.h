#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class World;
struct MethodInfo;

// Calls of a behaviour's methods by name, due in game time. Ordered by due time, then by the
// order they were made; a repeat that fell behind runs once per period it owes.
class Scheduler {
public:
    Scheduler() {
        heap_.reserve(1024);
        calls_.reserve(1024);
        free_.reserve(1024);
    }
    void Add(Behaviour& target, const MethodInfo& method, double due, double rate, int frame);
    void Cancel(const Behaviour& target, std::optional<std::string_view> method);
    bool Has(const Behaviour& target, std::optional<std::string_view> method) const;
    void Run(World& world, double now, int frame);
    std::size_t size() const { return calls_.size() - free_.size() - cancelled_; }

private:
    // The heap holds only what orders it; the rest of a call waits in `calls_`, so a sift moves
    // 24 bytes instead of 56 (a pass pops every due call, idle pool copies' repeats included).
    struct Key {
        double due;
        std::uint64_t seq;
        std::uint32_t call;  // index into calls_
    };
    struct Call {
        double rate;  // < 0: once
        int frame;    // frame it was made in: a call made this frame waits for the next pass
        std::uint32_t slot, gen;
        Behaviour* target;  // null once cancelled
        const MethodInfo* method;
    };
    // A function object rather than a function, whose address the heap calls through.
    struct Later {
        bool operator()(const Key& a, const Key& b) const { return a.due > b.due || (a.due == b.due && a.seq > b.seq); }
    };
    void Push(const Key& k);
    void Free(std::uint32_t call) {
        calls_[call].target = nullptr;  // a free call is no one's
        free_.push_back(call);
    }
    // By slot and generation: a component made in a destroyed one's memory owns none of its calls.
    static bool Of(const Call& c, const Behaviour& target, std::optional<std::string_view> method);
    std::vector<Key> heap_;
    std::vector<Key> held_;
    std::vector<Call> calls_;
    std::vector<std::uint32_t> free_;
    std::uint64_t seq_ = 0;
    std::size_t cancelled_ = 0;  // calls cancelled whose keys are still queued
};

}  // namespace engine
