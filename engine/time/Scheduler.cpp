#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
// Sums of float steps drift from decimal delays by far less than this.
constexpr double kDueSlack = 1e-5;
}

void Scheduler::Push(const Key& k) {
    heap_.push_back(k);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void Scheduler::Add(Behaviour& target, const MethodInfo& method, double due, double rate, int frame) {
    const Call c{rate, frame, target.slot(), target.generation(), &target, &method};
    std::uint32_t at;
    if (free_.empty()) {
        at = std::uint32_t(calls_.size());
        calls_.push_back(c);
    } else {
        at = free_.back();
        free_.pop_back();
        calls_[at] = c;
    }
    Push({due, ++seq_, at});
}

bool Scheduler::Of(const Call& c, const Behaviour& target, std::optional<std::string_view> method) {
    return c.target == &target && c.slot == target.slot() && c.gen == target.generation() &&
           (!method || c.method->name == *method);
}

void Scheduler::Cancel(const Behaviour& target, std::optional<std::string_view> method) {
    auto gone = [&](const Key& k) {
        if (!Of(calls_[k.call], target, method)) return false;
        Free(k.call);
        return true;
    };
    heap_.erase(std::remove_if(heap_.begin(), heap_.end(), gone), heap_.end());
    std::make_heap(heap_.begin(), heap_.end(), Later{});
    held_.erase(std::remove_if(held_.begin(), held_.end(), gone), held_.end());
}

bool Scheduler::Has(const Behaviour& target, std::optional<std::string_view> method) const {
    for (const Key& k : heap_)
        if (Of(calls_[k.call], target, method)) return true;
    return false;
}

void Scheduler::Run(World& world, double now, int frame) {
    while (!heap_.empty() && heap_.front().due <= now + kDueSlack) {
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        Key k = heap_.back();
        heap_.pop_back();
        Call& c = calls_[k.call];
        if (!world.IsLive(c.slot, c.gen)) {
            Free(k.call);
            continue;
        }
        if (c.frame >= frame) {
            held_.push_back(k);
            continue;
        }
        // The call may add calls (moving calls_) or cancel this one.
        Behaviour* target = c.target;
        const MethodInfo* method = c.method;
        if (c.rate >= 0) {
            if (c.rate > 0) {
                k.due += c.rate;
            } else {
                k.due = now;
                c.frame = frame;  // a zero period repeats once per pass
            }
            Push(k);
        } else {
            Free(k.call);
        }
        world.Guard(target, method->name.c_str(), [&] { method->call(*target); });
    }
    for (const Key& k : held_) Push(k);
    held_.clear();
}

}  // namespace engine
