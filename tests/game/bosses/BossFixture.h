#pragma once

#include "engine/data/Assets.h"
#include "game/bosses/BossFrame.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/fuying.h"
#include "game/enemies/Texts.h"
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

    // The boss the director makes for a stage (0 to 4), after its first frame.
    template <class B>
    B& Created(int stage) {
        switch (stage) {
            case 0: director->createBoss1(); break;
            case 1: director->createBoss2(); break;
            case 2: director->createBoss3(); break;
            case 3: director->createBoss4(); break;
            default: director->createBoss999(); break;
        }
        Step();
        auto* boss = e().FindObjectOfType<B>();
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    // A boss made from its template at the director's spawn point, after its first frame.
    template <class B>
    B& FromTemplate(std::string_view name) {
        engine::Vector3 at = director->transform().position();
        engine::Instantiate(e().assets().GetTemplate(name), {at.x, at.y, 0}, 0);
        Step();
        auto* boss = e().FindObjectOfType<B>();
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    // Steps until the boss fights, then cancels its pending calls: the test starts what it needs.
    template <class B>
    B& Ready(B& boss) {
        for (int i = 0; i < 600 && !boss.Fighting; ++i) Step();
        EXPECT_TRUE(boss.Fighting);
        boss.CancelInvoke();
        return boss;
    }
    // The bullets recorded from ring slot `from` on.
    static std::vector<engine::GameObject*> Recorded(const game::BossFrame& boss, int from) {
        std::vector<engine::GameObject*> out;
        for (int i = from; i < boss.RingIndex; ++i) out.push_back(boss.BossBulletRing[std::size_t(i)].get());
        return out;
    }
    int Errors() const { return LogLinesWith("Error in"); }
};
