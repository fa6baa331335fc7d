// Shots flying up through targets, through our physics and through Box2D 2.4.1 with sensors.
// Usage: physics_bench [--ours [--steps K]] [N ...]   (default 1000 5000 20000 50000; --ours times
// our side only, for profiling)

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Box2DBeginCounter.h"
#include "HitCounter.h"
#include "bench/harness/AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Engine.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 0.02f;
constexpr float kSpeed = 10.0f;
constexpr float kHalfWidth = 2.8f, kHalfHeight = 5.0f;  // the 5.6 x 10 field
constexpr float kShotHalfX = 0.05f, kShotHalfY = 0.15f;
constexpr float kTargetRadius = 0.15f;
constexpr int kTargets = 200;
constexpr int kShotLayer = 8, kTargetLayer = 9;

// Targets keep clear of the top and bottom edges, so a shot touches nothing while it wraps round;
// that lets the two worlds wrap at the same moment even though Box2D reports a step later.
constexpr float kTargetBand = 4.5f;

struct Layout {
    std::vector<Vector2> shots, targets;
};

Layout MakeLayout(int n) {
    RandomGenerator rng(7);
    Layout l;
    for (int i = 0; i < kTargets; ++i)
        l.targets.push_back(
            {rng.Range(-kHalfWidth + kTargetRadius, kHalfWidth - kTargetRadius), rng.Range(-kTargetBand, kTargetBand)});
    for (int i = 0; i < n; ++i)
        l.shots.push_back({rng.Range(-kHalfWidth, kHalfWidth), rng.Range(-kHalfHeight, kHalfHeight)});
    return l;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The figures before the object-model work, from docs/PERFORMANCE.md (its machine, one run).
struct Before {
    int n;
    double oursMs, ratio;
};
constexpr Before kBefore[] = {{5000, 0.613, 65}, {20000, 5.491, 140}};
// Figures of the rounds before (docs/PERFORMANCE.md; their machine): ns a shot timed in lockstep
// runs and with --ours (the median), and instructions a shot, at 5,000 and 50,000 shots.
struct BeforeRound {
    int n;
    double lockstepNs, oursNs, instructionsPerShot;
};
struct Round {
    const char* name;
    BeforeRound at[2];
};
constexpr Round kRounds[] = {
    // Before colliders and bodies told physics of their changes (commit 6e3c193; quiet).
    {"the ninth round", {{5000, 39.6, 38.9, 571}, {50000, 59.5, 58.7, 0}}},
    // Before the cross-layer sift's one-compare tests and the room for every collider known
    // (commit ca6e6e9; load 10 to 15).
    {"the tenth round", {{5000, 35.9, 34.0, 448.4}, {50000, 54.4, 49.6, 0}}},
    // Before candidates by index and the tenth round's second pass (commit 5bb93df; load 5 to 11).
    {"the tenth round's second pass", {{5000, 32.3, 31.6, 418.6}, {50000, 43.7, 46.1, 0}}},
};

struct Ours {
    Engine engine{{.assets = LANEWING_BENCH_ASSETS, .seed = 1, .echoLog = false}};
    std::vector<Transform*> shots;
    std::vector<Rigidbody2D*> bodies;
    std::vector<HitCounter*> counters;

    explicit Ours(const Layout& l) {
        for (Vector2 p : l.targets) {
            GameObject& go = engine.CreateGameObject("Target");
            go.layer = kTargetLayer;
            go.transform().SetPosition(p);
            go.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Static;
            auto& c = go.AddComponent<CircleCollider2D>();
            c.radius = kTargetRadius;
            c.isTrigger = true;
            counters.push_back(&go.AddComponent<HitCounter>());
        }
        for (Vector2 p : l.shots) {
            GameObject& go = engine.CreateGameObject("Shot");
            go.layer = kShotLayer;
            go.transform().SetPosition(p);
            auto& rb = go.AddComponent<Rigidbody2D>();
            rb.gravityScale = 0;
            auto& c = go.AddComponent<BoxCollider2D>();
            c.size = {2 * kShotHalfX, 2 * kShotHalfY};
            c.isTrigger = true;
            shots.push_back(&go.transform());
            bodies.push_back(&rb);
        }
    }
    long Hits() const {
        long h = 0;
        for (const HitCounter* c : counters) h += c->hits;
        return h;
    }
    void Launch() {
        for (Rigidbody2D* b : bodies) b->velocity = {0, kSpeed};
    }
    void Wrap() {
        for (Transform* t : shots) {
            Vector3 p = t->localPosition();
            if (p.y > kHalfHeight) t->SetLocalPosition({p.x, p.y - 2 * kHalfHeight, p.z});
        }
    }
};

struct Box2D {
    b2World world{b2Vec2(0, 0)};
    Box2DBeginCounter counter;
    std::vector<b2Body*> shots;

    explicit Box2D(const Layout& l) {
        world.SetContactListener(&counter);
        for (Vector2 p : l.targets) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(p.x, p.y);
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kTargetRadius;
            b2FixtureDef f;
            f.shape = &circle;
            f.isSensor = true;
            f.filter.categoryBits = 1 << kTargetLayer;
            f.filter.maskBits = 1 << kShotLayer;
            body->CreateFixture(&f);
        }
        for (Vector2 p : l.shots) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(p.x, p.y);
            def.linearVelocity.Set(0, kSpeed);
            def.gravityScale = 0;
            def.allowSleep = false;
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(kShotHalfX, kShotHalfY);
            box.m_radius = 0;  // no skin: the same box as ours
            b2FixtureDef f;
            f.shape = &box;
            f.isSensor = true;
            f.filter.categoryBits = 1 << kShotLayer;
            f.filter.maskBits = 1 << kTargetLayer;  // shots pass each other
            body->CreateFixture(&f);
            shots.push_back(body);
        }
    }
    void Step() { world.Step(kDt, 8, 3); }
    void Wrap() {
        for (b2Body* b : shots) {
            b2Vec2 p = b->GetPosition();
            if (p.y > kHalfHeight) b->SetTransform(b2Vec2(p.x, p.y - 2 * kHalfHeight), 0);
        }
    }
};

