#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
// Sums of float steps drift from decimal delays by far less than this.
constexpr double kDueSlack = 1e-5;
}

void Scheduler::Push(const Entry& e) {
    heap_.push_back(e);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void Scheduler::Add(Behaviour& target, const MethodInfo& method, double due, double rate, int frame) {
    Push({due, rate, ++seq_, frame, &target, target.slot(), target.generation(), &method});
}

bool Scheduler::Of(const Entry& e, const Behaviour& target, std::optional<std::string_view> method) {
    return e.target == &target && e.slot == target.slot() && e.gen == target.generation() &&
           (!method || e.method->name == *method);
}

void Scheduler::Cancel(const Behaviour& target, std::optional<std::string_view> method) {
    auto gone = [&](const Entry& e) { return Of(e, target, method); };
    heap_.erase(std::remove_if(heap_.begin(), heap_.end(), gone), heap_.end());
    std::make_heap(heap_.begin(), heap_.end(), Later{});
    held_.erase(std::remove_if(held_.begin(), held_.end(), gone), held_.end());
}

bool Scheduler::Has(const Behaviour& target, std::optional<std::string_view> method) const {
    for (const Entry& e : heap_)
        if (Of(e, target, method)) return true;
    return false;
}

void Scheduler::Run(World& world, double now, int frame) {
    while (!heap_.empty() && heap_.front().due <= now + kDueSlack) {
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        Entry e = heap_.back();
        heap_.pop_back();
        if (!world.IsLive(e.slot, e.gen)) continue;
        if (e.frame >= frame) {
            held_.push_back(e);
            continue;
        }
        if (e.rate >= 0) {
            Entry next = e;
            if (e.rate > 0) {
                next.due += e.rate;
            } else {
                next.due = now;
                next.frame = frame;  // a zero period repeats once per pass
            }
            Push(next);
        }
        world.Guard(e.target, e.method->name.c_str(), [&] { e.method->call(*e.target); });
    }
    for (const Entry& e : held_) Push(e);
    held_.clear();
}

}  // namespace engine
