/*
 * Checks the keyed pools that the battle, the planes and the enemies share, using small scenes and
 * templates from the test's own data folder. A pool makes its copies when it starts and then hands
 * them out in a fixed rotation, whether or not they are still in use. The members differ in how
 * they name copies, treat rotation, park returned copies and report unknown keys, so several tests
 * run one table over six of them. Pools loads a valid scene and steps it once before a test
 * begins. PoolData stops before loading, for the tests where loading or building has to fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "game/battle/ADDControl.h"
#include "game/battle/BattlePools.h"
#include "game/battle/Texts.h"
#include "game/enemies/EnemyPools.h"
#include "game/planes/PlanePools.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// Spawns key "A" from buffPool in its own Start, which comes before the pool's.
class SpawnAtStart : public engine::Behaviour {
public:
    std::string key;
    // A marker that is never dereferenced. It tells a Start that ran and got null from a Start
    // that never ran.
    GameObject* got = reinterpret_cast<GameObject*>(1);
    void Start() override { got = buffPool::Instance()->SpawnFromPool(key, {}, 0); }
    // Lets the scene file set the key by name.
    static void Reflect(engine::Reflection<SpawnAtStart>& r) { r.field("key", &SpawnAtStart::key); }
};

// The test's own data folder: a probe template and pool lists that must not load. Beside the
// battle core's own member it lists members of the planes and the enemies.
struct PoolData : BattleTest {
    PoolData() : BattleTest(LANEWING_SOURCE_DIR "/tests/game/battle/data") {
        // These have to be known before a scene that names them is loaded. EnemyPool8 is left out,
        // and a later test relies on it having no instance.
        RegisterPoolMembers<zhanjiPool, zyhjPool, EnemyPool1, EnemyPool7, XGBPool>(e().registry());
    }
};

struct Pools : PoolData {
    Pools() {
        // Registered before the load, because the scene holds an object with this behaviour.
        e().registry().Add<SpawnAtStart>("SpawnAtStart");
        e().LoadSceneNow("pools");
        // The first step runs the Start methods, and the pools make their copies there.
        Step();
    }
    template <class Member>
    Member& Get() {
        Member* p = Member::Instance();
        // ASSERT_NE can't be used here: it returns without a value, and this function must return
        // a reference.
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

TEST_F(Pools, CopiesAreMadeInactiveAtStartAndNamedAsTheMemberDoes) {
    struct Case {
        KeyedPool* pool;
        std::string name;
    };
    // The second value is the name that the copies must carry. Four members use the key, while
    // EnemyPool1 and XGBPool each have a name of their own.
    std::vector<Case> cases{
        {buffPool::Instance(), "A"},           {zhanjiPool::Instance(), "A"}, {zyhjPool::Instance(), "A"},
        {EnemyPool1::Instance(), "ProbeCopy"}, {EnemyPool7::Instance(), "A"}, {XGBPool::Instance(), "ProbeTag"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.pool, nullptr);
        const auto& q = c.pool->queues.at("A");
        ASSERT_EQ(q.copies.size(), 3u);
        for (const auto& copy : q.copies) {
            EXPECT_FALSE(copy->activeSelf());
            EXPECT_EQ(copy->name, c.name) << c.pool->typeName();
            // Copies sit at the top level, so they don't move or switch off with the pool's
            // object.
            EXPECT_EQ(copy->transform().parent(), nullptr);
        }
    }
}

TEST_F(Pools, SpawnTakesCopiesInStrictRotationEvenWhileInUse) {
    auto& pool = Get<zhanjiPool>();
    std::vector<GameObject*> got;
    // Three copies serve four spawns, so the fourth takes the first copy again while it is still
    // active and moves it to x = 3. Whoever held that copy now shares it.
    for (int i = 0; i < 4; ++i) got.push_back(pool.SpawnFromPool("A", {float(i), 1, 0}, 0));
    const auto& q = pool.queues.at("A").copies;
    EXPECT_EQ(got[0], q[0].get());
    EXPECT_EQ(got[1], q[1].get());
    EXPECT_EQ(got[2], q[2].get());
    EXPECT_EQ(got[3], got[0]);
    EXPECT_TRUE(got[0]->activeSelf());
    EXPECT_EQ(got[0]->transform().position(), (Vector3{3, 1, 0}));
}

TEST_F(Pools, SpawningAnActiveCopyOnlyMovesIt) {
    auto& pool = Get<zhanjiPool>();
    GameObject* first = pool.SpawnFromPool("A", {0, 0, 0}, 0);
    // The step lets Start run, so the counts taken below include the first activation.
    Step();
    auto* counter = first->GetComponent<Counter>();
    int enables = counter->enables, starts = counter->starts;
    EXPECT_EQ(starts, 1);
    // These two use up the other copies, so the next spawn comes round to the first one.
    pool.SpawnFromPool("A", {}, 0);
    pool.SpawnFromPool("A", {}, 0);
    EXPECT_EQ(pool.SpawnFromPool("A", {2, 2, 0}, 0), first);
    Step();
    // The copy was never switched off, so placing it again raises no new enable or start. State
    // that a behaviour resets in those callbacks would carry over into such a reuse.
    EXPECT_EQ(counter->enables, enables);
    EXPECT_EQ(counter->starts, starts);
    EXPECT_EQ(first->transform().position(), (Vector3{2, 2, 0}));
}

TEST_F(Pools, OnlyBuffPoolDropsTheCallersRotation) {
    // The same 30 degrees go to three members, and the effect pool alone places its copy at 0.
    GameObject* fx = Get<buffPool>().SpawnFromPool("A", {}, 30);
    GameObject* shot = Get<zhanjiPool>().SpawnFromPool("A", {}, 30);
    GameObject* enemy = Get<EnemyPool1>().SpawnFromPool("A", {}, 30);
    EXPECT_FLOAT_EQ(fx->transform().rotation(), 0);
    EXPECT_FLOAT_EQ(shot->transform().rotation(), 30);
    EXPECT_FLOAT_EQ(enemy->transform().rotation(), 30);
}

TEST_F(Pools, UnknownKeysAreLoggedOnlyByThePlanePools) {
    struct Case {
        KeyedPool* pool;
        int lines;
    };
    std::vector<Case> cases{{buffPool::Instance(), 0},   {zhanjiPool::Instance(), 1}, {zyhjPool::Instance(), 1},
                            {EnemyPool1::Instance(), 0}, {EnemyPool7::Instance(), 0}, {XGBPool::Instance(), 0}};
    for (const Case& c : cases) {
        // Cleared for each member, so the count covers this one call and leaves out lines from the
        // scene's start.
        e().log().Clear();
        EXPECT_EQ(c.pool->SpawnFromPool("NoSuchKey", {}, 0), nullptr);
        EXPECT_EQ(int(e().log().lines().size()), c.lines) << c.pool->typeName();
        // The guard keeps back() from being called on an empty log.
        if (c.lines) {
            EXPECT_EQ(e().log().lines().back(),
                      std::string(battle::UnknownKeyLogStart) + "NoSuchKey" + std::string(battle::UnknownKeyLogEnd));
        }
    }
}

TEST_F(Pools, ReturnToPoolParksAsTheMemberDoesWhateverTheKey) {
    struct Case {
        KeyedPool* pool;
        Vector3 at;
        float rotation;
    };
    const Vector3 from{1, 2, 0};
    // The effect pool parks at (-5, -5) and sets the rotation to 15. zhanjiPool leaves position
    // and rotation as they were, and the other four move the copy but keep its rotation.
    std::vector<Case> cases{
        {buffPool::Instance(), {-5, -5, 0}, 15},   {zhanjiPool::Instance(), from, 40},
        {zyhjPool::Instance(), {-5, -5, 0}, 40},   {EnemyPool1::Instance(), {-5, -5, 0}, 40},
        {EnemyPool7::Instance(), {-5, -5, 0}, 40}, {XGBPool::Instance(), {-5, -5, 0}, 40},
    };
    for (const Case& c : cases) {
        for (std::string_view key : {"A", "anything"}) {
            GameObject* o = c.pool->SpawnFromPool("A", from, 0);
            // 40 differs from the spawn's 0 and the effect pool's 15, so the check below shows
            // whether the return touched the rotation.
            o->transform().SetRotation(40);
            c.pool->ReturnToPool(*o, key);
            EXPECT_FALSE(o->activeSelf()) << c.pool->typeName();
            EXPECT_EQ(o->transform().position(), c.at) << c.pool->typeName();
            EXPECT_FLOAT_EQ(o->transform().rotation(), c.rotation) << c.pool->typeName();
        }
    }
    // A given-back copy stays queued: the next spawn places it again.
    auto& fx = Get<buffPool>();
    // Looked up before the spawn, because spawning moves the front on.
    GameObject* next = fx.queues.at("A").copies[fx.queues.at("A").front].get();
    EXPECT_EQ(fx.SpawnFromPool("A", {0.5f, 0.5f, 0}, 0), next);
    EXPECT_EQ(next->transform().position(), (Vector3{0.5f, 0.5f, 0}));
    EXPECT_FLOAT_EQ(next->transform().rotation(), 0);
}

TEST_F(Pools, ACopyThatDeactivatedItselfComesBackInItsTurn) {
    auto& pool = Get<zhanjiPool>();
    GameObject* first = pool.SpawnFromPool("A", {}, 0);
    // The copy is switched off without ReturnToPool. It never left the queue, so after the two
    // other copies its turn comes again and the spawn activates it.
    first->SetActive(false);
    Step();
    pool.SpawnFromPool("A", {}, 0);
    pool.SpawnFromPool("A", {}, 0);
    EXPECT_EQ(pool.SpawnFromPool("A", {}, 0), first);
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(Pools, ASpawnBeforeThePoolStartedYieldsNothingAndSaysSo) {
    auto* spawner = e().Find("Spawner")->GetComponent<SpawnAtStart>();
    // Null instead of the marker value proves that Start did run and was given nothing.
    EXPECT_EQ(spawner->got, nullptr);
    EXPECT_EQ(LogLinesWith(battle::PoolNotStartedLog), 1);
}

TEST_F(Pools, InstancesBelongToTheirMemberAndEngine) {
    EXPECT_EQ(EnemyPool8::Instance(), nullptr);
    // The two types can't be compared directly, so both are cast to their common base.
    EXPECT_NE(static_cast<KeyedPool*>(EnemyPool1::Instance()), static_cast<KeyedPool*>(EnemyPool7::Instance()));
    // Creating a second engine makes it the current one, and Instance answers for the current
    // engine even though the fixture's engine still holds its pool.
    engine::Engine other{{.assets = LANEWING_SOURCE_DIR "/tests/game/battle/data", .seed = 1, .echoLog = false}};
    EXPECT_EQ(buffPool::Instance(), nullptr);  // the new engine is current and has none
}

TEST_F(PoolData, BadPoolListsFailTheLoadWithTheEntrysPath) {
    struct Case {
        const char* scene;
        const char* fragment;
    };
    // Entries count from zero, so "/pools/1" names the second entry, the one that repeats a key or
    // is too small. The last case is known by the template name instead.
    for (const Case& c : {Case{"pool_duplicate_key", "/pools/1"}, Case{"pool_no_copies", "/pools/0"},
                          Case{"pool_too_small", "/pools/1"}, Case{"pool_no_template", "/pools/0"},
                          Case{"pool_missing_template", "no_such_template"}}) {
        try {
            e().LoadSceneNow(c.scene);
            ADD_FAILURE() << c.scene << " loaded";
        } catch (const engine::DataError& err) {
            EXPECT_NE(std::string(err.what()).find(c.fragment), std::string::npos) << err.what();
            EXPECT_NE(std::string(err.what()).find(c.scene), std::string::npos) << err.what();
        }
        // A failed load must leave no objects behind, which also means the next case starts from
        // an empty world.
        EXPECT_EQ(e().objectCount(), 0u) << c.scene;
    }
}

// A behaviour's collider or rigid body missing from its template is a load error, never a null
// body in battle.
TEST_F(PoolData, ATemplateWithoutWhatItsBehaviourNeedsFailsNamingIt) {
    struct Case {
        const char* name;
        const char* fragment;
    };
    // The path leads to the behaviour that lacks something, not to the place where the part should
    // be. In the gem it goes through the first child.
    for (const Case& c : {Case{"pickup_no_collider", "/components/1: ADDControl needs a CircleCollider2D"},
                          Case{"pickup_no_body", "/components/0: ADDControl needs a Rigidbody2D"},
                          Case{"gem_no_body", "/children/0/components/1: suijing needs a Rigidbody2D"}}) {
        try {
            engine::Instantiate(e().assets().GetTemplate(c.name));
            ADD_FAILURE() << c.name << " was built";
        } catch (const engine::DataError& err) {
            EXPECT_NE(std::string(err.what()).find(std::string(c.name) + ".json"), std::string::npos) << err.what();
            EXPECT_NE(std::string(err.what()).find(c.fragment), std::string::npos) << err.what();
        }
    }
    EXPECT_EQ(e().objectCount(), 0u);
    // The same fault must also stop a scene load, not just a direct Instantiate.
    EXPECT_THROW(e().LoadSceneNow("pickup_no_body"), engine::DataError);
    EXPECT_EQ(e().objectCount(), 0u);
    // The counterpart with nothing missing does build, so the failures above come from the missing
    // parts and not from the test's setup.
    EXPECT_TRUE(engine::Instantiate(e().assets().GetTemplate("pickup_whole")).GetComponent<ADDControl>());
}

}  // namespace
