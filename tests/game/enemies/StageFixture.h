#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/store/DeviceStores.h"
#include "game/battle/BattlePools.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"
#include "game/battle/planehit.h"
#include "game/bosses/BossTypes.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/EnemyPools.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/Texts.h"
#include "tests/game/GameFixture.h"

// The game's engine with the enemies' and bosses' types too, sound on and recorded.
struct EngineTest : GameTest {
    EngineTest() : GameTest("stage") {
        game::RegisterEnemyTypes(engine->registry());
        game::RegisterBossTypes(engine->registry());
        engine::DeviceStores::Get().secure().SetString(game::battle::SoundSettingKey, game::battle::OnValue);
        RecordSound();
    }
    // The value the engine's generator will draw next from [lo, hi], without drawing it.
    float PeekRange(float lo, float hi) {
        engine::RandomGenerator copy = e().random();
        return copy.Range(lo, hi);
    }
};

// The stage test scene after its first frame: the pools hold their copies, the director has
// started and waits for its first stage.
struct StageTest : EngineTest {
    game::GameManager* gm = nullptr;
    game::EnemyAll* director = nullptr;

    StageTest() {
        e().LoadSceneNow("stagetest");
        gm = &FirstFrame();
        director = e().FindObjectOfType<game::EnemyAll>();
    }

    game::XGBPool& bullets() { return *game::XGBPool::Instance(); }
    game::buffPool& fx() { return *gm->FxPool; }
    // The enemies on the field, in slot order.
    std::vector<engine::GameObject*> Field() {
        std::vector<engine::GameObject*> out;
        for (int k = 1; k <= 5; ++k)
            if (engine::GameObject* g = director->Slot(k).get(); g && g->activeSelf()) out.push_back(g);
        return out;
    }
    // Sends every enemy on the field back to the pool, as the boundary does.
    void ClearField() {
        for (engine::GameObject* g : Field()) game::EnemyPool1::Instance()->ReturnToPool(*g, g->name);
    }
    // A player shot of the tag at the point, with its damage carrier.
    engine::GameObject& MakeShot(std::string_view tag, engine::Vector3 at, int hit, bool piercing) {
        engine::GameObject& s = e().CreateGameObject("shot");
        s.tag = tag;
        s.transform().SetPosition(at);
        auto& c = s.AddComponent<engine::CircleCollider2D>();
        c.isTrigger = true;
        c.radius = 0.1f;
        auto& p = s.AddComponent<game::planehit>();
        p.hit = hit;
        p.chuantou = piercing;
        return s;
    }
};
