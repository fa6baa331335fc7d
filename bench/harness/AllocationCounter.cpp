/*
 * Counts heap allocations by replacing the program's global operator new and delete: each new
 * raises an atomic counter before the memory is requested. While recording is on, the call stack
 * is taken as well and tallied in a fixed table of distinct stacks. A caller clears the table,
 * switches recording on around the code under measurement, then prints the table sorted by count.
 */
#include "bench/harness/AllocationCounter.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr int kDepth = 20;  // the counter's own frames come first
constexpr std::size_t kSites = 1024;

// Only the first depth entries of frames are filled, so comparing, copying and printing must stop
// there.
struct Site {
    void* frames[kDepth];
    int depth = 0;
    long count = 0;
};

std::atomic<long> g_allocations{0};
bool g_recording = false;
bool g_inside = false;  // backtrace itself must not record
std::array<Site, kSites> g_sites;
std::size_t g_used = 0;
// Allocations whose stack was new when the table was already full; PrintSites reports them as one
// total.
long g_lost = 0;

void Record() {
    if (!g_recording || g_inside) return;
    g_inside = true;
    void* frames[kDepth];
    const int got = backtrace(frames, kDepth);
    const std::size_t bytes = sizeof(void*) * std::size_t(std::max(got, 0));
    Site* site = nullptr;
    // The whole stack has to match, so one function reached through two callers makes two sites.
    for (std::size_t i = 0; i < g_used && !site; ++i)
        if (g_sites[i].depth == got && std::memcmp(g_sites[i].frames, frames, bytes) == 0) site = &g_sites[i];
    // Once all 1024 slots are taken, known stacks keep counting and new ones go to g_lost.
    if (!site && g_used < kSites) {
        site = &g_sites[g_used++];
        std::memcpy(site->frames, frames, bytes);
        site->depth = got;
        site->count = 0;  // the slot may hold a count from before the last ClearSites
    }
    if (site) ++site->count;
    else ++g_lost;
    g_inside = false;
}

void* Allocate(std::size_t n) {
    ++g_allocations;
    Record();
    // malloc(0) may return null, which would pass for a failure here, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t align) {
    ++g_allocations;
    Record();
    const std::size_t a = std::size_t(align);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become (100 + 63) /
    // 64 * 64 = 128.
    if (void* p = std::aligned_alloc(a, (std::max<std::size_t>(n, 1) + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
// Memory from malloc and from aligned_alloc both goes back through free, so the size and alignment
// arguments can be ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace bench {

long Allocations() { return g_allocations.load(); }

bool TraceWanted() { return std::getenv("LANEWING_BENCH_TRACE") != nullptr; }

void RecordSites(bool on) {
    if (on && !g_recording) {
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder before the first recorded allocation
    }
    g_recording = on;
}

// The running total of Allocations is left alone, so callers measure by subtracting an earlier
// reading.
void ClearSites() {
    g_used = 0;
    g_lost = 0;
}

void PrintSites(long frames) {
    const double n = double(frames ? frames : 1);
    std::array<Site*, kSites> order{};
    // Entries past g_used stay null, so the sort and the loop below must end there.
    for (std::size_t i = 0; i < g_used; ++i) order[i] = &g_sites[i];
    std::sort(order.begin(), order.begin() + long(g_used),
              [](const Site* a, const Site* b) { return a->count > b->count; });
    std::fprintf(stderr, "allocation sites over %ld frames\n", frames);
    for (std::size_t i = 0; i < g_used; ++i) {
        std::fprintf(stderr, "---- %ld allocations, %.3f per frame\n", order[i]->count, double(order[i]->count) / n);
        backtrace_symbols_fd(order[i]->frames, order[i]->depth, 2);
    }
    if (g_lost) std::fprintf(stderr, "---- %ld allocations at sites past the first %zu\n", g_lost, kSites);
}

}  // namespace bench
