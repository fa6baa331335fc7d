// One boss attack through here, start to end: the timeline at the head of game/bosses/fuying.cpp.
#include "game/enemies/EnemyAll.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/enemies/EnemyPools.h"
#include "game/enemies/StageRows.h"
#include "game/enemies/Texts.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kFirstStageDelay = 3;
constexpr float kWaveTick = 0.5f;
constexpr float kBossDelay = 6;
constexpr std::size_t kHistoryRoom = 1024;  // three steps a stage

// Bands tested from the top, 20 per cent each: r > 0.8 gives 1, ..., else 5.
int BandOf(float r) {
    // The bounds are exclusive, so a value on one falls to the band below: 0.8 gives 2 and 0.2
    // gives 5.
    if (r > 0.8f) return 1;
    if (r > 0.6f) return 2;
    if (r > 0.4f) return 3;
    if (r > 0.2f) return 4;
    return 5;
}

}  // namespace

void EnemyAll::ReadData() { StageRows::Get(); }

EnemyAll::EnemyAll() {
    for (const StageRow& row : StageRows::Get().rows) WaveThreshold.push_back(row.threshold);
    // Each boss is looked up by its operation name, not by row position, so index 4 gets the row
    // of createBoss999 wherever that row stands.
    for (int i = 0; i < kBossStages; ++i)
        BossTemplate(i) = StageRows::Get().OfOperation(enemies::CreateBossMethod[std::size_t(i)]).boss;
}

engine::Template& EnemyAll::BossTemplate(int index) {
    std::array<engine::Template*, kBossStages> templates{&mq, &yhhj, &ARS, &ssyj, &ahlw};
    return *templates.at(std::size_t(index));
}

// Stages count from 1. Stage 0 would wrap to the largest size_t, so at() throws instead of
// touching memory outside the array; Slot and LaneFree work the same way.
int& EnemyAll::WaveCount(int stage) {
    std::array<int*, kStages> counters{&boshu1, &boshu2, &boshu3, &boshu4, &boshu5,
                                       &boshu6, &boshu7, &boshu8, &boshu9, &boshu10};
    return *counters.at(std::size_t(stage - 1));
}

engine::ObjectRef<GameObject>& EnemyAll::Slot(int k) {
    std::array<engine::ObjectRef<GameObject>*, kLanes> slots{&enemy1, &enemy2, &enemy3, &enemy4, &enemy5};
    return *slots.at(std::size_t(k - 1));
}

bool& EnemyAll::LaneFree(int lane) {
    std::array<bool*, kLanes> free{&laneFree1, &laneFree2, &laneFree3, &laneFree4, &laneFree5};
    return *free.at(std::size_t(lane - 1));
}

engine::Transform* EnemyAll::Lane(int lane) const {
    std::array<const engine::ObjectRef<engine::Transform>*, kLanes> lanes{&lane1, &lane2, &lane3, &lane4, &lane5};
    if (lane < 1 || lane > kLanes) return nullptr;
    return &**lanes[std::size_t(lane - 1)];
}

void EnemyAll::Start() {
    engine::Transform& t = transform();
    std::array<engine::ObjectRef<engine::Transform>*, kLanes> lanes{&lane1, &lane2, &lane3, &lane4, &lane5};
    // The first five children, in order, become lanes 1 to 5. Further children are ignored, and
    // with fewer the remaining references stay as they were.
    for (int i = 0; i < kLanes && i < t.childCount(); ++i) *lanes[std::size_t(i)] = &t.GetChild(i);
    stagePools = {EnemyPool1::Instance(), EnemyPool2::Instance(), EnemyPool3::Instance(), EnemyPool4::Instance(),
                  EnemyPool5::Instance(), EnemyPool6::Instance(), EnemyPool7::Instance(), EnemyPool8::Instance(),
                  EnemyPool9::Instance(), EnemyPool10::Instance()};
    // A long battle's steps, made room for now: a stage opened late in a run allocates nothing.
    history_.reserve(kHistoryRoom);
    Invoke(enemies::CreateBaseEnemyMethod, kFirstStageDelay);
}

