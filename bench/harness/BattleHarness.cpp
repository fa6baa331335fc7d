/*
 * Builds headless battles for the benchmarks: an engine with the game's types registered and its
 * stores in a temporary folder, then a stage scene with the chosen shot pool and plane. The
 * helpers after that steer and read the running battle. SpawnWave has to come before KeepWave,
 * which looks the enemies up by slot.
 */
#include "bench/harness/BattleHarness.h"

#include "app/GameTypes.h"
#include "engine/data/Assets.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "game/battle/GameManager.h"
#include "game/battle/KeyedPool.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/PatternEnemy.h"
#include "game/enemies/Texts.h"

namespace bench {

BattleEngine::BattleEngine(std::string_view storeFolder)
    : stores(std::filesystem::temp_directory_path() / storeFolder),
      e({.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}) {
    app::RegisterAllTypes(e);
    engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson("{}"));
    engine::DeviceStores::Get().UseDirectory(stores);
}

StageBattle::StageBattle(std::string_view storeFolder, std::string_view shotPool, std::string_view plane)
    : BattleEngine(storeFolder) {
    e.LoadSceneNow("stagetest");
    engine::Instantiate(e.assets().GetTemplate(shotPool), {0, 0, 0}, 0);
    engine::GameObject* holder = e.Find("Player");
    e.Find("Player/HitBox")->SetActive(false);
    planeObject = &engine::Instantiate(e.assets().GetTemplate(plane), {0, -3.5f, 0}, 0, &holder->transform());
    e.Tick(kStep);
    gm = &game::GameManager::GetInstance();
    // Both start equal, the state KeepHealth restores later.
    gm->HP = gm->lastHP = 1e9f;
}

game::EnemyAll& StageBattle::director() { return *e.FindObjectOfType<game::EnemyAll>(); }

void StageBattle::SpawnWave() {
    game::EnemyAll& d = director();
    d.CancelInvoke();
    d.StageIndex = 6;
    game::EnemyAll::Wave wave{};
    // Slots count from 1, so k = 0 goes to slot 1 and k = 4 to slot 5, the range KeepWave walks.
    for (int k = 0; k < 5; ++k) wave[std::size_t(k)] = {game::enemies::StageEnemyKey[5][1], k + 1};
    d.SpawnWave(wave);
}

void StageBattle::KeepWave() {
    // An object without a PatternEnemy is skipped; the value still fits a 32-bit int, which ends
    // at 2147483647.
    for (int k = 1; k <= 5; ++k)
        if (auto* enemy = director().Slot(k)->GetComponent<game::PatternEnemy>()) enemy->maxHP = 2000000000;
}

void StageBattle::KeepHealth() { gm->lastHP = gm->HP; }

int ActiveCopies(const game::KeyedPool* pool) {
    int n = 0;
    if (!pool) return 0;
    for (const auto& [key, q] : pool->queues)
        for (const auto& c : q.copies) n += c->activeSelf();
    return n;
}

}  // namespace bench
