#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"

namespace game {

// The stage director: opens the stages, sends one wave of regular enemies at a time into five
// lanes, gives the boss warning once a stage's quota is passed and the field is clear, creates the
// stage's boss and waits for it to open the next stage.
class EnemyAll : public engine::Behaviour {
public:
    static constexpr int kStages = 10;
    static constexpr int kBossStages = 5;
    static constexpr int kLanes = 5;

    // One pair of a wave: an enemy key and its lane; no key or lane 0 is an empty pair.
    struct WavePair {
        std::string_view key;
        int lane = 0;
    };
    using Wave = std::array<WavePair, kLanes>;

    // What the director did and when, in game seconds, for a run's report.
    enum class Step { Opened, Warning, Boss };
    struct StageStep {
        Step step;
        int stage;
        float time;
        engine::ObjectRef<engine::GameObject> boss;  // the boss it made, for a Boss step
    };

    // Boss templates of createBoss1 to createBoss4 and createBoss999; the stage rows give them
    // unless the scene does.
    engine::Template mq, yhhj, ARS, ssyj, ahlw;

    engine::ObjectRef<engine::Transform> lane1, lane2, lane3, lane4, lane5;
    std::array<engine::ObjectRef<KeyedPool>, kStages> stagePools{};
    int StageIndex = 0;
    bool BossPhase = false;
    bool lastEnemys = true;
    engine::ObjectRef<engine::GameObject> enemy1, enemy2, enemy3, enemy4, enemy5;
    bool laneFree1 = true, laneFree2 = true, laneFree3 = true, laneFree4 = true, laneFree5 = true;
    int boshu1 = 0, boshu2 = 0, boshu3 = 0, boshu4 = 0, boshu5 = 0;
    int boshu6 = 0, boshu7 = 0, boshu8 = 0, boshu9 = 0, boshu10 = 0;
    // A stage's boss is due once its wave count is above this; stages 1 to 5, from the stage rows.
    std::vector<int> WaveThreshold;
    std::array<bool, kBossStages> BossPending{true, true, true, true, true};

    EnemyAll();

    // The stage rows a director is made from; a scene that holds one reads them when it loads.
    static void ReadData();

    void Start() override;
    void FixedUpdate() override;

    // Opens the next stage; acts only while the director waits for its opening or for the
    // boss it created to be beaten.
    void CreateBaseEnemy();
    void EnemyCenter();
    void createBoss1() { CreateBoss(0); }
    void createBoss2() { CreateBoss(1); }
    void createBoss3() { CreateBoss(2); }
    void createBoss4() { CreateBoss(3); }
    void createBoss999() { CreateBoss(4); }

    std::string_view PickEnemyTemplate();
    int PickFreeLane();
    engine::Vector3 LanePosition(int lane) const;
    void SpawnWave(const Wave& pairs);
    engine::GameObject* TakeStageEnemy(std::string_view key, engine::Vector3 position);

    bool waitsForOpening() const { return openPending_; }
    const std::vector<StageStep>& history() const { return history_; }
    // The waves spawned in stage 1 to 10.
    int& WaveCount(int stage);
    engine::ObjectRef<engine::GameObject>& Slot(int k);
    bool& LaneFree(int lane);

    static void Reflect(engine::Reflection<EnemyAll>& r) {
        r.readsData(&EnemyAll::ReadData)
            .field("mq", &EnemyAll::mq)
            .field("yhhj", &EnemyAll::yhhj)
            .field("ARS", &EnemyAll::ARS)
            .field("ssyj", &EnemyAll::ssyj)
            .field("ahlw", &EnemyAll::ahlw)
            .field("WaveThreshold", &EnemyAll::WaveThreshold)
            .method("CreateBaseEnemy", &EnemyAll::CreateBaseEnemy)
            .method("EnemyCenter", &EnemyAll::EnemyCenter)
            .method("createBoss1", &EnemyAll::createBoss1)
            .method("createBoss2", &EnemyAll::createBoss2)
            .method("createBoss3", &EnemyAll::createBoss3)
            .method("createBoss4", &EnemyAll::createBoss4)
            .method("createBoss999", &EnemyAll::createBoss999);
    }

private:
    void CreateBoss(int index);
    engine::Template& BossTemplate(int index);
    void GiveBossWarning(int stage);
    engine::Transform* Lane(int lane) const;

    bool openPending_ = true;
    std::vector<StageStep> history_;
};

}  // namespace game
