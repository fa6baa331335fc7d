// Seeded headless battles as ./play runs them: the game against a loopback backend child, the
// loadout from the backend's profile reply, a finger script sweeping the ship side to side.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/settings/Settings.h"
#include "game/backend/CipherConfig.h"
#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"
#include "tests/server/ServerProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSweep = LANEWING_ASSETS_DIR "/scripts/sweep.json";
constexpr const char* kLongSweep = LANEWING_ASSETS_DIR "/scripts/sweep_long.json";
// The five-boss run: game seconds and the damage scale that let a fixed script beat them all.
constexpr double kCampaignSeconds = 480;
constexpr int kCampaignDamageScale = 20000;

// One account on its own backend, equipped with `plane` and the default parts at `level`, or
// with the secondary weapon and wingman given.
class BattleRun {
public:
    BattleRun(const std::string& plane, int level, const std::vector<std::string>& parts = {}) {
        std::ifstream in(LANEWING_ASSETS_DIR "/catalogue.json");
        auto items = nlohmann::json::parse(in, nullptr, true, true);
        items["loadout"][0] = plane;
        for (std::size_t i = 0; i < parts.size() && i < 3; ++i)
            if (!parts[i].empty()) items["loadout"][i + 1] = parts[i];
        items["loadoutLevel"] = level;
        // What a new account starts with is had from the start.
        for (auto& item : items["items"])
            for (const auto& part : items["loadout"])
                if (item["id"] == part) item["from"].push_back("starter");
        std::ofstream(dir_ / "items.json") << items.dump();
        const auto client = engine::Settings::LoadFile(LANEWING_SOURCE_DIR "/config/client.json");
        server_ = std::make_unique<server::testing::ServerProcess>(
            dir_.path(), game::backend::CipherConfig::FromSettings(client), fs::path(),
            std::map<std::string, std::string>(), dir_ / "items.json");
    }

    // Starts a run of `seconds`; frames go to `frames` every `every` frames when it is given.
    void Start(double seconds, int damageScale, const fs::path& frames = {}, int every = 60,
               const std::string& script = kSweep, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args{"--headless",
                                      "--scene",
                                      "battle",
                                      "--seed",
                                      "1",
                                      "--seconds",
                                      std::to_string(seconds),
                                      "--script",
                                      script,
                                      "--report",
                                      (dir_ / "report.json").string()};
        args.insert(args.end(), more.begin(), more.end());
        if (!frames.empty()) {
            fs::remove_all(frames);
            args.insert(args.end(), {"--capture", frames.string(), "--every", std::to_string(every)});
        }
        pid_ = apptest::StartGame(
            args, {"LANEWING_SERVER_BASE=" + server_->base(), "LANEWING_DATA_DIR=" + (dir_ / "device").string(),
                   "LANEWING_TEST_DAMAGE_SCALE=" + std::to_string(damageScale)});
    }

    // Waits for the run; its report, or null when it failed. A sound run went on past no error.
    nlohmann::json Finish() {
        if (apptest::WaitGame(pid_) != 0) return nullptr;
        std::ifstream in(dir_ / "report.json");
        nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
        if (report.is_object()) {
            EXPECT_EQ(report["swallowed"], nlohmann::json::object()) << report["swallowed"].dump() << FirstErrors();
        }
        return report;
    }

    const fs::path& dir() const { return dir_.path(); }

private:
    // The run's first error lines, to say what went wrong.
    std::string FirstErrors() const {
        std::ifstream log(dir_ / "device" / "lanewing.log");
        std::string line, out;
        for (int n = 0; n < 5 && std::getline(log, line);)
            if (line.find("Error") != std::string::npos) {
                out += "\n" + line;
                ++n;
            }
        return out;
    }

public:
private:
    tests::TempDir dir_;
    std::unique_ptr<server::testing::ServerProcess> server_;
    pid_t pid_ = -1;
};

// Seconds at which the director took `step` in `stage`, or -1.
double StepTime(const nlohmann::json& report, const std::string& step, int stage) {
    for (const auto& s : report["stages"]["history"])
        if (s["step"] == step && s["stage"] == stage) return s["time"].get<double>();
    return -1;
}

TEST(BattleRun, TheFirstBossIsReachedAndBeatenAndStageTwoOpensWithinTwoMinutes) {
    // A strong account and a raised damage scale, so that a fixed script clears stage 1 in time.
    BattleRun run("lttj5", 90);
    run.Start(120, 200, fs::path(LANEWING_RUNS_DIR) / "stages");
    const nlohmann::json r = run.Finish();
    ASSERT_TRUE(r.is_object());
    const double opened1 = StepTime(r, "opened", 1), warning = StepTime(r, "warning", 1), boss = StepTime(r, "boss", 1),
                 opened2 = StepTime(r, "opened", 2);
    EXPECT_NEAR(opened1, 3, 0.02);
    EXPECT_GT(warning, opened1);
    EXPECT_NEAR(boss, warning + 6, 0.02);
    EXPECT_GT(opened2, boss);
    EXPECT_GE(r["stages"]["StageIndex"], 2);
    EXPECT_GT(r["stages"]["waves"][0], 16);  // the stage-1 boss comes after its 16th wave
    EXPECT_FALSE(r["battle"]["gameOver"]);
    EXPECT_EQ(r["planes"]["levels"][0], 90);
    std::size_t frames = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(fs::path(LANEWING_RUNS_DIR) / "stages")) ++frames;
    EXPECT_GE(frames, 100u);
}

