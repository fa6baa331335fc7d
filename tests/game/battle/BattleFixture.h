#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/data/Assets.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"
#include "tests/game/GameFixture.h"

// Counts the callbacks a pooled copy gets.
class Counter : public engine::Behaviour {
public:
    int enables = 0;
    int starts = 0;
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    static void Reflect(engine::Reflection<Counter>&) {}
};

// The battle core's engine: every type it knows plus Counter, and a recording sound backend.
struct BattleTest : GameTest {
    explicit BattleTest(std::filesystem::path assets = LANEWING_ASSETS_DIR) : GameTest("battle", assets) {
        // The battle core's own scene: the game's battle scene also holds the player, the director
        // and the bosses, which these tests leave out.
        engine->assets().SetSceneOverlay(LANEWING_SOURCE_DIR "/tests/game/battle/data/scenes");
        engine->registry().Add<Counter>("Counter");
        RecordSound();
    }
    void StoreSoundSetting(std::string_view value) {
        engine::DeviceStores::Get().secure().SetString(game::battle::SoundSettingKey, value);
    }
};

// The real battle scene with its testbed switched off, a hit box placed by the test and the
// first frame run, so the pools hold their copies.
struct BattleScene : BattleTest {
    game::GameManager* gm = nullptr;
    engine::GameObject* player = nullptr;

    explicit BattleScene(engine::Vector3 playerAt = {0, -3, 0}, bool sound = true) {
        if (sound) StoreSoundSetting(game::battle::OnValue);
        e().LoadSceneNow("battle");
        e().Find("Testbed")->SetActive(false);
        player = &engine::Instantiate(e().assets().GetTemplate("battle_hitbox"), playerAt, 0);
        gm = &FirstFrame();
    }
    game::buffPool& fx() { return *gm->FxPool; }
    // Active copies of a buffPool key.
    std::vector<engine::GameObject*> Active(std::string_view key) { return ActiveIn(fx(), key); }
};