// Our side alone, for profiling.
double RunOurs(int n, int steps) {
    Layout layout = MakeLayout(n);
    Ours ours(layout);
    ours.engine.Tick(kDt);
    ours.Launch();
    for (int k = 0; k < 50; ++k) {
        ours.engine.Tick(kDt);
        ours.Wrap();
    }
    if (steps <= 0) steps = n <= 5000 ? 4000 : 1000;
    std::vector<double> times;
    for (int k = 0; k < steps; ++k) {
        auto t0 = Clock::now();
        ours.engine.Tick(kDt);
        times.push_back(Ms(Clock::now() - t0));
        ours.Wrap();
    }
    double mean = 0;
    for (double t : times) mean += t / steps;
    std::sort(times.begin(), times.end());
    std::printf("N=%d ours mean %.3f ms, median %.3f ms, fastest %.3f ms (%.1f ns/shot at the median)\n", n, mean,
                times[times.size() / 2], times.front(), times[times.size() / 2] * 1e6 / n);
    return times[times.size() / 2] * 1e6 / n;
}

void PrintBeforeRounds(int n, bool ours) {
    for (const Round& r : kRounds)
        for (const BeforeRound& b : r.at)
            if (b.n == n) {
                std::printf("N=%d before %s: %.1f ns/shot", n, r.name, ours ? b.oursNs : b.lockstepNs);
                if (b.instructionsPerShot > 0) std::printf(", %.1f instructions/shot", b.instructionsPerShot);
                std::printf(" (docs/PERFORMANCE.md)\n");
            }
}

// The goal for many shots: ns a shot at N no more than 1.3 times that at 5,000.
void PrintScaling(const std::vector<std::pair<int, double>>& nsPerShot, bool ours) {
    double base = 0;
    for (auto [n, ns] : nsPerShot)
        if (n == 5000) base = ns;
    if (base <= 0) return;
    for (auto [n, ns] : nsPerShot) {
        if (n <= 5000) continue;
        std::printf("N=%d ns/shot %.2fx that at 5000", n, ns / base);
        if (n == 50000)
            for (const Round& r : kRounds)
                std::printf(" (before %s: %.2fx)", r.name,
                            ours ? r.at[1].oursNs / r.at[0].oursNs : r.at[1].lockstepNs / r.at[0].lockstepNs);
        std::printf("\n");
    }
}

