#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "ModuleFixture.h"
#include "game/backend/Texts.h"
#include "game/battle/DamageSource.h"
#include "game/battle/planehit.h"
#include "game/menus/List.h"
#include "game/menus/TJ.h"
#include "game/modules/WeaponModule.h"

using namespace game;

namespace {

// The slot of a weapon module is data only: its codex entry's group in the battle scene, its
// shot templates' tag and the catalogue's kind must agree. One row per weapon module.
struct Slot {
    const char* module;  // part name: codex entry, part template "part_<module>"
    const char* pool;    // the pool template
    bool secondary;      // secondary weapon (else wingman)
};
std::ostream& operator<<(std::ostream& os, const Slot& s) { return os << s.module; }

const Slot kSlots[] = {
    {"sdmy5", "sdmy5Pool", true}, {"ksgrb5", "ksgrb5Pool", true},  {"yg5", "ygyh5Pool", true},
    {"cjzy", "cjzyPool", true},   {"xhdd5", "xhdd5Pool", false},   {"hxp5", "hxp5Pool", false},
    {"ppd5", "ppd5Pool", false},  {"ymlzp5", "ymlzp5Pool", false},
};

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, true, true);
}

// The scenes' codex with every entry it lists, built in the test scene.
menus::TJ& BattleCodex(ModuleTest& t) { return *t.Make("TJ_full").GetComponent<menus::TJ>(); }

// The item catalogue's kind of an item; empty when it names none.
std::string CatalogueKind(std::string_view item) {
    const nlohmann::json c = ReadJson(LANEWING_ASSETS_DIR "/catalogue.json");
    for (const auto& e : c["items"])
        if (e["id"] == item) return e["kind"];
    return "";
}

class Slots : public ModuleTest, public ::testing::WithParamInterface<Slot> {};

TEST_P(Slots, CodexCategoryShotTagAndCatalogueKindAgree) {
    const Slot& s = GetParam();
    const std::string_view category = s.secondary ? backend::SecondaryCategory : backend::WingmanCategory;
    const std::string_view other = s.secondary ? backend::WingmanCategory : backend::SecondaryCategory;
    const int source = s.secondary ? 3 : 4;

    menus::TJ& codex = BattleCodex(*this);
    engine::Transform* entry = codex.FindPart(s.module, category);
    ASSERT_NE(entry, nullptr) << "no codex entry in its slot's group";
    EXPECT_EQ(codex.FindPart(s.module, other), nullptr);
    EXPECT_EQ(entry->gameObject().GetComponent<menus::List>()->prefab.name(), std::string("part_") + s.module);

    engine::GameObject& part = Make(std::string("part_") + s.module);
    EXPECT_NE(part.GetComponent<WeaponModule>(), nullptr);

    KeyedPool& pool = MakePool(s.pool);
    int shots = 0;
    for (const auto& [key, q] : pool.queues) {
        ASSERT_FALSE(q.copies.empty()) << key;
        const engine::GameObject& copy = *q.copies.front();
        if (!copy.GetComponent<planehit>()) continue;
        ++shots;
        EXPECT_EQ(DamageSourceOf(copy), source) << key;
    }
    EXPECT_GT(shots, 0);

    const std::string kind = CatalogueKind(s.module);
    EXPECT_EQ(kind, s.secondary ? "secondary" : "wingman");
}

INSTANTIATE_TEST_SUITE_P(WeaponModules, Slots, ::testing::ValuesIn(kSlots));

}  // namespace