void EnemyAll::CreateBaseEnemy() {
    // Only the opening a stage waits for counts: a second call, or a boss the director did not
    // create, would start a second wave tick and skip a stage.
    if (!openPending_) return;
    // In this class only CreateBoss sets this again, so each boss created allows one opening.
    openPending_ = false;
    GameManager& gm = GameManager::GetInstance();
    // Tested before the increment below: at the first opening StageIndex is still 0 and the music
    // is left alone.
    if (StageIndex >= 1) engine::World::Current().Guard(this, "PlayStageMusic", [&] { gm.PlayStageMusic(); });
    gm.FIRE = true;
    BossPhase = false;
    StageIndex += 1;
    history_.push_back({Step::Opened, StageIndex, engine::Time::time(), nullptr});
    // The first tick is due at once, then one every half second until CreateBoss cancels them.
    InvokeRepeating(enemies::EnemyCenterMethod, 0, kWaveTick);
}

// Runs on every wave tick but sends a wave only when FixedUpdate has found the field empty and no
// boss is due. Lanes are freed each tick because they only keep the enemies of one wave apart.
void EnemyAll::EnemyCenter() {
    for (int lane = 1; lane <= kLanes; ++lane) LaneFree(lane) = true;
    if (BossPhase || !lastEnemys) return;
    lastEnemys = false;
    // A wave has five places, so this relies on the whole-number Range leaving out its upper
    // bound, 6.
    int n = engine::Random::Range(2, 6);
    // Turns about half of the fives into fours: if the four sizes are equally likely, 5 drops from
    // 25 to 12.5 per cent and 4 rises to 37.5.
    if (n == 5 && engine::Random::Range(0.0f, 1.0f) > 0.5f) n = 4;
    Wave wave{};
    for (int i = 0; i < n; ++i) wave[std::size_t(i)].key = PickEnemyTemplate();
    for (int i = 0; i < n; ++i) wave[std::size_t(i)].lane = PickFreeLane();
    SpawnWave(wave);
}

// Picks a key from the current stage's row by band: in stage 3 a draw of 0.65 is band 2, so the
// key is StageEnemyKey[2][1]. Outside stages 1 to 10 the key is empty, which SpawnWave skips.
std::string_view EnemyAll::PickEnemyTemplate() {
    float r = engine::Random::Range(0.0f, 1.0f);
    if (StageIndex < 1 || StageIndex > kStages) return {};
    return enemies::StageEnemyKey[std::size_t(StageIndex - 1)][std::size_t(BandOf(r) - 1)];
}

int EnemyAll::PickFreeLane() {
    float r = engine::Random::Range(0.0f, 1.0f);
    bool any = false;
    for (int lane = 1; lane <= kLanes; ++lane) any = any || LaneFree(lane);
    // With no lane left, lane 1 is shared. EnemyCenter doesn't get here, since it frees all five
    // lanes and then takes five at most.
    if (!any) return 1;
    int start = BandOf(r);
    for (int i = 0; i < kLanes; ++i) {
        // Searches upward from the drawn lane and wraps round: starting at 4 with 4 and 5 taken,
        // it tries 4, 5 and then 1.
        int lane = (start - 1 + i) % kLanes + 1;
        if (LaneFree(lane)) {
            LaneFree(lane) = false;
            return lane;
        }
    }
    return 1;
}

Vector3 EnemyAll::LanePosition(int lane) const {
    if (lane < 1 || lane > kLanes) return {};
    return Lane(lane)->position();
}

