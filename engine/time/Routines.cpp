/*
 * Owns the coroutine handles of behaviours and resumes each when its wait is over, in ResumeFixed
 * during a fixed step or in ResumeFrame once a frame. Both, and Start, go through Resume, which
 * lists the id in running_ while the coroutine is on the stack. Stopped or finished entries are
 * only marked dead; Compact removes them when nothing is running, so indexes hold during a pass.
 */
#include "engine/time/Routines.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
constexpr double kDueSlack = 1e-5;
}

Routines::~Routines() { Clear(); }

// Destroys handles without looking at running_, so it must not be called from inside a routine.
void Routines::Clear() {
    for (Entry& e : entries_)
        if (!e.dead && e.handle) e.handle.destroy();
    entries_.clear();
}

RoutineId Routines::Start(World& world, Behaviour& owner, Routine routine) {
    if (!routine) return {};
    if (!owner.gameObject().activeInHierarchy() || !owner.IsAlive()) {
        world.LogFailure(&owner, "StartCoroutine", "the object is inactive");
        return {};
    }
    Entry e{++nextId_, routine.release(), &owner, owner.slot(), owner.generation(), ++order_};
    entries_.push_back(e);
    RoutineId id{e.id};
    // The first stretch runs at once, up to the first wait, so the returned id may belong to a
    // routine that has already finished.
    Resume(world, entries_.size() - 1);
    return id;
}

void Routines::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    needsCompact_ = true;
    // A coroutine that is still executing cannot be destroyed. It is only marked here, and Resume
    // destroys it when control comes back. Several ids can be listed at once, because a routine
    // may start another.
    if (std::find(running_.begin(), running_.end(), e.id) == running_.end()) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Routines::Stop(const Behaviour& owner, RoutineId id) {
    for (Entry& e : entries_)
        if (e.id == id.value && e.owner == &owner) Kill(e);
}

void Routines::StopAll(const Behaviour& owner) {
    // Slot and generation are compared as well, so entries left by an earlier object at the same
    // address do not match.
    for (Entry& e : entries_)
        if (e.owner == &owner && e.slot == owner.slot() && e.gen == owner.generation()) Kill(e);
}

void Routines::Resume(World& world, std::size_t index) {
    std::uint64_t id = entries_[index].id;
    Routine::Handle h = entries_[index].handle;
    Behaviour* owner = entries_[index].owner;
    // The old wait is dropped first, so the one found after the call was set by this run.
    h.promise().wait = {};
    running_.push_back(id);
    world.Guard(owner, "routine", [&] { h.resume(); });
    running_.pop_back();
    // The vector may have grown while the routine ran: find the entry again by position.
    Entry& e = entries_[index];
    // The stored exception is thrown again only to get at its text. A routine stopped during its
    // own run has its error dropped.
    if (h.done() && !e.dead && h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
            world.LogFailure(owner, "routine", ex.what());
        } catch (...) {
            world.LogFailure(owner, "routine", "unknown error");
        }
    }
    if (h.done() || e.dead) {
        e.dead = true;
        needsCompact_ = true;
        h.destroy();
        e.handle = {};
        return;
    }
    // A routine suspended in frame 7 with a next-frame wait is due from frame 8, so it cannot run
    // twice in one frame. The fresh order number keeps ties in the order the routines last ran.
    e.order = ++order_;
    e.frame = world.clock().frameCount;
}

void Routines::ResumeFixed(World& world) {
    // The count is taken before the loop, so a routine started during this step waits for the next
    // one, and each entry is resumed at most once here.
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
        Entry& e = entries_[i];
        if (e.dead || e.handle.promise().wait.kind != WaitKind::FixedStep) continue;
        if (!world.IsLive(e.slot, e.gen)) {
            Kill(e);
            continue;
        }
        Resume(world, i);
    }
    // Compacting shifts entries, while a Resume further up the stack still relies on its index.
    if (needsCompact_ && running_.empty()) Compact();
}

void Routines::ResumeFrame(World& world, double now) {
    // Ready ones resume in the order they became due: timed and next-frame waits by due time,
    // then conditions, then completions in the order they completed.
    ready_.clear();
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        if (!world.IsLive(e.slot, e.gen)) {
            Kill(e);
            continue;
        }
        const WaitSpec& w = e.handle.promise().wait;
        bool due = false;
        switch (w.kind) {
            case WaitKind::None: due = true; break;
            case WaitKind::NextFrame: due = e.frame < world.clock().frameCount; break;
            case WaitKind::Seconds: due = w.until <= now + kDueSlack; break;
            // Only a candidate so far: the condition is asked in the last loop, after earlier
            // routines have run, so it sees what they changed.
            case WaitKind::Until: due = true; break;
            case WaitKind::Signal: due = w.signal && w.signal->ready; break;
            case WaitKind::FixedStep: break;
        }
        if (due) ready_.push_back(i);
    }
    auto rank = [&](std::size_t i) {
        const WaitSpec& w = entries_[i].handle.promise().wait;
        switch (w.kind) {
            case WaitKind::Until: return 1;
            case WaitKind::Signal: return 2;
            default: return 0;
        }
    };
    std::stable_sort(ready_.begin(), ready_.end(), [&](std::size_t a, std::size_t b) {
        int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        const WaitSpec& wa = entries_[a].handle.promise().wait;
        const WaitSpec& wb = entries_[b].handle.promise().wait;
        if (ra == 0) {
            // Waits without a time count as due at -1 and go before timed ones: a next-frame wait,
            // then one until 1.2, then one until 1.5. Equal times fall through to the order
            // number.
            double da = wa.kind == WaitKind::Seconds ? wa.until : -1.0;
            double db = wb.kind == WaitKind::Seconds ? wb.until : -1.0;
            if (da != db) return da < db;
        }
        if (ra == 2) return wa.signal->readyOrder < wb.signal->readyOrder;
        return entries_[a].order < entries_[b].order;
    });
    for (std::size_t i : ready_) {
        Entry& e = entries_[i];
        // A routine resumed earlier in this loop may have stopped this one, and its handle is then
        // empty.
        if (e.dead) continue;
        if (e.handle.promise().wait.kind == WaitKind::Until) {
            bool met = false;
            world.Guard(e.owner, "routine", [&] { met = e.handle.promise().wait.condition(); });
            // An unmet condition leaves the wait in place, to be asked again next frame.
            if (!met) continue;
        }
        Resume(world, i);
    }
    if (needsCompact_ && running_.empty()) Compact();
}

void Routines::Compact() {
    needsCompact_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
}

// Dead entries may still await Compact, so they are left out of the count.
std::size_t Routines::size() const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (!e.dead) ++n;
    return n;
}

}  // namespace engine
