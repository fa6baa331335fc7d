// The same seed and finger script give the same battle: in-process runs of the stage test battle
// with a plane that fires all the time, compared by their reports and by a hash of every
// transform and of the battle's state at the end.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/GameTypes.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "game/battle/BattleReport.h"
#include "game/battle/GameManager.h"
#include "game/battle/KeyedPool.h"
#include "game/bosses/StageReport.h"
#include "game/enemies/EnemyAll.h"
#include "game/enemies/EnemyPools.h"
#include "game/planes/PlanePools.h"
#include "game/planes/PlaneReport.h"
#include "tests/TempDir.h"

namespace {

constexpr const char* kScript = LANEWING_ASSETS_DIR "/scripts/sweep.json";
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSeconds = 30;

// FNV-1a over the bytes it is fed.
class Hash {
public:
    void Bytes(std::string_view s) {
        for (const char c : s) h_ = (h_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    void Word(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) Bytes(std::string_view(reinterpret_cast<const char*>(&v) + i, 1));
    }
    void Float(float f) { Word(std::bit_cast<std::uint32_t>(f)); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

int ActiveCopies(const game::KeyedPool* pool) {
    int n = 0;
    if (pool)
        for (const auto& [key, q] : pool->queues)
            for (const auto& c : q.copies) n += c->activeSelf();
    return n;
}

// Every object in hierarchy order: name, active flag, world placement.
void HashTree(Hash& h, const engine::Transform& t) {
    const engine::GameObject& go = t.gameObject();
    h.Bytes(go.name);
    h.Word(go.activeSelf());
    const engine::Vector3 p = t.position();
    h.Float(p.x);
    h.Float(p.y);
    h.Float(p.z);
    h.Float(t.rotation());
    for (int i = 0; i < t.childCount(); ++i) HashTree(h, t.GetChild(i));
}

struct RunResult {
    nlohmann::json report;
    std::uint64_t worldHash = 0;
};

// The stage test battle on `seed`: sssy5 at full power over its pool, moved by the finger of the
// sweep script as the player's control would, for kSeconds of game time at 60 frames a second.
RunResult RunBattle(std::uint64_t seed) {
    tests::TempDir stores("determinism");
    engine::Engine e({.assets = LANEWING_ASSETS_DIR, .seed = seed, .echoLog = false});
    app::RegisterAllTypes(e);
    engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson("{}"));
    engine::DeviceStores::Get().UseDirectory(stores.path());
    engine::InputService::Get().LoadScript(kScript);
    e.LoadSceneNow("stagetest");
    engine::Instantiate(e.assets().GetTemplate("zyhjPool"), {0, 0, 0}, 0);
    engine::GameObject& holder = *e.Find("Player");
    engine::Instantiate(e.assets().GetTemplate("plane_sssy5"), {0, -3.5f, 0}, 0, &holder.transform());
    e.Tick(kFrame);
    game::GameManager& gm = game::GameManager::GetInstance();
    gm.HP = gm.lastHP = 1e6f;

    while (e.clock().time < double(kSeconds) - 1e-6) {
        // Full power and fire held, as the bench battles do; the hit box still takes its hits.
        gm.LEVEL = 5;
        gm.FIRE = true;
        if (engine::Input::GetMouseButton(0))
            if (engine::Camera* cam = engine::Camera::main()) {
                engine::Vector3 at = cam->ScreenToWorldPoint(engine::Input::mousePosition());
                holder.transform().SetPosition({at.x, at.y, 0});
            }
        e.Tick(kFrame);
    }

    RunResult r;
    r.report["battle"] = game::BattleReport(e);
    r.report["planes"] = game::PlaneReport(e);
    r.report["stages"] = game::StageReport(e);
    r.report["frames"] = e.clock().frameCount;

    Hash h;
    for (engine::GameObject* root : e.RootObjects()) HashTree(h, root->transform());
    h.Float(gm.HP);
    h.Float(gm.lastHP);
    h.Word(std::uint64_t(gm.points));
    h.Word(std::uint64_t(gm.LEVEL));
    h.Word(gm.MAX);
    game::EnemyAll& director = *e.FindObjectOfType<game::EnemyAll>();
    h.Word(std::uint64_t(director.StageIndex));
    int alive = 0;
    for (int k = 1; k <= 5; ++k)
        if (engine::GameObject* g = director.Slot(k).get(); g && g->activeSelf()) ++alive;
    h.Word(std::uint64_t(alive));
    h.Word(std::uint64_t(ActiveCopies(game::zyhjPool::Instance())));
    h.Word(std::uint64_t(ActiveCopies(game::XGBPool::Instance())));
    engine::RandomGenerator next = e.random();
    for (int i = 0; i < 4; ++i) h.Word(next.Next());
    r.worldHash = h.value();
    r.report["alive"] = alive;
    r.report["shotsInFlight"] = ActiveCopies(game::zyhjPool::Instance());
    r.report["enemyShotsInFlight"] = ActiveCopies(game::XGBPool::Instance());
    r.report["log"] = e.log().lines().size();
    return r;
}

TEST(Determinism, TheSameSeedAndScriptGiveTheSameBattleAndAnotherSeedAnother) {
    const RunResult first = RunBattle(1);
    const RunResult again = RunBattle(1);
    const RunResult other = RunBattle(2);

    // The run is a battle: the plane fired, enemies came and some fell.
    EXPECT_GT(first.report["shotsInFlight"].get<int>(), 0);
    EXPECT_GT(first.report["battle"]["points"].get<int>(), 0) << first.report.dump(2);

    EXPECT_EQ(first.report, again.report);
    EXPECT_EQ(first.worldHash, again.worldHash);
    EXPECT_NE(first.worldHash, other.worldHash);
}

}  // namespace