void EnemyAll::SpawnWave(const Wave& pairs) {
    for (int k = 1; k <= kLanes; ++k) {
        const WavePair& p = pairs[std::size_t(k - 1)];
        if (p.key.empty() || p.lane == 0) continue;
        GameObject* enemy = TakeStageEnemy(p.key, LanePosition(p.lane));
        // A key the stage's pool lacks ends the wave here, uncounted.
        if (!enemy) return;
        // The slot is what FixedUpdate watches to learn when the wave is gone, so it is filled
        // before the enemy is switched on.
        Slot(k) = enemy;
        enemy->SetActive(true);
    }
    // Counts waves, not enemies; FixedUpdate compares this number with the stage's threshold.
    if (StageIndex >= 1 && StageIndex <= kStages) WaveCount(StageIndex) += 1;
}

GameObject* EnemyAll::TakeStageEnemy(std::string_view key, Vector3 position) {
    if (StageIndex < 1 || StageIndex > kStages) return nullptr;
    KeyedPool* pool = stagePools[std::size_t(StageIndex - 1)].get();
    if (!pool) return nullptr;
    GameObject* enemy = pool->SpawnFromPool(key, position, 0);
    if (!enemy) return nullptr;
    // PatternEnemy hands itself back to its pool under its object name, so the name has to be the
    // spawn key.
    enemy->name = key;
    enemy->SetActive(false);
    return enemy;
}

// Watches the field and the boss quota on each physics step. It only ever raises lastEnemys;
// EnemyCenter lowers it when it sends a wave.
void EnemyAll::FixedUpdate() {
    bool clear = true;
    for (int k = 1; k <= kLanes; ++k)
        if (GameObject* e = Slot(k).get(); e && e->activeSelf()) clear = false;
    if (clear) lastEnemys = true;
    for (int stage = 1; stage <= kBossStages; ++stage) {
        auto s = std::size_t(stage - 1);
        // A scene may give fewer thresholds than boss stages; a stage without one gets no boss
        // from here.
        if (s >= WaveThreshold.size()) continue;
        // The count must pass the threshold, not just reach it: with a threshold of 10, the
        // eleventh wave makes the boss due.
        if (!(WaveCount(stage) > WaveThreshold[s] && BossPending[s])) continue;
        // Set while the last wave may still be fighting, so no further wave comes. The boss itself
        // waits for a clear field, and BossPending stays true so that later steps test again.
        BossPhase = true;
        if (!lastEnemys) continue;
        BossPending[s] = false;
        if (StageIndex == stage) GiveBossWarning(stage);
    }
}

void EnemyAll::GiveBossWarning(int stage) {
    const StageRow& row = StageRows::Get().rows.at(std::size_t(stage - 1));
    engine::World& world = engine::World::Current();
    GameManager& gm = GameManager::GetInstance();
    // Stays off through the warning; CreateBaseEnemy switches it on when it opens a stage.
    gm.FIRE = false;
    history_.push_back({Step::Warning, stage, engine::Time::time(), nullptr});
    // A missing banner or music player must not keep the boss away.
    world.Guard(this, "ShowBossWarning", [&] { gm.ShowBossWarning(row.warning, row.warning); });
    // The row holds the name of one of the createBoss methods, which runs six seconds from now.
    Invoke(row.create, kBossDelay);
    world.Guard(this, "PlayBossMusic", [&] { gm.PlayBossMusic(); });
}

void EnemyAll::CreateBoss(int index) {
    // Ends the repeating wave tick. Left running, it would be doubled by the one the next opening
    // starts.
    CancelInvoke();
    BossPhase = true;
    std::string_view operation = enemies::CreateBossMethod[std::size_t(index)];
    const engine::Template& t = BossTemplate(index);
    if (!t) throw engine::MissingObject("the director has no boss template for " + std::string(operation));
    Vector3 at = transform().position();
    GameObject& boss = engine::Instantiate(t, {at.x, at.y, 0}, 0, nullptr);
    boss.name = StageRows::Get().OfOperation(operation).name;
    history_.push_back({Step::Boss, StageIndex, engine::Time::time(), &boss});
    // Set only once the boss exists, so a failed creation does not let CreateBaseEnemy open the
    // next stage.
    openPending_ = true;
}

}  // namespace game