// A session kept with --record is a script that --script plays back to the same run, on a
// fresh account of its own.
TEST(BattleRun, ARecordedSessionReplaysToTheSameReport) {
    BattleRun played("sssy5", 60), replayed("sssy5", 60);
    const std::string recording = (played.dir() / "session.json").string();
    played.Start(30, 1, {}, 60, kSweep, {"--record", recording});
    const nlohmann::json first = played.Finish();
    ASSERT_TRUE(first.is_object());
    EXPECT_GT(first["battle"]["points"].get<int>(), 0);
    replayed.Start(30, 1, {}, 60, recording);
    const nlohmann::json second = replayed.Finish();
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second.dump(1), first.dump(1));
}

TEST(BattleRun, EveryPlaneIsEquippedFromTheProfileReplyAndFightsAsItsClassDoes) {
    struct Case {
        std::string plane;
        bool takesShots;   // the laser keeps its beams; the show plane never fires
        bool clearsWaves;  // with the loadout's secondary weapon and wingman firing too
    };
    const std::vector<Case> cases{
        {"lttj5", true, true},      {"show", false, true}, {"fhly", true, true},   {"mzhd5", true, true},
        {"cyyl5", true, true},      {"zhzx", true, true},  {"qlhf5", true, true},  {"sssy5", true, true},
        {"wxly", true, true},       {"yyhl5", true, true}, {"zclm5", false, true}, {"caijue", true, true},
        {"lingshuang", true, true}, {"mydy5", true, true},
    };
    // A few games at once: each is one process with its own backend.
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
        std::vector<std::unique_ptr<BattleRun>> runs;
        const std::size_t last = std::min(cases.size(), first + kAtOnce);
        for (std::size_t i = first; i < last; ++i) {
            runs.push_back(std::make_unique<BattleRun>(cases[i].plane, 60));
            runs.back()->Start(20, 20, fs::path(LANEWING_RUNS_DIR) / "planes" / cases[i].plane, 300);
        }
        for (std::size_t i = first; i < last; ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.plane);
            const nlohmann::json r = runs[i - first]->Finish();
            ASSERT_TRUE(r.is_object());
            const auto& plane = r["planes"]["plane"];
            ASSERT_TRUE(plane.is_object());
            EXPECT_EQ(plane["class"], c.plane + "Control");
            EXPECT_EQ(r["planes"]["loadout"][0], "plane_" + c.plane);
            EXPECT_EQ(r["planes"]["levels"][0], 60);
            double firing = 0;
            for (const auto& level : plane["byLevel"]) firing += level["firingSeconds"].get<double>();
            EXPECT_GT(firing, 15);  // from the spawn to the end of the run
            EXPECT_EQ(plane["shots"].get<int>() > 0, c.takesShots);
            // The first wave needs shooting down before a second one comes.
            EXPECT_EQ(r["stages"]["waves"][0].get<int>() >= 2, c.clearsWaves);
        }
    }
}

TEST(BattleRun, TheFiveBossesComeInOrderAreBeatenAndStageSixOpens) {
    // A raised damage scale so that the whole campaign fits in a test run.
    BattleRun run("lttj5", 90);
    run.Start(kCampaignSeconds, kCampaignDamageScale, fs::path(LANEWING_RUNS_DIR) / "bosses", 120, kLongSweep);
    const nlohmann::json r = run.Finish();
    ASSERT_TRUE(r.is_object());
    ASSERT_TRUE(r.contains("stages") && r["stages"].is_object()) << r.dump();
    const std::vector<std::string> classes{"fuying", "huimie", "arsControl", "yaojing", "ahlwControl"};
    std::vector<std::string> met;
    for (const auto& s : r["stages"]["history"])
        if (s["step"] == "boss") met.push_back(s.value("boss", ""));
    EXPECT_EQ(met, classes) << r["stages"].dump() << r["battle"].dump();
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_GT(StepTime(r, "opened", stage + 1), StepTime(r, "boss", stage)) << "the boss was beaten";
    }
    EXPECT_GE(r["stages"]["StageIndex"], 6);
    EXPECT_FALSE(r["battle"]["gameOver"]);
}

