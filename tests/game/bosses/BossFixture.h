#pragma once

#include "engine/data/Assets.h"
#include "game/bosses/BossFrame.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/fuying.h"
#include "tests/game/enemies/StageFixture.h"

// A two-bar boss on the frame, hurt while it descends; it counts its StartHit and HitMan calls.
class TestBoss final : public game::BossFrame {
public:
    int startHits = 0;
    int hitMans = 0;
    TestBoss() : BossFrame(LANEWING_SOURCE_DIR "/tests/game/bosses/data/testboss.json") {}
    void StartHit() override {
        ++startHits;
        BossFrame::StartHit();
    }
    void HitMan() override { ++hitMans; }
    static void Reflect(engine::Reflection<TestBoss>& r) { r.base<game::BossFrame>(); }

protected:
    game::KeyedPool* FindPool() override { return game::mqPool::Instance(); }
};

// The stage scene with its waves held back; bosses come from the director or the test.
struct BossTest : StageTest {
    BossTest() {
        e().registry().Add<TestBoss>("TestBoss");
        director->CancelInvoke();
        director->StageIndex = 1;
    }
    // fuying as the director makes it, after its first frame.
    game::fuying& Fuying() {
        director->createBoss1();
        auto* boss = e().FindObjectOfType<game::fuying>();
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    // The test boss at the director's spawn point, with a collider and muzzles like fuying's.
    TestBoss& MakeTestBoss() {
        engine::GameObject& g = e().CreateGameObject("TestBoss");
        g.tag = game::battle::EnemyTag;
        g.transform().SetPosition(director->transform().position());
        g.AddComponent<engine::CircleCollider2D>().radius = 1;
        engine::GameObject& holder = e().CreateGameObject("Muzzles", &g.transform());
        e().CreateGameObject("Muzzle0", &holder.transform());
        return g.AddComponent<TestBoss>();
    }
    float Layer(int i) { return gm->BossHP->transform().GetChild(i).localScale().x; }
};
