#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "PlaneWithPool.h"

namespace {

using Steps = std::vector<std::pair<int, int>>;  // (step, shots fired in it)

// One level of one plane: when its first volley comes after firing starts, the calls of a period
// (step offset, shots) and the period, all in steps of 0.02 s.
struct Schedule {
    const char* plane;
    const char* pool;
    int level;
    int first;
    Steps period;
    int steps;  // period length
    int periods = 2;
    int next = 0;  // shots of the first call after the periods; 0: as in the first period

    // Every call over `periods` periods and the first call of the next.
    Steps Expected() const {
        Steps out;
        for (int k = 0; k < periods; ++k)
            for (auto [offset, n] : period) out.push_back({first + k * steps + offset, n});
        out.push_back({first + periods * steps, next ? next : period.front().second});
        return out;
    }
    int Span() const { return first + periods * steps; }
};

std::ostream& operator<<(std::ostream& os, const Schedule& s) { return os << s.plane << " level " << s.level; }

class Schedules : public PlaneWithPool, public ::testing::WithParamInterface<Schedule> {
public:
    Schedules() : PlaneWithPool(GetParam().plane, GetParam().pool) {}
};

TEST_P(Schedules, EachLevelFiresItsCallsAtItsPeriodFromTheFirstAfterFiringStarts) {
    const Schedule& s = GetParam();
    Battle(s.level, true, s.level == 5);
    Steps got;
    for (const auto& [step, taken] : Taking(s.Span())) got.push_back({step, int(Count(taken))});
    EXPECT_EQ(got, s.Expected());
    int fired = 0;
    for (auto [step, n] : got) fired += n;
    EXPECT_EQ(hull->shots(), fired) << "every shot is counted";
    EXPECT_EQ(hull->shotsAt(s.level), fired);
    for (const auto& line : e().log().lines()) ADD_FAILURE() << line;
}

// Levels 1 to 4 repeat their volley by name within the period; full power as each Part says.
INSTANTIATE_TEST_SUITE_P(
    Planes, Schedules,
    ::testing::Values(
        Schedule{"plane_fhly", "mojianGaiPool", 1, 5, {{0, 1}}, 61},
        Schedule{"plane_fhly", "mojianGaiPool", 2, 5, {{0, 1}}, 51},
        Schedule{"plane_fhly", "mojianGaiPool", 3, 5, {{0, 1}}, 41},
        Schedule{"plane_fhly", "mojianGaiPool", 4, 5, {{0, 1}}, 31},
        Schedule{"plane_fhly", "mojianGaiPool", 5, 5, {{0, 1}}, 11},
        Schedule{"plane_mzhd5", "mzhd5Pool", 1, 5, {{0, 1}, {8, 1}, {15, 1}}, 91},
        Schedule{"plane_mzhd5", "mzhd5Pool", 2, 5, {{0, 1}, {8, 1}, {15, 1}}, 81},
        Schedule{"plane_mzhd5", "mzhd5Pool", 3, 5, {{0, 1}, {7, 1}, {14, 1}}, 71},
        Schedule{"plane_mzhd5", "mzhd5Pool", 4, 5, {{0, 1}, {6, 1}, {12, 1}}, 61},
        Schedule{"plane_mzhd5", "mzhd5Pool", 5, 5, {{0, 1}, {5, 1}, {10, 1}, {15, 1}, {20, 1}}, 51},
        Schedule{"plane_cyyl5", "cyyl5Pool", 1, 11, {{0, 10}, {5, 10}, {10, 10}}, 51},
        Schedule{"plane_cyyl5", "cyyl5Pool", 2, 11, {{0, 10}, {5, 10}, {10, 10}}, 46},
        Schedule{"plane_cyyl5", "cyyl5Pool", 3, 11, {{0, 12}, {5, 12}, {10, 12}}, 41},
        Schedule{"plane_cyyl5", "cyyl5Pool", 4, 11, {{0, 14}, {5, 14}, {10, 14}}, 36},
        // The first cycle: sweeps and fans in the steps their calls fall due, side pairs when the
        // counter stands at 5 and 20, and at 25 at the start of the next.
        Schedule{"plane_cyyl5", "cyyl5Pool", 5, 11, {{0, 2}, {1, 6}, {2, 4}, {3, 5}, {4, 8}, {5, 1}}, 10, 1, 4},
        Schedule{"plane_zhzx", "zhzxPool", 1, 5, {{0, 5}, {6, 5}, {12, 5}}, 41},
        Schedule{"plane_zhzx", "zhzxPool", 2, 5, {{0, 5}, {6, 5}, {12, 5}}, 41},
        Schedule{"plane_zhzx", "zhzxPool", 3, 5, {{0, 7}, {6, 7}, {12, 7}}, 41},
        Schedule{"plane_zhzx", "zhzxPool", 4, 5, {{0, 9}, {6, 9}, {12, 9}}, 41},
        Schedule{"plane_zhzx", "zhzxPool", 5, 5, {{0, 7}}, 5}));

// A pool key the plane asks for but the pool lacks: the pool logs it, the routine ends without a
// word, and the countdown and the scheduled repeats go on as before.
struct Missing {
    const char* plane;
    const char* pool;
    const char* key;
    int level;
    Steps tries;  // steps of the calls that ask for the key, over `steps`
    int steps;
};

std::ostream& operator<<(std::ostream& os, const Missing& m) { return os << m.plane << " without " << m.key; }

class MissingKeys : public PlaneWithPool, public ::testing::WithParamInterface<Missing> {
public:
    MissingKeys() : PlaneWithPool(GetParam().plane, GetParam().pool) {}
};

TEST_P(MissingKeys, EndTheRoutineQuietlyAndKeepTheSchedule) {
    const Missing& m = GetParam();
    pool->queues.erase(m.key);
    Battle(m.level, true, m.level == 5);
    Steps asked;
    for (int i = 1; i <= m.steps; ++i) {
        const int logged = LogLinesWith(m.key);
        Step();
        if (int n = LogLinesWith(m.key) - logged) asked.push_back({i, n});
    }
    EXPECT_EQ(asked, m.tries);
    // Only the pool's own lines: no error escaped a routine.
    EXPECT_EQ(int(e().log().lines().size()), LogLinesWith(m.key));
}

INSTANTIATE_TEST_SUITE_P(
    Planes, MissingKeys,
    ::testing::Values(Missing{"plane_fhly", "mojianGaiPool", "mojianGai", 4, {{5, 1}, {36, 1}}, 40},
                      Missing{"plane_mzhd5", "mzhd5Pool", "huandie2", 2, {{5, 1}, {13, 1}, {20, 1}, {86, 1}}, 90},
                      Missing{"plane_cyyl5", "cyyl5Pool", "cyyl4", 3, {{11, 1}, {16, 1}, {21, 1}, {52, 1}}, 55},
                      Missing{"plane_cyyl5",
                              "cyyl5Pool",
                              "cyylSpray",
                              5,
                              {{11, 2}, {12, 4}, {13, 4}, {14, 5}, {15, 6}, {16, 1}, {21, 2}},
                              21},
                      Missing{"plane_zhzx", "zhzxPool", "mojianSide", 1, {{5, 1}, {11, 1}, {17, 1}, {46, 1}}, 48},
                      Missing{"plane_zhzx", "zhzxPool", "mojianMax", 5, {{5, 1}, {10, 1}}, 10}));

}  // namespace
