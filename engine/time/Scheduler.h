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
    Scheduler() { heap_.reserve(1024); }
    void Add(Behaviour& target, const MethodInfo& method, double due, double rate, int frame);
    void Cancel(const Behaviour& target, std::optional<std::string_view> method);
    bool Has(const Behaviour& target, std::optional<std::string_view> method) const;
    void Run(World& world, double now, int frame);
    std::size_t size() const { return heap_.size(); }

private:
    struct Entry {
        double due;
        double rate;  // < 0: once
        std::uint64_t seq;
        int frame;    // frame it was made in: a call made this frame waits for the next pass
        Behaviour* target;
        std::uint32_t slot, gen;
        const MethodInfo* method;
    };
    // A function object rather than a function, whose address the heap calls through.
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due > b.due || (a.due == b.due && a.seq > b.seq);
        }
    };
    void Push(const Entry& e);
    // By slot and generation: a component made in a destroyed one's memory owns none of its calls.
    static bool Of(const Entry& e, const Behaviour& target, std::optional<std::string_view> method);
    std::vector<Entry> heap_;
    std::vector<Entry> held_;
    std::uint64_t seq_ = 0;
};

}  // namespace engine
