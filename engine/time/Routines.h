#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class World;

// The running routines of all behaviours, resumed by the frame when what they wait for is due.
class Routines {
public:
    Routines() {
        entries_.reserve(256);
        ready_.reserve(256);
    }
    ~Routines();
    RoutineId Start(World& world, Behaviour& owner, Routine routine);
    void Stop(const Behaviour& owner, RoutineId id);
    void StopAll(const Behaviour& owner);
    void Clear();
    void ResumeFixed(World& world);
    void ResumeFrame(World& world, double now);
    std::size_t size() const;

private:
    struct Entry {
        std::uint64_t id;
        Routine::Handle handle;
        Behaviour* owner;
        std::uint32_t slot, gen;
        std::uint64_t order;  // when it began waiting
        bool dead = false;
        int frame = 0;  // the frame it began waiting in: a next-frame wait is not due in it
    };
    void Resume(World& world, std::size_t index);
    void Kill(Entry& e);
    void Compact();
    std::vector<Entry> entries_;
    std::vector<std::size_t> ready_;
    std::uint64_t nextId_ = 0;
    std::vector<std::uint64_t> running_;  // routines resuming now, innermost last
    std::uint64_t order_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
