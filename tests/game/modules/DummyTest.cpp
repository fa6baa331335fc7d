/*
 * Runs eight weapon modules, one per test case, against the dummy of the "hittest" scene for 20
 * simulated seconds and reads the rates from the JSON report. The scene is loaded first, then the
 * module's pool and the stand's parts are put in place, and only then does time run. The measured
 * rate must be above zero, but its size is only recorded, not compared.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <ostream>
#include <string>

#include "engine/data/Assets.h"
#include "game/battle/GameManager.h"
#include "game/battle/HitTestReport.h"
#include "game/battle/HitTestStand.h"
#include "game/battle/hitTest.h"
#include "game/modules/ModuleTypes.h"
#include "game/planes/PlaneTypes.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

// Each weapon module alone in the damage test scene: the dummy measures its damage per second
// under the source of its slot, and nothing else.
struct Measured {
    const char* module;
    const char* pool;
    const char* rate;  // FUWUQI or LIAOJI
};
std::ostream& operator<<(std::ostream& os, const Measured& m) { return os << m.module; }

class Dummy : public GameTest, public ::testing::WithParamInterface<Measured> {
public:
    // Plane and module types are registered before the test body loads the scene and templates
    // that use them.
    Dummy() : GameTest("modules-dummy") {
        RegisterPlaneTypes(e().registry());
        RegisterModuleTypes(e().registry());
    }
};

TEST_P(Dummy, MeasuresTheModulesDamagePerSecondUnderItsSource) {
    const Measured& m = GetParam();
    e().LoadSceneNow("hittest");
    engine::Instantiate(e().assets().GetTemplate(m.pool));
    auto* stand = e().FindObjectOfType<HitTestStand>();
    // An empty plane leaves the module as the only source of shots, which the zero check on PLANE
    // below relies on.
    stand->plane = {};
    stand->parts = {e().assets().GetTemplate(std::string("part_") + m.module)};
    Seconds(20);
    const nlohmann::json r = HitTestReport(e());
    const float rate = r["rates"][m.rate].get<float>();
    EXPECT_GT(rate, 0);
    for (const char* other : {"PLANE", "HUDUN", "FUWUQI", "LIAOJI"}) {
        // Skips the module's own source, so the other three must be exactly 0.
        if (std::string(other) == m.rate) continue;
        EXPECT_EQ(r["rates"][other].get<float>(), 0) << other;
    }
    RecordProperty("damagePerSecond", std::to_string(rate));
    std::cout << m.module << " " << m.rate << " " << rate << " per second at level 4\n";
}

// The pool has its own column because it does not always follow from the module name: yg5 draws
// from ygyh5Pool.
INSTANTIATE_TEST_SUITE_P(
    WeaponModules, Dummy,
    ::testing::Values(Measured{"sdmy5", "sdmy5Pool", "FUWUQI"}, Measured{"ksgrb5", "ksgrb5Pool", "FUWUQI"},
                      Measured{"yg5", "ygyh5Pool", "FUWUQI"}, Measured{"cjzy", "cjzyPool", "FUWUQI"},
                      Measured{"xhdd5", "xhdd5Pool", "LIAOJI"}, Measured{"hxp5", "hxp5Pool", "LIAOJI"},
                      Measured{"ppd5", "ppd5Pool", "LIAOJI"}, Measured{"ymlzp5", "ymlzp5Pool", "LIAOJI"}));

}  // namespace
