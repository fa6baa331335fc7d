#pragma once

#include <string_view>
#include <utility>

#include "StageFixture.h"
#include "game/enemies/PatternEnemy.h"

// Regular enemies taken from the stage pools as the director takes them, with the director's own
// stages held back.
struct EnemyTest : StageTest {
    EnemyTest() { director->CancelInvoke(); }

    // The stage and key under which the stage test's pools hold an enemy of each tier.
    static std::pair<int, std::string_view> KeyOf(int tier) {
        switch (tier) {
            case 1: return {1, "Enemy1-1"};
            case 2: return {1, "Enemy1-3"};
            case 3: return {2, "Enemy2-3"};
            case 4: return {3, "Enemy3-2"};
            case 5: return {4, "Enemy4-2"};
            case 6: return {5, "Enemy5-2"};
            default: return {6, "Enemy6-2"};
        }
    }
    game::PatternEnemy& Spawn(int tier, engine::Vector3 at = {0, 6, 0}) {
        auto [stage, key] = KeyOf(tier);
        director->StageIndex = stage;
        engine::GameObject* g = director->TakeStageEnemy(key, at);
        EXPECT_NE(g, nullptr);
        g->SetActive(true);
        auto* enemy = g->GetComponent<game::PatternEnemy>();
        EXPECT_EQ(enemy->tier(), tier);
        return *enemy;
    }
    // Spawned, flown in and active, with its first pattern choice cancelled.
    game::PatternEnemy& Place(int tier, engine::Vector3 at = {0, 6, 0}) {
        game::PatternEnemy& enemy = Spawn(tier, at);
        Step();  // initAll: until then a reused copy keeps its last life's state
        for (int i = 0; i < 400 && !enemy.active; ++i) Step();
        EXPECT_TRUE(enemy.active);
        enemy.CancelInvoke();
        return enemy;
    }
    // The bullets an enemy recorded since its ring stood at `from`.
    static std::vector<engine::GameObject*> Recorded(game::PatternEnemy& enemy, int from) {
        std::vector<engine::GameObject*> out;
        for (int i = from; i < enemy.firedCount; ++i) out.push_back(enemy.firedBullets[std::size_t(i)].get());
        return out;
    }
};