TEST(BattleRun, EveryModuleIsEquippedFromTheProfileReplyAndShowsWhatItDid) {
    // Shield part, secondary weapon, wingman: every module of the three slots once.
    const std::vector<std::vector<std::string>> loadouts{
        {"hjzj", "sdmy5", "xhdd5"},  {"myzy", "ksgrb5", "hxp5"}, {"hlzx", "yg5", "ppd5"},
        {"cnzk5", "cjzy", "ymlzp5"}, {"llss", "sdmy5", "hxp5"},  {"clzx", "yg5", "xhdd5"},
        {"hjzj", "hqss5", "qwzx5"},  {"myzy", "blsd5", "xxmc5"}, {"hlzx", "zyzh5", "jzrm5"},
        {"cnzk5", "sljx5", "sszf5"},
    };
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < loadouts.size(); first += kAtOnce) {
        std::vector<std::unique_ptr<BattleRun>> runs;
        const std::size_t last = std::min(loadouts.size(), first + kAtOnce);
        for (std::size_t i = first; i < last; ++i) {
            runs.push_back(std::make_unique<BattleRun>("lttj5", 60, loadouts[i]));
            runs.back()->Start(30, 20, fs::path(LANEWING_RUNS_DIR) / "modules" / loadouts[i][0], 300);
        }
        for (std::size_t i = first; i < last; ++i) {
            const auto& parts = loadouts[i];
            SCOPED_TRACE(parts[0] + " " + parts[1] + " " + parts[2]);
            const nlohmann::json r = runs[i - first]->Finish();
            ASSERT_TRUE(r.is_object());
            const auto& m = r["modules"];
            ASSERT_TRUE(m.is_object());
            for (const auto& [slot, name, source] :
                 {std::tuple{"secondary", parts[1], 3}, std::tuple{"wingman", parts[2], 4}}) {
                const auto& w = m[slot];
                EXPECT_EQ(w["class"], name + "Control") << slot;
                int volleys = 0;
                for (const auto& [level, n] : w["volleys"].items()) volleys += n.get<int>();
                EXPECT_GT(volleys, 0) << slot;
                EXPECT_EQ(w["failed"], 0) << slot;
                EXPECT_EQ(w["source"], source);
                EXPECT_GT(w["damage"].get<double>(), 0) << slot;
                EXPECT_EQ(r["battle"]["damageBySource"][std::to_string(source)], w["damage"]);
            }
            const auto& shield = m["shield"];
            const std::string& s = parts[0];
            EXPECT_EQ(shield["class"], s == "hjzj" || s == "clzx" ? s + "Control" : s);
            if (s == "myzy") {
                EXPECT_GT(shield["strikes"].get<int>(), 0) << "a bullet struck the ship";
                EXPECT_EQ(shield["drops"].get<int>(), 2 * shield["strikes"].get<int>());
            } else if (s == "hlzx") {
                EXPECT_GT(shield["healed"].get<double>(), 0);
            } else if (s == "cnzk5") {
                EXPECT_NEAR(shield["chance"].get<double>(), 60 / 900.0 + 0.3, 1e-6) << "initAll read the level";
            } else if (s == "llss") {
                EXPECT_TRUE(shield["granted"].get<bool>());
            } else if (s == "clzx") {
                EXPECT_GT(shield["bursts"].get<int>(), 0);
            }
        }
    }
}

// Each weapon module of the second set on its own beside the plane that never fires: whatever the
// battle scores, the module shot down.
TEST(BattleRun, EachModuleOfTheSecondSetIsEquippedFromTheProfileReplyAndShootsEnemiesDown) {
    struct Case {
        std::string module;
        bool secondary;  // the slot its shots' tag names
    };
    const std::vector<Case> cases{{"hqss5", true},  {"blsd5", true},  {"zyzh5", true},  {"sljx5", true},
                                  {"qwzx5", false}, {"xxmc5", false}, {"jzrm5", false}, {"sszf5", false}};
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
        std::vector<std::unique_ptr<BattleRun>> runs;
        const std::size_t last = std::min(cases.size(), first + kAtOnce);
        for (std::size_t i = first; i < last; ++i) {
            const Case& c = cases[i];
            runs.push_back(std::make_unique<BattleRun>(
                "show", 60, std::vector<std::string>{"", c.secondary ? c.module : "", c.secondary ? "" : c.module}));
            runs.back()->Start(20, 20, fs::path(LANEWING_RUNS_DIR) / "modules" / c.module, 300);
        }
        for (std::size_t i = first; i < last; ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.module);
            const nlohmann::json r = runs[i - first]->Finish();
            ASSERT_TRUE(r.is_object());
            const std::size_t slot = c.secondary ? 2 : 3;
            EXPECT_EQ(r["planes"]["loadout"][slot], "part_" + c.module);
            EXPECT_GT(r["battle"]["points"].get<double>(), 0);
            EXPECT_FALSE(r["battle"]["gameOver"].get<bool>());
        }
    }
}

}  // namespace
