#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
// Sums of float steps drift from decimal delays by far less than this.
constexpr double kDueSlack = 1e-5;

// The top of a heap moved later: it sinks to its place, one sift instead of a pop and a push. As
// a repeat mostly goes near the bottom, the hole goes down to a leaf by the earlier child (one
// compare a level) and the key rises from there.
template <class Key, class Later>
void SinkTop(std::vector<Key>& heap, Later later) {
    const std::size_t n = heap.size();
    const Key k = heap[0];
    std::size_t i = 0;
    std::size_t c = 2;
    for (; c < n; c = 2 * i + 2) {
        if (later(heap[c], heap[c - 1])) --c;
        heap[i] = heap[c];
        i = c;
    }
    if (c == n) {  // a left child alone
        heap[i] = heap[c - 1];
        i = c - 1;
    }
    while (i > 0) {
        const std::size_t p = (i - 1) / 2;
        if (!later(heap[p], k)) break;
        heap[i] = heap[p];
        i = p;
    }
    heap[i] = k;
}
}  // namespace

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

// A cancelled call keeps its key, dropped when it comes to the top: no re-heap of every call.
void Scheduler::Cancel(const Behaviour& target, std::optional<std::string_view> method) {
    for (Call& c : calls_)
        if (Of(c, target, method)) {
            c.target = nullptr;
            ++cancelled_;
        }
}

bool Scheduler::Has(const Behaviour& target, std::optional<std::string_view> method) const {
    for (const Key& k : heap_)
        if (Of(calls_[k.call], target, method)) return true;
    return false;
}

void Scheduler::Run(World& world, double now, int frame) {
    while (!heap_.empty() && heap_.front().due <= now + kDueSlack) {
        Key& top = heap_.front();
        Call& c = calls_[top.call];
        // The call may add calls (moving calls_) or cancel this one.
        Behaviour* const target = c.target;
        const MethodInfo* const method = c.method;
        const bool live = target && world.IsLive(c.slot, c.gen);
        if (!live || c.frame >= frame || !(c.rate >= 0)) {  // a NaN rate calls once
            std::pop_heap(heap_.begin(), heap_.end(), Later{});
            const Key k = heap_.back();
            heap_.pop_back();
            if (live && c.frame >= frame) {
                held_.push_back(k);
                continue;
            }
            if (!target) --cancelled_;
            Free(k.call);
            if (!live) continue;
        } else if (c.rate > 0) {
            top.due += c.rate;
            SinkTop(heap_, Later{});
        } else {
            top.due = now;
            c.frame = frame;  // a zero period repeats once per pass
            SinkTop(heap_, Later{});
        }
        world.Guard(target, method->name.c_str(), [&] { method->call(*target); });
    }
    for (const Key& k : held_) Push(k);
    held_.clear();
}

}  // namespace engine
