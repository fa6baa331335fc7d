/*
 * Checks what battle drops do, from the random roll that picks a kind to the taken pickup, its
 * bounces off walls and its pull towards the player. Drops go through the game manager into the
 * effect pool, and the tests find the result by watching which queue front moved or which copies
 * are active. The roll test copies the engine's random generator and predicts the outcome draw by
 * draw. The other tests place a pickup, step the engine and read positions, sounds and manager
 * fields. Pull spawns straight from the pool, which gives exact starting offsets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "BattleFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/ADDControl.h"
#include "game/battle/Addmove.h"
#include "game/battle/hudun.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// The player sits low on the left, away from the spots the drop tests use.
struct Pickups : BattleScene {
    Pickups() : BattleScene({-1.5f, -3, 0}) {}

    // A spawn advances the front of its queue, so two of these snapshots show what was spawned in
    // between. The front is an index into the copies and wraps, so a full round of spawns between
    // two snapshots would look like none.
    std::map<std::string, std::size_t> Fronts() {
        std::map<std::string, std::size_t> out;
        for (auto& [key, q] : fx().queues) out[key] = q.front;
        return out;
    }
    // The key whose queue moved on since `before`, or "" when none did.
    std::string Spawned(const std::map<std::string, std::size_t>& before) {
        std::string found;
        // Keys are joined when several queues moved, so a match with one key also proves that no
        // other queue spawned anything. A key added since the snapshot makes at() throw.
        for (auto& [key, q] : fx().queues)
            if (q.front != before.at(key)) found += key;
        return found;
    }
    engine::Collider2D& Wall(const char* name) { return *e().Find(name)->GetComponent<engine::Collider2D>(); }
};

// Kind 4 has no case of its own: it shares the default with unknown kinds, because both give the
// heal pickup.
std::string_view KindKey(int kind) {
    switch (kind) {
        case 1: return battle::MaxPickupKey;
        case 2: return battle::LevelUpPickupKey;
        case 3: return battle::HudunPickupKey;
        case 5: return battle::TuchuPickupKey;
        default: return battle::HuifuPickupKey;
    }
}

TEST_F(Pickups, RollDropFollowsItsBandsAndDrawOrder) {
    struct Bands {
        float all, max, add, hudun, huifu, tuchu;
    };
    // In the last row t1 is 0.5, t2 is 0.1 and t3 is -0.2, so a draw of 0.1 or less still gives
    // kind 3, and kinds 4 and 5 can't come up.
    const Bands cases[] = {
        {10, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f},   // never drops
        {-0.5f, 0, 0, 0, 0, 0},               // always drops, always heal
        {3, 0.2f, 0.3f, 0, 0, 0},             // full power, level-up, else heal
        {2, 0.1f, 0.2f, 0.15f, 0.25f, 0.2f},  // every kind
        {0, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f},    // widths above 1: no fallback below
    };
    for (const Bands& b : cases) {
        gm->GL_ALL = b.all;
        gm->GL_Max = b.max;
        gm->GL_Add = b.add;
        gm->GL_Hudun = b.hudun;
        gm->GL_Huifu = b.huifu;
        gm->GL_Tuchu = b.tuchu;
        // This is a copy, so drawing from it leaves the engine's generator alone. It stays in step
        // just as long as the code below makes the same draws in the same order as RollDrop.
        engine::RandomGenerator replica = e().random();
        int drops = 0;
        for (int i = 0; i < 40; ++i) {
            auto before = Fronts();
            gm->RollDrop({1, 2, 0});
            std::string expected;
            if (replica.Range(0.0f, 10.0f) > b.all) {
                float r = replica.Range(0.0f, 1.0f);
                // The subtractions are grouped one by one because float rounding depends on their
                // order, and a draw close to a threshold could otherwise land in another band. For
                // the "every kind" row the thresholds are about 0.9, 0.7, 0.55, 0.3 and 0.1, so
                // 0.6 gives kind 3 and 0.05 falls through to the heal.
                float t1 = 1 - b.max, t2 = (1 - b.add) - b.max, t3 = ((1 - b.hudun) - b.add) - b.max;
                float t4 = (((1 - b.huifu) - b.hudun) - b.add) - b.max, t5 = t4 - b.tuchu;
                int kind = r > t1 ? 1 : r > t2 ? 2 : r > t3 ? 3 : r > t4 ? 4 : r > t5 ? 5 : 4;
                expected = KindKey(kind);
                // The drop's x and y offsets take two more draws. Their values don't matter here,
                // but without them the prediction for the next call would start from the wrong
                // state.
                replica.Range(-0.2f, 0.2f);
                replica.Range(-0.2f, 0.2f);
                ++drops;
            }
            // When the first draw stops the drop, expected stays empty, which is also what Spawned
            // returns when no queue moved.
            EXPECT_EQ(Spawned(before), expected) << "GL_ALL " << b.all << " call " << i;
        }
        if (b.all >= 10) {
            EXPECT_EQ(drops, 0);
        }
        if (b.all < 0) {
            EXPECT_EQ(drops, 40);
        }
    }
}

TEST_F(Pickups, UnknownKindsDropAHealPickupNearThePosition) {
    for (int kind : {0, 6, -3}) {
        auto before = Fronts();
        gm->makeAdd({1, 1, 0}, kind);
        EXPECT_EQ(Spawned(before), battle::HuifuPickupKey) << kind;
    }
    for (GameObject* p : Active(battle::HuifuPickupKey)) {
        // The offset is at most 0.2 on each axis, and the small extra allows for float rounding.
        // No step has run yet, so the pickups haven't drifted.
        EXPECT_LE(std::abs(p->transform().position().x - 1), 0.2f + 1e-5f);
        EXPECT_LE(std::abs(p->transform().position().y - 1), 0.2f + 1e-5f);
        EXPECT_EQ(p->GetComponents<ADDControl>().size(), 1u) << "a fresh pickup behaviour";
    }
}

TEST_F(Pickups, AMissingHealPickupIsReportedNotSwallowed) {
    // With both the max and the heal queue gone, neither the requested kind nor the heal can be
    // handed out.
    fx().queues.erase(std::string(battle::HuifuPickupKey));
    fx().queues.erase(std::string(battle::MaxPickupKey));
    gm->makeAdd({0, 0, 0}, 1);
    EXPECT_EQ(LogLinesWith(battle::NoPickupLog), 1);
}

TEST_F(Pickups, ATakenPickupShowsItsEffectPlaysItsSoundAndGoesBack) {
    struct Case {
        int kind;
        bool max;
        std::string_view effect;
        // Height of the effect over the spot where the pickup was spawned, which includes the
        // pickup's random offset.
        float above;
        const char* sound;
    };
    const Case cases[] = {
        {1, true, battle::MaxGainEffectKey, 0.5f, "battle_max"},
        {1, false, battle::LevelGainEffectKey, 0.45f, "pickup"},
        {2, true, battle::MaxGainEffectKey, 0.5f, "battle_max"},
        {2, false, battle::LevelGainEffectKey, 0.45f, "pickup"},
        {3, false, battle::HudunGainEffectKey, 0.45f, "battle_hudun"},
        {4, false, battle::HuifuGainEffectKey, 0.45f, "battle_huifu"},
        {5, false, battle::TuchuEffectKey, 0.45f, "battle_tuchu"},
    };
    // Starting far below HP leaves room for the whole heal: 100 plus a quarter of 1000 is 350.
    gm->HP = 1000;
    gm->lastHP = 100;
    for (const Case& c : cases) {
        gm->MAX = c.max;
        played.clear();
        gm->makeAdd(player->transform().position(), c.kind);
        GameObject* pickup = Active(KindKey(c.kind)).back();
        // Read before stepping, because taking the pickup parks it at (-5, -5).
        Vector3 before = pickup->transform().position();
        Step(3);  // it starts, shifts sideways and touches the player in the first physics step
        EXPECT_FALSE(pickup->activeSelf()) << c.kind;
        EXPECT_EQ(pickup->transform().position(), (Vector3{-5, -5, 0})) << c.kind;
        auto effects = Active(c.effect);
        ASSERT_FALSE(effects.empty()) << c.kind;
        Vector3 fxAt = effects.back()->transform().position();
        EXPECT_NEAR(fxAt.y - before.y, c.above, 1e-5f) << c.kind;
        EXPECT_EQ(Played(c.sound), 1) << c.kind;
        GameObject* effect = effects.back();
        Step(30);
        EXPECT_FALSE(effect->activeSelf()) << "its animation gave the effect back";
        EXPECT_EQ(effect->transform().position(), (Vector3{-5, -5, 0}));
    }
    EXPECT_EQ(gm->lastHP, 350) << "the heal pickup gave a quarter of HP over time";
    // The shield case is followed by about 96 steps, under 2 s, so its bubble is still up here.
    EXPECT_EQ(gm->hudunNumber, 1) << "the shield pickup gave a bubble";
}

TEST_F(Pickups, TuchuArmsTheSpecialAttackOnlyWithAFullBar) {
    // 799 runs first, so its false result can't be mixed up with a flag set by the run at 800.
    for (float energy : {799.0f, 800.0f}) {
        gm->Energy_now = energy;
        gm->makeAdd(player->transform().position(), 5);
        Step(3);
        EXPECT_EQ(gm->EnergyFull, energy >= 800) << energy;
    }
}

TEST_F(Pickups, APickupOnTheBoundaryGoesBackWithoutEffect) {
    // With the random offset the pickup lands between 7.1 and 7.5.
    gm->makeAdd({0, 7.3f, 0}, 4);
    GameObject* pickup = Active(battle::HuifuPickupKey).back();
    Step(2);
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(gm->IsInvoking("addhp"));
    EXPECT_TRUE(Active(battle::HuifuGainEffectKey).empty());
}

TEST_F(Pickups, AFreshPickupChoosesItsHeadingByItsSide) {
    struct Case {
        float x;
        float heading;
    };
    for (const Case& c : {Case{-2.2f, 45}, Case{0, -45}, Case{2, -45}}) {
        gm->makeAdd({c.x, 3, 0}, 2);
        GameObject* pickup = Active(battle::LevelUpPickupKey).back();
        Step(7);
        auto* move = pickup->GetComponent<Addmove>();
        EXPECT_EQ(move->heading, c.heading) << c.x;
        EXPECT_FLOAT_EQ(pickup->transform().rotation(), c.heading);
        EXPECT_FLOAT_EQ(pickup->transform().GetChild(0).rotation(), 0) << "the picture stays upright";
        // Switched off so that the next round finds its own pickup at the back of the active list.
        pickup->SetActive(false);
    }
}

TEST_F(Pickups, WallsTurnTheHeadingOncePerContact) {
    struct Case {
        float from;
        const char* wall;
        float to;
    };
    // Side walls flip the sign, and the top and bottom walls keep the sign but turn the size into
    // 180 minus itself, so 135 becomes 45. A heading that already leads away stays: 45 turns to
    // -45 at the right wall, and a second contact there changes nothing. The boundary isn't a wall
    // and never turns it.
    const Case cases[] = {
        {45, "Walls/Right", -45},    {135, "Walls/Right", -135}, {-45, "Walls/Right", -45}, {-45, "Walls/Left", 45},
        {-135, "Walls/Left", 135},   {135, "Walls/Top", 45},     {-135, "Walls/Top", -45},  {45, "Walls/Bottom", 135},
        {-45, "Walls/Bottom", -135}, {45, "Boundary/Top", 45},
    };
    for (const Case& c : cases) {
        gm->makeAdd({0, 2, 0}, 2);
        GameObject* pickup = Active(battle::LevelUpPickupKey).back();
        auto* move = pickup->GetComponent<Addmove>();
        // Lets the pickup choose its own heading first, so that the choice doesn't overwrite the
        // one set below.
        Step(7);
        pickup->transform().SetRotation(c.from);
        move->heading = c.from;
        move->OnTriggerEnter2D(Wall(c.wall));
        EXPECT_EQ(move->heading, c.to) << c.from << " " << c.wall;
        EXPECT_FLOAT_EQ(pickup->transform().rotation(), c.to) << c.from << " " << c.wall;
        EXPECT_NEAR(pickup->transform().GetChild(0).rotation(), 0, 1e-4f);
        pickup->SetActive(false);
    }
}

// A pickup copy without its pickup behaviour, so only the mover acts.
struct Pull : Pickups {
    GameObject* Mover(Vector3 offset) {
        // Spawning from the pool instead of through makeAdd avoids the random offset, which would
        // blur the distances under test.
        GameObject* p = fx().SpawnFromPool(battle::LevelUpPickupKey, player->transform().position() + offset, 0);
        engine::Destroy(*p->GetComponent<ADDControl>());
        return p;
    }
};

TEST_F(Pull, ClosePickupsAreDrawnInAtGrowingSpeeds) {
    struct Case {
        Vector3 offset;
        float moved;  // in one frame of 0.02 s, after the drift
        bool drifting;
    };
    // After the drift of 0.02 the distances are about 0.81, 0.89 and 0.88, and just the first is
    // close enough to be pulled.
    const Case cases[] = {
        {{0.65f, 0.5f, 0}, 1.75f * 0.02f, false},
        {{0.75f, 0.5f, 0}, 0, true},
        {{0, 0.9f, 0}, 0, true},
    };
    for (const Case& c : cases) {
        GameObject* p = Mover(c.offset);
        Step();
        auto* move = p->GetComponent<Addmove>();
        // Where the pickup would be from the downward drift alone, so any distance left over is
        // the pull.
        Vector3 drifted = player->transform().position() + c.offset - Vector3{0, 0.02f, 0};
        Vector3 now = p->transform().position();
        EXPECT_NEAR((now - drifted).magnitude(), c.moved, 1e-4f) << c.offset.x;
        EXPECT_EQ(move->drifting, c.drifting) << c.offset.x;
        p->SetActive(false);
    }
    // Well inside, every stage applies in the same frame, and none overshoots.
    GameObject* p = Mover({0.3f, 0.32f, 0});
    // The drift leaves the pickup at (0.3, 0.3), about 0.42 away. The 0.035 that the first case
    // moves in a frame wouldn't cover that, so the faster stages must add to it.
    Step();
    Vector3 d = p->transform().position() - player->transform().position();
    EXPECT_NEAR(d.x, 0, 1e-5f);
    EXPECT_NEAR(d.y, 0, 1e-5f);
}

}  // namespace