double Run(int n) {
    Layout layout = MakeLayout(n);
    Ours ours(layout);
    Box2D box(layout);

    // The first step only finds what overlaps at the start: ours at rest, Box2D before it moves.
    ours.engine.Tick(kDt);
    ours.Launch();
    box.Step();
    box.Wrap();
    std::vector<long> oursBegins{ours.Hits()}, boxBegins{box.counter.begins};

    // Lockstep: Box2D reports in step k+1 what our step k finds, for the same positions.
    int lockSteps = n <= 1000 ? 20 : n <= 5000 ? 6 : 3;
    Clock::duration boxTime{};
    for (int k = 0; k < lockSteps; ++k) {
        long before = ours.Hits();
        ours.engine.Tick(kDt);
        ours.Wrap();
        oursBegins.push_back(ours.Hits() - before);
        long b0 = box.counter.begins;
        auto t0 = Clock::now();
        box.Step();
        boxTime += Clock::now() - t0;
        box.Wrap();
        boxBegins.push_back(box.counter.begins - b0);
    }
    // Box2D has moved once more than we have.
    ours.engine.Tick(kDt);
    ours.Wrap();
    int samePositions = 0;
    for (std::size_t i = 0; i < box.shots.size(); ++i) {
        b2Vec2 q = box.shots[i]->GetPosition();
        Vector3 p = ours.shots[i]->localPosition();
        samePositions += p.x == q.x && p.y == q.y;
    }

    // Ours alone, warm, with every allocation counted.
    int timedSteps = n <= 5000 ? 2000 : 500;
    for (int k = 0; k < 50; ++k) {
        ours.engine.Tick(kDt);
        ours.Wrap();
    }
    long allocs0 = bench::Allocations();
    long hits0 = ours.Hits();
    Clock::duration oursTime{};
    for (int k = 0; k < timedSteps; ++k) {
        auto t0 = Clock::now();
        ours.engine.Tick(kDt);
        oursTime += Clock::now() - t0;
        ours.Wrap();
    }
    long allocs = bench::Allocations() - allocs0;
    long beginsPerStep = (ours.Hits() - hits0) / timedSteps;

    long oursTotal = 0, boxTotal = 0;
    int stepsAgree = 0;
    for (std::size_t k = 0; k < oursBegins.size(); ++k) {
        oursTotal += oursBegins[k];
        boxTotal += boxBegins[k];
        stepsAgree += oursBegins[k] == boxBegins[k];
    }
    double oursMs = Ms(oursTime) / timedSteps, boxMs = Ms(boxTime) / lockSteps;
    std::printf(
        "N=%d ours %.3f ms box2d %.1f ms ratio %.0fx | begins ours %ld box2d %ld (%d of %zu steps agree) | "
        "positions identical %d/%d | ours %.1f ns/shot, %zu live contacts, %ld begins/step, "
        "%.2f allocations/step\n",
        n, oursMs, boxMs, boxMs / oursMs, oursTotal, boxTotal, stepsAgree, oursBegins.size(), samePositions, n,
        oursMs * 1e6 / n, ours.engine.GetService<Physics2D>()->contactCount(), beginsPerStep,
        double(allocs) / timedSteps);
    for (const Before& b : kBefore)
        if (b.n == n)
            std::printf("N=%d before: ours %.3f ms, ratio %.0fx (docs/PERFORMANCE.md)\n", n, b.oursMs, b.ratio);
    PrintBeforeRounds(n, false);
    std::fflush(stdout);
    return oursMs * 1e6 / n;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    bool oursOnly = false;
    int steps = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--ours") oursOnly = true;
        else if (a == "--steps" && i + 1 < argc) steps = std::atoi(argv[++i]);
        else sizes.push_back(std::atoi(a.c_str()));
    }
    if (sizes.empty()) sizes = {1000, 5000, 20000, 50000};
    std::vector<std::pair<int, double>> nsPerShot;
    for (int n : sizes) {
        if (n <= 0) continue;
        if (oursOnly) {
            nsPerShot.emplace_back(n, RunOurs(n, steps));
            PrintBeforeRounds(n, true);
        } else {
            nsPerShot.emplace_back(n, Run(n));
        }
    }
    PrintScaling(nsPerShot, oursOnly);
    return 0;
}
