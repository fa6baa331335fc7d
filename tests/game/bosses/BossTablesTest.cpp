/*
 * Checks the bosses' frame values and random decisions against tables, choosing the random draws
 * instead of waiting for them. Drawing seeds the engine's generator so that the wanted draws come
 * next, the boss then makes its decision, Pending reads which methods it scheduled, and DrawsTaken
 * counts the draws used. ExpectBands covers decisions made on one draw, and ExpectHitMan runs rows
 * that need several. Order matters throughout: cancel old calls, seed, decide, then read the
 * result before anything else draws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BossFixture.h"
#include "game/bosses/Texts.h"
#include "game/bosses/ahlwControl.h"
#include "game/bosses/arsControl.h"
#include "game/bosses/damowang.h"
#include "game/bosses/huimie.h"
#include "game/bosses/yaojing.h"
#include "tests/game/Draws.h"

using namespace game;
using Names = std::set<std::string_view>;

namespace {

// The base of every suite here. Drawing and DrawsTaken work as a pair through seed_: the count is
// only meaningful for draws taken since the last Drawing.
struct Tables : BossTest {
    // Seeds the generator to give the row's draws next; the seed is kept to count them after.
    void Drawing(const std::vector<Draw>& draws, std::uint64_t from) {
        // The search starts at `from` and reports failure as 0, so 0 can't serve as a usable seed.
        seed_ = SeedDrawing(draws, from);
        ASSERT_NE(seed_, 0u) << "no seed gives the row's draws";
        e().random().Seed(seed_);
    }
    // How many draws were taken since Drawing.
    int DrawsTaken() {
        // Works on a copy, so looking at the next output doesn't advance the engine's generator.
        engine::RandomGenerator now = e().random();
        const std::uint32_t next = now.Next();
        engine::RandomGenerator from(seed_);
        // Replays the outputs from the seed until one equals the engine's next output; the number
        // passed over is the number of draws taken. After two draws the third output matches, at n
        // = 2.
        for (int n = 0; n < 64; ++n)
            if (from.Next() == next) return n;
        // No match within 64 outputs. No table expects -1, so the comparison at the caller fails.
        return -1;
    }
    // A decision on one draw from 0 to 10 against its bands from the top: a draw just past a
    // band's threshold gives that band's outcome, one at or just short of it (and exactly on it,
    // where a seed gives that) the band's below; at a threshold of 0, exactly 0 gives `zero`.
    // `decide` makes the decision, `outcome` reads it.
    template <class T, class Decide, class Outcome>
    void ExpectBands(const std::vector<std::pair<float, T>>& bands, const T& zero, Decide decide, Outcome outcome) {
        // The bands must be sorted from the highest threshold down, because the entry after a band
        // is taken as the outcome below it.
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const float t = bands[i].first;
            // With thresholds 7, 4 and 0, a draw just short of 7 expects the outcome listed at 4.
            // The last band has no successor, so what lies below it is `zero`.
            const T& below = i + 1 < bands.size() ? bands[i + 1].second : zero;
            std::vector<std::pair<Draw, std::uint64_t>> rows{{Over(t), 1}};
            // Draws start at 0, so nothing can fall short of a threshold of 0; that band is tried
            // just above and exactly on it.
            if (t > 0) rows.push_back({Under(t), 1});
            // An exact hit is tried only where a seed for it is known. The other thresholds are
            // tested from both sides but not on the value itself.
            if (const std::uint64_t exact = ExactSeed(t)) rows.push_back({Ten(t), exact});
            for (auto [draw, from] : rows) {
                SCOPED_TRACE(testing::Message() << "threshold " << t << ", draw " << draw.lo << " to " << draw.hi);
                Drawing({draw}, from);
                decide();
                // An exact draw has lo equal to t, not above it, so it expects the lower outcome:
                // a draw must exceed a threshold to earn its band.
                EXPECT_EQ(outcome(), draw.lo > t ? bands[i].second : below);
                // Catches a decision that picks the right band but uses up extra draws, which
                // would shift every later random choice.
                EXPECT_EQ(DrawsTaken(), 1);
            }
        }
    }
    // Known seeds whose first draw lands exactly on the threshold. 0 means there is none, and the
    // caller then leaves out the exact row.
    static std::uint64_t ExactSeed(float t) {
        if (t == 0) return kDrawsZero;
        if (t == 7) return kDrawsSeven;
        if (t == 8) return kDrawsEight;
        if (t == 6.5f) return kDrawsSixAndAHalf;
        return 0;
    }
    // The methods among `names` that the boss has pending.
    static Names Pending(const BossFrame& boss, const Names& names) {
        // Methods outside `names` go unnoticed, so a table's watched set has to hold every call
        // whose unwanted start should fail a row.
        Names out;
        for (std::string_view m : names)
            if (boss.IsInvoking(m)) out.insert(m);
        return out;
    }

private:
    // The seed of the last Drawing, from which DrawsTaken replays.
    std::uint64_t seed_ = 0;
};

// A row of a boss's decision table: the form, the draws the case stands for, what it starts and
// how many draws that takes in all.
struct Decision {
    const char* name;
    int form;  // BossBarIndex: 1 the first bar, 0 the second
    // The draws in the order the boss takes them. The list may stop early when later draws don't
    // affect the row, so it can be shorter than draws_taken.
    std::vector<Draw> draws;
    // Compared as a whole set with the watched methods pending, so an extra start fails the row as
    // much as a missing one.
    Names started;
    int draws_taken;
    std::uint64_t seed = 1;  // where the seed search begins (a seed known to give an exact draw)
};

// Runs HitMan for each row: what it starts, the rest gap it sets for the form, the draws it took.
template <class Boss>
void ExpectHitMan(Tables& t, Boss& boss, const std::vector<Decision>& rows, const Names& watched, float firstRest,
                  float secondRest) {
    for (const Decision& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the previous row's calls, which would otherwise still be pending and be counted
        // as started by this row.
        boss.CancelInvoke();
        boss.BossBarIndex = row.form;
        // Seeded directly before HitMan: a draw taken in between would move every later draw of
        // the row by one place.
        t.Drawing(row.draws, row.seed);
        boss.HitMan();
        EXPECT_EQ(Tables::Pending(boss, watched), row.started);
        // Form 1 is the first bar and form 0 the second, so the index falls as the fight goes on.
        EXPECT_FLOAT_EQ(boss.RestGap, row.form == 1 ? firstRest : secondRest);
        EXPECT_EQ(t.DrawsTaken(), row.draws_taken);
    }
}

// Each boss's values in the frame.
struct FrameRow {
    const char* boss;
    // Health is per bar. The factor columns are the damage factor in force at the start and the
    // last entry of the profile's list; for a boss with one bar both name the same entry, as in
    // fuying's 10 and 10.
    int barHp, bars, factorFirst, factorSecond;
    bool vulnerableWhileDescending;
    float stopHeight, arrivalDelay, startHitDelay;
    bool transformTrigger;
    float driftLeft, driftRight;  // the zigzag's bounds (0, 0: another drift)
    // Small, medium and large crystal counts, in that order. Empty braces stand for zeros, as in
    // fuying's first bar.
    BossFrameProfile::Crystals firstBar, lastBar;
};
// Lets GoogleTest print the boss's name as the parameter instead of the raw bytes of the row.
std::ostream& operator<<(std::ostream& os, const FrameRow& r) { return os << r.boss; }

struct FrameValues : Tables, ::testing::WithParamInterface<FrameRow> {};

TEST_P(FrameValues, AreTheFramesTable) {
    const FrameRow& row = GetParam();
    // Stays null when the row's name matches none of the bosses below, and the assertion after
    // them then stops the test.
    BossFrame* made = nullptr;
    const std::string boss = row.boss;
    if (boss == "fuying") made = &Created<fuying>(0);
    if (boss == "huimie") made = &Created<huimie>(1);
    if (boss == "arsControl") made = &Created<arsControl>(2);
    if (boss == "yaojing") made = &Created<yaojing>(3);
    // Made from its template, because none of the director's five stages used by Created is asked
    // for it here.
    if (boss == "damowang") made = &FromTemplate<damowang>("damowang");
    if (boss == "ahlwControl") made = &Created<ahlwControl>(4);
    ASSERT_NE(made, nullptr);
    const BossFrameProfile& f = made->frame();
    EXPECT_EQ(f.BarHp, row.barHp);
    EXPECT_EQ(made->BarHp, row.barHp);
    EXPECT_EQ(f.bars, row.bars);
    // Bars are counted down to 0, so a boss with two bars begins at index 1 and a boss with one
    // bar at 0.
    EXPECT_EQ(made->BossBarIndex, row.bars - 1);
    EXPECT_EQ(made->DamageFactor, row.factorFirst);
    // An assertion rather than an expectation, since back() on an empty list is undefined.
    ASSERT_EQ(f.DamageFactor.size(), std::size_t(row.bars));
    EXPECT_EQ(f.DamageFactor.back(), row.factorSecond);
    EXPECT_EQ(f.vulnerableWhileDescending, row.vulnerableWhileDescending);
    // The profile states vulnerability and the boss holds the opposite flag. The boss has had only
    // its first frame here, so it is still on its way down.
    EXPECT_EQ(made->Invulnerable, !row.vulnerableWhileDescending);
    EXPECT_FLOAT_EQ(f.stopHeight, row.stopHeight);
    EXPECT_FLOAT_EQ(f.arrivalDelay, row.arrivalDelay);
    EXPECT_FLOAT_EQ(f.startHitDelay, row.startHitDelay);
    EXPECT_EQ(f.transformTrigger, row.transformTrigger);
    // Equal bounds, written 0 and 0, mark a boss without this zigzag, so its profile's bounds
    // aren't compared.
    if (row.driftLeft != row.driftRight) {
        EXPECT_FLOAT_EQ(f.driftLeft, row.driftLeft);
        EXPECT_FLOAT_EQ(f.driftRight, row.driftRight);
    }
    for (auto [got, want] : {std::pair{f.firstBar, row.firstBar}, {f.lastBar, row.lastBar}}) {
        EXPECT_EQ(got.small, want.small);
        EXPECT_EQ(got.medium, want.medium);
        EXPECT_EQ(got.large, want.large);
    }
}

// yaojing's random zigzag bounds (-1, 1.1) are its own drift's; the ahlw bosses drift toward
// the centre.
INSTANTIATE_TEST_SUITE_P(
    Bosses, FrameValues,
    ::testing::Values(
        FrameRow{"fuying", 280000, 1, 10, 10, false, 2.5f, 1, 3, true, -1.15f, 1.15f, {}, {27, 9, 5}},
        FrameRow{"huimie", 600000, 2, 10, 8, false, 2.5f, 1, 3, true, -0.75f, 0.8f, {13, 7, 0}, {32, 13, 7}},
        FrameRow{"arsControl", 850000, 2, 10, 7, false, 2.5f, 1, 2, true, -0.35f, 0.5f, {17, 9, 0}, {43, 19, 13}},
        FrameRow{"yaojing", 1050000, 2, 10, 5, false, 2.5f, 1, 3, true, -1, 1.1f, {21, 11, 0}, {54, 25, 19}},
        FrameRow{"damowang", 130000, 2, 9, 7, true, 2.5f, 1, 2, true, 0, 0, {23, 10, 0}, {65, 25, 17}},
        FrameRow{"ahlwControl", 3500000, 2, 9, 7, true, 2.8f, 2, 1, false, 0, 0, {27, 12, 0}, {87, 39, 25}}));

// Each boss takes its bullets from its own pool.
TEST_F(Tables, EachBossTakesItsBulletsFromItsOwnPool) {
    // Pools are compared by address: it must be the very instance, not one with the same content.
    EXPECT_EQ(Created<fuying>(0).BulletPool.get(), mqPool::Instance());
    EXPECT_EQ(Created<huimie>(1).BulletPool.get(), yhhjPool::Instance());
    EXPECT_EQ(Created<arsControl>(2).BulletPool.get(), arsPool::Instance());
    EXPECT_EQ(Created<yaojing>(3).BulletPool.get(), tkyzPool1::Instance());
    EXPECT_EQ(Created<ahlwControl>(4).BulletPool.get(), ahlwPool::Instance());
    // damowang and ahlwControl draw on the same pool.
    EXPECT_EQ(FromTemplate<damowang>("damowang").BulletPool.get(), ahlwPool::Instance());
}

TEST_F(Tables, HuimiesHitManStartsTheAttackOfItsDrawsBandInEachForm) {
    huimie& boss = Ready(Created<huimie>(1));
    gm->EnFIRE = false;
    const auto a1 = bosses::Attack1Method, a2 = bosses::Attack2Method, a3 = bosses::Attack3Method,
               a4 = bosses::Attack4Method, a5 = bosses::Attack5Method, a12 = bosses::Attack12Method,
               a61 = bosses::Attack61Method, a62 = bosses::Attack62Method, a7 = bosses::Attack7Method,
               a8 = bosses::Attack8Method;
    const Names attacks{a1, a2, a3, a4, a5, a12, a61, a62, a7, a8};
    using Bands = std::vector<std::pair<float, Names>>;
    // The first form starts the same attack in the bands above 5 and above 4, while the second
    // form splits them: a draw of 4.5 gives Attack3 in the first and Attack62 in the second.
    const Bands first{{8, {a1}}, {6, {a2}}, {5, {a3}}, {4, {a3}}, {2, {a4}}, {1, {a5}}, {0, {a2, a5}}};
    const Bands second{{8, {a1}}, {6, {a12}}, {5, {a61}}, {4, {a62}}, {2, {a7}}, {1, {a8}}, {0, {a61, a62}}};
    // The forms differ on a draw of exactly 0: the first starts nothing, the second still starts
    // the pair of its lowest band.
    for (auto [form, bands, zero] : {std::tuple{1, first, Names{}}, {0, second, Names{a61, a62}}}) {
        SCOPED_TRACE(form == 1 ? "first form" : "second form");
        boss.BossBarIndex = form;
        ExpectBands<Names>(
            bands, zero,
            [&] {
                // Runs before each seeded draw, so the set read afterwards holds this decision's
                // attacks only.
                boss.CancelInvoke();
                boss.HitMan();
            },
            [&] {
                // HitMan itself isn't in the attacks set, so its absence has to be checked on its
                // own.
                EXPECT_FALSE(boss.IsInvoking(bosses::HitManMethod)) << "the attack schedules the next";
                return Pending(boss, attacks);
            });
    }
}

TEST_F(Tables, ArsControlsHitManStartsItsBandCompanionAndRestGapInEachForm) {
    arsControl& boss = Ready(Created<arsControl>(2));
    gm->EnFIRE = false;
    // HitMan is watched as well because the bands differ: some schedule the next HitMan
    // themselves, while above 7 or from 4 to 7 in the first form it isn't pending yet.
    const auto hitMan = bosses::HitManMethod;
    const auto a6 = bosses::Attack6Method, a51 = bosses::Attack51Method;
    const Names watched{bosses::Attack1Method,
                        bosses::Attack2Method,
                        bosses::Attack3Method,
                        bosses::Attack41Method,
                        bosses::Attack42Method,
                        a51,
                        bosses::Attack52Method,
                        bosses::Attack53Method,
                        a6,
                        bosses::HIT41CENMethod,
                        bosses::HIT42CENMethod,
                        bosses::HIT51CENMethod,
                        hitMan};
    // Draws: r, one more from 0 to 10 that is never used, then HIT1CEN's base angle (0 to 15),
    // then the companion's; StartAttack6 draws its own base angle. Each row sets one draw just
    // by its threshold.
    const Draw no = Ten(0, 0.1f);  // no companion in any band
    // The draw counts show which path ran. Above 7 in the first form, r, the unused draw, the base
    // angle and the companion's draw make 4; a companion above 0.6 starts Attack6, whose own base
    // angle makes 5. A draw from 4 to 7 asks for no companion and stops at 2.
    const std::vector<Decision> rows{
        {"just above 7", 1, {Over(7), Any(0, 10), Any(0, 15), no}, {bosses::Attack1Method}, 4},
        {"exactly 7", 1, {Ten(7)}, {bosses::Attack2Method}, 2, kDrawsSeven},
        {"just below 7", 1, {Under(7)}, {bosses::Attack2Method}, 2},
        {"just above 4", 1, {Over(4)}, {bosses::Attack2Method}, 2},
        {"just below 4", 1, {Under(4), Any(0, 10), no}, {bosses::Attack41Method, hitMan}, 3},
        {"just above 3", 1, {Over(3), Any(0, 10), no}, {bosses::Attack41Method, hitMan}, 3},
        {"just below 3", 1, {Under(3), Any(0, 10), no}, {bosses::Attack42Method, hitMan}, 3},
        {"just above 2", 1, {Over(2), Any(0, 10), no}, {bosses::Attack42Method, hitMan}, 3},
        {"just below 2", 1, {Under(2)}, {bosses::HIT41CENMethod, bosses::HIT42CENMethod, hitMan}, 2},
        {"above 7, companion just above 0.6",
         1,
         {Ten(7.01f, 10), Any(0, 10), Any(0, 15), Over(0.6f)},
         {bosses::Attack1Method, a6},
         5},
        {"above 7, companion just below 0.6",
         1,
         {Ten(7.01f, 10), Any(0, 10), Any(0, 15), Under(0.6f)},
         {bosses::Attack1Method},
         4},
        {"3 to 4, companion just above 0.75",
         1,
         {Ten(3.01f, 3.99f), Any(0, 10), Over(0.75f)},
         {bosses::Attack41Method, hitMan, a6},
         4},
        {"3 to 4, companion just below 0.75",
         1,
         {Ten(3.01f, 3.99f), Any(0, 10), Under(0.75f)},
         {bosses::Attack41Method, hitMan},
         3},
        {"2 to 3, companion just above 0.75",
         1,
         {Ten(2.01f, 2.99f), Any(0, 10), Over(0.75f)},
         {bosses::Attack42Method, hitMan, a6},
         4},
        {"2 to 3, companion just below 0.75",
         1,
         {Ten(2.01f, 2.99f), Any(0, 10), Under(0.75f)},
         {bosses::Attack42Method, hitMan},
         3},
        {"just above 8, second form", 0, {Over(8)}, {bosses::Attack2Method}, 2},
        {"exactly 8, second form", 0, {Ten(8)}, {bosses::Attack3Method}, 2, kDrawsEight},
        {"just below 8, second form", 0, {Under(8)}, {bosses::Attack3Method}, 2},
        {"just above 6, second form", 0, {Over(6)}, {bosses::Attack3Method}, 2},
        {"just below 6, second form", 0, {Under(6), Any(0, 10), no}, {a51, bosses::Attack53Method, hitMan}, 3},
        {"just above 4, second form", 0, {Over(4), Any(0, 10), no}, {a51, bosses::Attack53Method, hitMan}, 3},
        {"just below 4, second form", 0, {Under(4), Any(0, 10), no}, {a51, bosses::Attack52Method, hitMan}, 3},
        {"just above 2, second form", 0, {Over(2), Any(0, 10), no}, {a51, bosses::Attack52Method, hitMan}, 3},
        {"just below 2, second form",
         0,
         {Under(2), Any(0, 10), no},
         {a51, bosses::HIT51CENMethod, bosses::Attack52Method, bosses::Attack53Method, hitMan},
         3},
        {"4 to 6, companion just above 0.2",
         0,
         {Ten(4.01f, 5.99f), Any(0, 10), Over(0.2f)},
         {a51, bosses::Attack53Method, a6, hitMan},
         4},
        {"4 to 6, companion just below 0.2",
         0,
         {Ten(4.01f, 5.99f), Any(0, 10), Under(0.2f)},
         {a51, bosses::Attack53Method, hitMan},
         3},
        {"2 to 4, companion just above 0.3",
         0,
         {Ten(2.01f, 3.99f), Any(0, 10), Over(0.3f)},
         {a51, bosses::Attack52Method, a6, hitMan},
         4},
        {"2 to 4, companion just below 0.3",
         0,
         {Ten(2.01f, 3.99f), Any(0, 10), Under(0.3f)},
         {a51, bosses::Attack52Method, hitMan},
         3},
        {"2 and below, companion just above 0.5",
         0,
         {Ten(0, 1.99f), Any(0, 10), Over(0.5f)},
         {a51, bosses::HIT51CENMethod, bosses::Attack52Method, bosses::Attack53Method, a6, hitMan},
         4},
        {"2 and below, companion just below 0.5",
         0,
         {Ten(0, 1.99f), Any(0, 10), Under(0.5f)},
         {a51, bosses::HIT51CENMethod, bosses::Attack52Method, bosses::Attack53Method, hitMan},
         3},
    };
    // The rest gap is 2.5 in the first form and 2.0 in the second, whichever band was drawn.
    ExpectHitMan(*this, boss, rows, watched, 2.5f, 2.0f);
}

TEST_F(Tables, YaojingsSelectorsStartTheTimetableOfTheirDrawsBand) {
    yaojing& boss = Ready(Created<yaojing>(3));
    // Each timetable's drift speed and the calls it schedules, the selector again among them.
    using Timetable = std::pair<float, Names>;
    // -1 is a mark set before each decision that no timetable uses. 0 wouldn't do, since the last
    // timetable really sets the drift to 0.
    const Timetable none{-1, {}};  // a selector that starts nothing leaves the drift as it was
    const Timetable t1{1.6f, {bosses::HIT1Method, bosses::StartHitMethod}};
    const Timetable t2{0.8f, {bosses::HIT2Method, bosses::StartHitMethod}};
    const Timetable t3{0.6f, {bosses::HIT3Method, bosses::StartHitMethod}};
    // From here on the timetables belong to StartHitMax and schedule it again, where the first
    // three schedule StartHit.
    const Timetable t4{0.3f, {bosses::HIT4Method, bosses::StartHitMaxMethod}};
    const Timetable t5{0.6f, {bosses::HIT5Method, bosses::StartHitMaxMethod}};
    const Timetable t6{0, {bosses::HIT5Method, bosses::HIT4Method, bosses::An5Method, bosses::StartHitMaxMethod}};
    const Names watched{bosses::HIT1Method, bosses::HIT2Method, bosses::HIT3Method,     bosses::HIT4Method,
                        bosses::HIT5Method, bosses::An5Method,  bosses::StartHitMethod, bosses::StartHitMaxMethod};
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "StartHitMax" : "StartHit");
        // StartHitMax splits its draw at 6.5 and 3, StartHit at 7 and 4. A draw of 6.8 therefore
        // gives HIT4 in the former and HIT2 in the latter.
        const std::vector<std::pair<float, Timetable>> bands =
            second ? std::vector<std::pair<float, Timetable>>{{6.5f, t4}, {3, t5}, {0, t6}}
                   : std::vector<std::pair<float, Timetable>>{{7, t1}, {4, t2}, {0, t3}};
        ExpectBands<Timetable>(
            bands, none,
            [&] {
                boss.CancelInvoke();
                // Puts back the mark, so that an unchanged drift shows that no timetable was
                // started.
                boss.DriftSpeedX = -1;
                // Fighting and FIRE are turned off first, so finding them on afterwards proves
                // that the selector set them.
                boss.Fighting = false;
                gm->FIRE = false;
                if (second) boss.StartHitMax();
                else boss.StartHit();
            },
            [&] {
                // Checked for every draw, including exactly 0: the selector opens the fight even
                // when it starts no timetable.
                EXPECT_TRUE(boss.Fighting);
                EXPECT_FALSE(boss.Invulnerable);
                EXPECT_TRUE(gm->FIRE);
                return Timetable{boss.DriftSpeedX, Pending(boss, watched)};
            });
    }
}

// damowang's HitMan tree; ahlwControl runs the same (without judgement marks).
struct NineModeHitMan : Tables, ::testing::WithParamInterface<const char*> {
    // Returns ahlwControl through its base damowang, so one table can drive both bosses.
    damowang& Boss() {
        if (std::string_view(GetParam()) == "damowang") return Ready(FromTemplate<damowang>("damowang"));
        return Ready(Created<ahlwControl>(4));
    }
};

TEST_P(NineModeHitMan, StartsTheMainAndAddOnAttacksOfItsDraws) {
    damowang& boss = Boss();
    const auto hitMan = bosses::HitManMethod, addOn = bosses::HitAddOnMethod, addOnMax = bosses::HitAddOnMaxMethod;
    const auto a1 = bosses::Attack1Method, a2 = bosses::Attack2Method, a3 = bosses::Attack3Method,
               a4 = bosses::Attack4Method, a5 = bosses::Attack5Method, a6 = bosses::Attack6Method;
    const auto a11 = bosses::Attack11Method, a12 = bosses::Attack12Method, a13 = bosses::Attack13Method,
               a14 = bosses::Attack14Method;
    const Names watched{a1, a2, a3, a4, a5, a6, a11, a12, a13, a14, bosses::Attack15Method, hitMan, addOn, addOnMax};
    // Draws: r, then r2, r3, r4 as the tree asks; HIT3CEN draws its base angle (-30 to 30) before
    // r2; StartAttack11 its variant (0 to 1) before the second form's add-on draw (0 to 1). Each
    // row sets one draw just by its threshold; the others pass (above 0.9) or fail (below 0.7).
    const Draw pass = Ten(0.9f, 10), fail = Ten(0, 0.7f), angle = Any(-30, 30);
    // At most 0.2, under the add-on's threshold of 0.3.
    const Draw no = Unit(0, 0.2f);  // no second-form add-on
    // Above 8, a failed r2 ends the tree after 2 draws with Attack1 and Attack6. A passed r2 goes
    // on: r3 = 0.5 gives Attack5 after 3 draws, while a passed r3 adds HitAddOn and asks r4
    // whether Attack5 joins. From 3 to 5, r3 chooses between Attack6 and Attack4, and Attack5 is
    // left out only when r2 passes and r3 fails. In the second form, 1.5 and below takes no add-on
    // draw at all.
    const std::vector<Decision> rows{
        {"just above 8", 1, {Over(8), fail}, {a1, a6}, 2},
        {"just below 8", 1, {Under(8), fail}, {a2}, 2},
        {"just above 5", 1, {Over(5), fail}, {a2}, 2},
        {"just below 5", 1, {Under(5), angle, fail, fail}, {a3, a5, a4}, 4},
        {"just above 3", 1, {Over(3), angle, fail, fail}, {a3, a5, a4}, 4},
        {"just below 3", 1, {Under(3), fail}, {hitMan, a4}, 2},
        {"above 8, r2 just below 0.75", 1, {Ten(8.01f, 10), Under(0.75f)}, {a1, a6}, 2},
        {"above 8, r2 just above 0.75", 1, {Ten(8.01f, 10), Over(0.75f), pass, pass}, {a1, addOn, a5}, 4},
        {"above 8, r3 just below 0.75", 1, {Ten(8.01f, 10), pass, Under(0.75f)}, {a1, a5}, 3},
        {"above 8, r3 just above 0.75", 1, {Ten(8.01f, 10), pass, Over(0.75f), pass}, {a1, addOn, a5}, 4},
        {"above 8, r4 just below 0.75", 1, {Ten(8.01f, 10), pass, pass, Under(0.75f)}, {a1, addOn}, 4},
        {"above 8, r4 just above 0.75", 1, {Ten(8.01f, 10), pass, pass, Over(0.75f)}, {a1, addOn, a5}, 4},
        {"5 to 8, r2 just above 0.75", 1, {Ten(5.01f, 7.99f), Over(0.75f)}, {a2, addOn}, 2},
        {"5 to 8, r2 just below 0.75", 1, {Ten(5.01f, 7.99f), Under(0.75f)}, {a2}, 2},
        {"3 to 5, r2 just above 0.85", 1, {Ten(3.01f, 4.99f), angle, Over(0.85f), fail}, {a3, a4}, 4},
        {"3 to 5, r2 just below 0.85", 1, {Ten(3.01f, 4.99f), angle, Under(0.85f), fail}, {a3, a5, a4}, 4},
        {"3 to 5, r2 above, r3 just above 0.75", 1, {Ten(3.01f, 4.99f), angle, pass, Over(0.75f)}, {a3, a5, a6}, 4},
        {"3 to 5, r2 above, r3 just below 0.75", 1, {Ten(3.01f, 4.99f), angle, pass, Under(0.75f)}, {a3, a4}, 4},
        {"3 to 5, r2 below, r3 just above 0.75", 1, {Ten(3.01f, 4.99f), angle, fail, Over(0.75f)}, {a3, a5, a6}, 4},
        {"3 to 5, r2 below, r3 just below 0.75", 1, {Ten(3.01f, 4.99f), angle, fail, Under(0.75f)}, {a3, a5, a4}, 4},
        {"3 and below, r2 just above 0.75", 1, {Ten(0, 2.99f), Over(0.75f)}, {hitMan, a6}, 2},
        {"3 and below, r2 just below 0.75", 1, {Ten(0, 2.99f), Under(0.75f)}, {hitMan, a4}, 2},
        {"just above 8.5, second form", 0, {Over(8.5f), Any(0, 1), no}, {a11}, 3},
        {"just below 8.5, second form", 0, {Under(8.5f), no}, {a12}, 2},
        {"just above 6.5, second form", 0, {Over(6.5f), no}, {a12}, 2},
        {"just below 6.5, second form", 0, {Under(6.5f), no}, {a13}, 2},
        {"just above 4, second form", 0, {Over(4), no}, {a13}, 2},
        {"just below 4, second form", 0, {Under(4), no}, {a14}, 2},
        {"just above 1.5, second form", 0, {Over(1.5f), no}, {a14}, 2},
        {"just below 1.5, second form", 0, {Under(1.5f)}, {bosses::Attack15Method, hitMan}, 1},
        {"above 8.5, add-on just above 0.3", 0, {Ten(8.51f, 10), Any(0, 1), UnitOver(0.3f)}, {a11, addOnMax}, 3},
        {"4 to 6.5, add-on just above 0.3", 0, {Ten(4.01f, 6.49f), UnitOver(0.3f)}, {a13, addOnMax}, 2},
        {"4 to 6.5, add-on just below 0.3", 0, {Ten(4.01f, 6.49f), UnitUnder(0.3f)}, {a13}, 2},
    };
    // The rest gap is 2.1 in the first form and 1.5 in the second, for both bosses.
    ExpectHitMan(*this, boss, rows, watched, 2.1f, 1.5f);
}

// The strings are what Boss() compares; each runs the whole table on a fresh scene.
INSTANTIATE_TEST_SUITE_P(Bosses, NineModeHitMan, ::testing::Values("damowang", "ahlwControl"));

// Attack11's variant: a draw from 0 to 1 at or below 0.9, less 0.15 per judgement mark.
TEST_F(Tables, Attack11sVariantChanceFallsByAJudgementMarkTo0AtSix) {
    // damowang shows the chance without marks: its variant is tried just under and just over 0.9.
    damowang& plain = Ready(FromTemplate<damowang>("damowang"));
    struct Row {
        int marks;
        float chance;
    };
    // Each chance is 0.9 - 0.15 x marks, so two marks give 0.6. Six marks are tested apart,
    // because a window just below a chance of 0 would need negative draws.
    const Row rows[] = {{0, 0.9f}, {1, 0.75f}, {2, 0.6f}, {3, 0.45f}, {4, 0.3f}, {5, 0.15f}};
    auto variant = [&](damowang& boss, const std::vector<Draw>& draws, std::uint64_t from = 1) {
        boss.CancelInvoke();
        // The variant is the first thing StartAttack11 draws, so the single seeded draw decides
        // it.
        Drawing(draws, from);
        boss.StartAttack11();
        return boss.Attack11Variant;
    };
    EXPECT_TRUE(variant(plain, {Unit(0.89f, 0.8999f)}));
    EXPECT_FALSE(variant(plain, {Unit(0.9001f, 0.91f)}));
    ahlwControl& boss = Ready(Created<ahlwControl>(4));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.marks);
        boss.JudgementCount = row.marks;
        // The windows end 0.0001 short of the chance and begin 0.0001 past it, close enough to
        // notice a slightly wrong step per mark, yet clear of rounding.
        EXPECT_TRUE(variant(boss, {Unit(row.chance - 0.01f, row.chance - 0.0001f)}));
        EXPECT_FALSE(variant(boss, {Unit(row.chance + 0.0001f, row.chance + 0.01f)}));
    }
    // On paper the chance is 0.9 - 6 x 0.15 = 0, which a draw of exactly 0 would still meet under
    // an at-or-below rule. This pins down that the variant doesn't happen even then.
    boss.JudgementCount = 6;
    EXPECT_FALSE(variant(boss, {Unit(0, 0)}, kDrawsZero)) << "six marks: not even a draw of 0";
}

// The four bosses that check EnemyFireCopy fire nothing while enemies may not; the other two
// fire all the same.
struct EnemyFireRow {
    const char* boss;
    // The name of a method that fires bullets, passed to Invoke as text.
    const char* starter;
    bool checks;
};
std::ostream& operator<<(std::ostream& os, const EnemyFireRow& r) { return os << r.boss; }

// Hands all six bosses out as BossFrame, which is enough to start a method by name and read the
// ring. A name not listed falls through to ahlwControl.
struct EnemyFire : Tables, ::testing::WithParamInterface<EnemyFireRow> {
    BossFrame& Boss() {
        const std::string boss = GetParam().boss;
        if (boss == "fuying") return Ready(Created<fuying>(0));
        if (boss == "huimie") return Ready(Created<huimie>(1));
        if (boss == "arsControl") return Ready(Created<arsControl>(2));
        if (boss == "yaojing") return Ready(Created<yaojing>(3));
        if (boss == "damowang") return Ready(FromTemplate<damowang>("damowang"));
        return Ready(Created<ahlwControl>(4));
    }
};

TEST_P(EnemyFire, IsCheckedByTheBossesThatCheckIt) {
    const EnemyFireRow& row = GetParam();
    BossFrame& boss = Boss();
    // The allowed pass comes first and must fire for every boss, so a count of 0 in the second
    // pass can't come from a starter that never fires.
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "enemies may fire" : "enemies may not fire");
        gm->EnFIRE = allowed;
        Step();  // the copy is refreshed every frame
        ASSERT_EQ(boss.EnemyFireCopy, allowed);
        // Stops calls left from the pass before, whose bullets would otherwise be counted in this
        // one.
        boss.CancelInvoke();
        const int from = boss.RingIndex;
        boss.Invoke(row.starter, 0);
        Seconds(0.3f);
        // RingIndex moves on with the bullets the boss records, so the difference is the number
        // fired in the 0.3 seconds.
        const int fired = boss.RingIndex - from;
        if (allowed || !row.checks) EXPECT_GT(fired, 0);
        else EXPECT_EQ(fired, 0);
    }
}

// damowang and ahlwControl are started with the same HIT2CEN and yet differ: only ahlwControl
// holds its fire.
INSTANTIATE_TEST_SUITE_P(
    Bosses, EnemyFire,
    ::testing::Values(EnemyFireRow{"fuying", "HIT3CEN", true}, EnemyFireRow{"huimie", "HIT1CEN", true},
                      EnemyFireRow{"arsControl", "HIT2CEN", true}, EnemyFireRow{"yaojing", "HIT2", false},
                      EnemyFireRow{"damowang", "HIT2CEN", false}, EnemyFireRow{"ahlwControl", "HIT2CEN", true}));

}  // namespace
