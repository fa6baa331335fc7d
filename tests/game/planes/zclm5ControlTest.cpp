/*
 * Checks the plane_zclm5 plane, whose weapons are nine lasting beam objects: taking them from the
 * pool, showing them by level and firing switch, measuring what lies ahead and stretching their
 * masks. Measured lengths go from the plane's control to the InfoManage board, and a zclmB1 scaler
 * on a beam reads its length from there. In a frame the physics step runs before the update, so a
 * change of length, level or switch shows one frame later, which is why many checks come after a
 * second Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "PlaneWithPool.h"
#include "engine/render/LineRenderer.h"
#include "game/battle/InfoManage.h"
#include "game/battle/Texts.h"
#include "game/planes/Texts.h"
#include "game/planes/zclm5Control.h"
#include "game/planes/zclmB1.h"

using namespace game;
using namespace game::planes;

namespace {

constexpr int kEnemyLayer = 9;
// Indexed by level - 1.
constexpr std::string_view kMainHitKeys[] = {MainLaserHitKey1, MainLaserHitKey2, MainLaserHitKey3, MainLaserHitKey4,
                                             MainLaserHitKey5};

struct Zclm5 : PlaneWithPool {
    zclm5Control* laser = nullptr;
    explicit Zclm5(bool poolFirst = true) : PlaneWithPool("plane_zclm5", "zclm5Pool", poolFirst) {
        laser = plane->GetComponent<zclm5Control>();
    }
    InfoManage& info() const { return InfoManage::GetInfo(); }
    // Every beam object, main beams 1 .. 5 then side beams 11, 12, 21, 22.
    std::vector<engine::GameObject*> Beams() const {
        std::vector<engine::GameObject*> out;
        for (int l = 1; l <= 5; ++l) out.push_back(laser->mainLaser(l));
        for (int s = 0; s < 4; ++s) out.push_back(laser->sideLaser(s));
        return out;
    }
    // Same order as Beams(). A missing beam reads false just like a hidden one, so a test that
    // must tell them apart compares the pointer itself.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (engine::GameObject* b : Beams()) out.push_back(b && b->activeSelf());
        return out;
    }
    // A narrow enemy right in front of the main beam, its lower edge at `bottom`.
    engine::GameObject& EnemyAhead(float bottom, std::string_view tag = battle::EnemyTag) {
        // The box is placed by its centre, so a height of 0.4 needs bottom + 0.2. At a width of
        // 0.1 it meets the main beam and leaves the side beams free.
        return Box(tag, {0, bottom + 0.2f, 0}, {0.1f, 0.4f}, kEnemyLayer);
    }
    // Adds up hand-outs over the keys of all five levels and the side key, so an effect taken
    // under another level's key also breaks an expected count of 1.
    int HitEffects(const HandOuts& h) const {
        int n = 0;
        // contains accepts a string_view here, but at needs a std::string.
        for (auto key : kMainHitKeys) n += h.contains(key) ? int(h.at(std::string(key)).size()) : 0;
        return n + (h.contains(SideLaserHitKey) ? int(h.at(std::string(SideLaserHitKey)).size()) : 0);
    }
    engine::Vector3 Mount(std::string_view name) const { return plane->transform().Find(name)->position(); }
    engine::LineRenderer& Line(std::string_view mount) const {
        return *plane->transform().Find(mount)->gameObject().GetComponent<engine::LineRenderer>();
    }
    // Relies on the mask being the beam's first child.
    float MaskScaleY(engine::GameObject& beam) const { return beam.transform().GetChild(0).localScale().y; }
};

TEST_F(Zclm5, TheNineBeamObjectsAreTakenAtStartAndRideOnTheirMounts) {
    // Parallel to Beams(): the five main beams share Pos1, while each side beam has a mount of its
    // own.
    const std::vector<std::string_view> mounts{"Pos1",  "Pos1",  "Pos1",  "Pos1", "Pos1",
                                               "Pos11", "Pos12", "Pos21", "Pos22"};
    const auto beams = Beams();
    for (std::size_t i = 0; i < beams.size(); ++i) {
        ASSERT_NE(beams[i], nullptr) << i;
        EXPECT_EQ(beams[i]->transform().parent(), plane->transform().Find(mounts[i])) << i;
        EXPECT_NEAR(beams[i]->transform().localPosition().x, 0, 1e-5) << i;
        EXPECT_NEAR(beams[i]->transform().localPosition().y, 0, 1e-5) << i;
    }
    // The later runs find nothing missing.
    Step(60);
    // The same nine objects as before: later runs neither replace a beam nor take a second one.
    EXPECT_EQ(Beams(), beams);
    plane->transform().SetPosition({1, -2, 0});
    EXPECT_NEAR(laser->sideLaser(3)->transform().position().x, Mount("Pos22").x, 1e-5);
}

TEST_F(Zclm5, WithNothingAheadEveryLengthReads99AndEveryMaskIsFullyStretched) {
    Battle(3, true);
    const auto taken = Taking(5);
    EXPECT_TRUE(taken.empty());
    for (float len : {info().LaserLen, info().LaserLen11, info().LaserLen12, info().LaserLen21, info().LaserLen22})
        EXPECT_EQ(len, 99);
    for (engine::GameObject* b : Beams()) {
        // Five beams remain at level 3: its main beam and the four side beams.
        if (!b->activeSelf()) continue;
        // With a length of 99 the mask's scale is (99 + 0.11) * 0.7 - 0.2 = 69.177.
        EXPECT_NEAR(MaskScaleY(*b), 69.177f, 1e-3) << b->name;
    }
}

TEST_F(Zclm5, AnEnemyAheadIsMeasuredAndGetsOneHitEffectAFrameOfTheLevelsKey) {
    for (int level = 1; level <= 5; ++level) {
        Battle(level, true, level == 5);
        engine::GameObject& enemy = EnemyAhead(1);
        const auto h = StepTaking();
        const float mountY = Mount("Pos1").y;
        // The enemy's lower edge is at 1, and the length runs from the mount up to it.
        EXPECT_NEAR(info().LaserLen, 1 - mountY, 1e-4) << level;
        // The narrow box misses the side beams, which keep the value for nothing ahead.
        EXPECT_EQ(info().LaserLen11, 99) << level;
        ASSERT_EQ(HitEffects(h), 1) << level;
        ASSERT_TRUE(h.contains(kMainHitKeys[level - 1])) << level;
        engine::GameObject& fx = *h.at(std::string(kMainHitKeys[level - 1]))[0];
        EXPECT_EQ(fx.transform().parent(), &plane->transform());
        EXPECT_NEAR(fx.transform().position().x, 0, 1e-5);
        EXPECT_NEAR(fx.transform().position().y, 1, 1e-5);
        const engine::LineRenderer& line = Line("Pos1");
        EXPECT_NEAR(line.GetPosition(1).y, 1, 1e-5);
        // The line starts at the plane while the length is measured from the mount, so the two
        // differ by the mount's offset.
        EXPECT_NEAR(line.GetPosition(0).y, kAt.y, 1e-5) << "the plane's own position";
        // The mask follows at the next physics step.
        Step();
        EXPECT_NEAR(MaskScaleY(*laser->mainLaser(level)), (1 - mountY + 0.11f) * 0.7f - 0.2f, 1e-4);
        EXPECT_EQ(HitEffects(StepTaking()), 1) << "one more each frame";
        // Destroyed and followed by a step, so that the next level does not start with this enemy
        // still in the beam.
        engine::Destroy(enemy);
        Step();
    }
    // The enemy is ahead for three frames at each of the five levels, and each such frame logs at
    // least one line.
    EXPECT_GE(LogLinesWith(LaserMeasuredLog), 5 * 3);
}

TEST_F(Zclm5, AWideEnemyIsMeasuredByEveryBeamAndTheSideBeamsShareOneEffectKey) {
    Battle(2, true);
    // Centre 2.2 and height 0.4 put the lower edge at 2. The box is wide enough for all five
    // beams, so their lengths differ by the height of their mounts alone.
    Box(battle::EnemyTag, {0, 2.2f, 0}, {2, 0.4f}, kEnemyLayer);
    const auto h = StepTaking();
    EXPECT_NEAR(info().LaserLen, 2 - Mount("Pos1").y, 1e-4);
    EXPECT_NEAR(info().LaserLen11, 2 - Mount("Pos11").y, 1e-4);
    EXPECT_NEAR(info().LaserLen12, 2 - Mount("Pos12").y, 1e-4);
    EXPECT_NEAR(info().LaserLen21, 2 - Mount("Pos21").y, 1e-4);
    EXPECT_NEAR(info().LaserLen22, 2 - Mount("Pos22").y, 1e-4);
    EXPECT_EQ(h.at(std::string(MainLaserHitKey2)).size(), 1u);
    EXPECT_EQ(h.at(std::string(SideLaserHitKey)).size(), 4u);
}

TEST_F(Zclm5, WithFiringOffTheBeamsMeasureButShowNothingAndLeaveNoEffect) {
    Battle(3, true);
    Step();
    ASSERT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false, true, true, true, true}));
    gm->FIRE = false;
    Step();  // copied after this frame's physics step
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false, true, true, true, true}));
    Step();
    EXPECT_EQ(Shown(), std::vector<bool>(9, false)) << "hidden at the next physics step";
    // The switch hides beams and stops effects, but the measuring and the line must still follow
    // this enemy.
    EnemyAhead(1.5f);
    const auto h = StepTaking();
    EXPECT_EQ(HitEffects(h), 0);
    EXPECT_NEAR(info().LaserLen, 1.5f - Mount("Pos1").y, 1e-4);
    EXPECT_NEAR(Line("Pos1").GetPosition(1).y, 1.5f, 1e-5);
    EXPECT_EQ(Shown(), std::vector<bool>(9, false));
}

TEST_F(Zclm5, TheMainBeamFollowsThePowerLevelAtTheNextPhysicsStep) {
    Battle(3, true);
    Step();
    // Needs two steps to show: the first copies the level in its update, the second picks the beam
    // in its physics step.
    gm->LEVEL = 4;
    Step();  // copied in this frame's update, after its physics step
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false, true, true, true, true}));
    Step();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true, false, true, true, true, true}));
    // The touch takes a step of its own, so one more Step is enough for the level 5 beam.
    Touch(battle::MaxPickupTag);
    Step();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, true, true, true, true, true}));
}

TEST_F(Zclm5, ACollidersWithoutTheEnemyTagMovesTheLineButKeepsTheLength) {
    Battle(3, true);
    engine::GameObject& enemy = EnemyAhead(2);
    Step();
    const float measured = info().LaserLen;
    // The two objects are swapped without a step between, so no frame finds the way empty and sets
    // the length back to 99.
    engine::Destroy(enemy);
    EnemyAhead(0.5f, battle::IgnoreTag);
    const auto h = StepTaking();
    EXPECT_EQ(info().LaserLen, measured);
    EXPECT_NEAR(Line("Pos1").GetPosition(1).y, 0.5f, 1e-5);
    EXPECT_EQ(HitEffects(h), 0);
}

// Builds the plane before its pool, so the run at the plane's start finds no beams to take.
struct LateZclm5 : Zclm5 {
    LateZclm5() : Zclm5(false) {}
};

TEST_F(LateZclm5, BeamsMissedAtStartComeWithTheRunHalfASecondLater) {
    EXPECT_EQ(laser->mainLaser(1), nullptr);
    // These steps make 0.46 s; the next two complete the 0.5 s after which the run is repeated.
    Step(23);
    EXPECT_EQ(laser->mainLaser(1), nullptr);
    Step(2);
    for (engine::GameObject* b : Beams()) EXPECT_NE(b, nullptr);
}

TEST_F(LateZclm5, ARunStopsAtAKeyThePoolLacksAndTheLaterRunsStartThereAgain) {
    pool->queues.erase(std::string(SideLaserKey12));
    // The 60 steps are 1.2 s, in which two runs reach the erased key. Each logs one line and stops
    // there, so beams 21 and 22 are not taken although their keys are still in the pool.
    Step(60);
    for (int l = 1; l <= 5; ++l) EXPECT_NE(laser->mainLaser(l), nullptr) << l;
    EXPECT_NE(laser->sideLaser(0), nullptr);
    EXPECT_EQ(laser->sideLaser(1), nullptr);
    EXPECT_EQ(laser->sideLaser(2), nullptr);
    EXPECT_EQ(laser->sideLaser(3), nullptr);
    EXPECT_EQ(LogLinesWith(SideLaserKey12), 2);
    // Showing the side beams stops at the first missing one; the main beam is chosen all the same.
    Battle(2, true);
    Step();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false, false, true, false, false, false}));
}

TEST_F(Zclm5, AMissingBeamEndsItsGroupForTheStepAndTheOtherGroupsStillRun) {
    Battle(4, true);
    Step();
    engine::Destroy(*laser->mainLaser(3));
    Step();
    gm->LEVEL = 1;
    // Two steps: one to copy the level, one to go through the beams.
    Step(2);
    // Level 1 shown and level 2 hidden before the missing level 3; level 4 stays as it was.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true, false, true, true, true, true}));
    gm->FIRE = false;
    Step(2);
    // Hiding starts with the main beams and ends at the missing level 3. Level 1 is hidden by
    // then, but level 4 and the four side beams are not reached and stay shown.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true, false, true, true, true, true}));
}

struct Stretch {
    int type;
    float len;     // written on the board
    float scaleY;  // the mask's y scale after a physics step
};

class MaskStretch : public Zclm5, public ::testing::WithParamInterface<Stretch> {};

TEST_P(MaskStretch, TheMaskFollowsItsLengthUnclamped) {
    const Stretch s = GetParam();
    engine::GameObject& beam = e().CreateGameObject("beam");
    engine::GameObject& mask = e().CreateGameObject("mask", &beam.transform());
    mask.transform().SetLocalScale({0.5f, 3, 2});
    auto& scaler = beam.AddComponent<zclmB1>();
    scaler.mask = &mask;
    scaler.type = s.type;
    Step();
    // The lengths not under test read 50, so a scaler reading the wrong one would give 34.877.
    // They are written between steps because the next physics step reads them before the plane's
    // update measures again.
    info().LaserLen = info().LaserLen11 = info().LaserLen12 = info().LaserLen21 = info().LaserLen22 = 50;
    switch (s.type) {
        case 0: info().LaserLen = s.len; break;
        case 1: info().LaserLen11 = s.len; break;
        case 2: info().LaserLen12 = s.len; break;
        case 3: info().LaserLen21 = s.len; break;
        case 4: info().LaserLen22 = s.len; break;
        default: break;
    }
    Step();
    EXPECT_NEAR(mask.transform().localScale().y, s.scaleY, 1e-4);
    EXPECT_EQ(mask.transform().localScale().x, 0.5f);
    // The scaler keeps the x scale of 0.5 but sets z to 1, from the 2 given above.
    EXPECT_EQ(mask.transform().localScale().z, 1);
}

// The scale is (length + 0.11) * 0.7 - 0.2: a length of 3 gives 3.11 * 0.7 - 0.2 = 1.977. A length
// of 0 gives -0.123, which shows that nothing holds the result at zero.
INSTANTIATE_TEST_SUITE_P(Table, MaskStretch,
                         ::testing::Values(Stretch{0, 99, 69.177f}, Stretch{1, 0, -0.123f}, Stretch{2, 3, 1.977f},
                                           Stretch{3, 10, 6.877f}, Stretch{4, 1, 0.577f},
                                           Stretch{7, 3, 6.877f}));  // no such length: 10 stays

TEST_F(Zclm5, AScalerWithoutItsMaskDoesNothing) {
    engine::GameObject& beam = e().CreateGameObject("beam");
    auto& scaler = beam.AddComponent<zclmB1>();
    Step(3);
    // The scaler goes on reading the board without a mask: 99 is the value for nothing ahead, not
    // the 10 kept by a type without a length.
    EXPECT_EQ(scaler.appliedLength(), 99);
    EXPECT_EQ(e().log().lines().size(), 0u);
}

}  // namespace
