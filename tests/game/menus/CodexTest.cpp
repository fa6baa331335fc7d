#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/time/Engine.h"
#include "game/menus/TJ.h"
#include "game/menus/Texts.h"

namespace game::menus {
namespace {

// A codex object with one entry per category, and a widget below the plane entry.
class CodexTest : public ::testing::Test {
protected:
    CodexTest() {
        engine::GameObject& root = e.CreateGameObject("TJ");
        root.tag = std::string(CodexTag);
        codex = &root.AddComponent<TJ>();
        for (auto [prefix, entry] : {std::pair{PlanePrefix, "lttj5"}, {ShieldPrefix, "hudun1"},
                                     {SecondaryPrefix, "sdmy5"}, {WingmanPrefix, "xhdd5"},
                                     {OtherPrefix, "gold"}}) {
            std::string group(prefix);
            group.pop_back();
            engine::GameObject& g = e.CreateGameObject(group, &root.transform());
            e.CreateGameObject(entry, &g.transform());
        }
        engine::Transform* plane = root.transform().Find("Planes/lttj5");
        e.CreateGameObject("Icon", plane);
        e.Tick(0.02f);
    }

    std::string PathOf(const engine::Transform* t) const {
        if (!t) return "nothing";
        return t->parent()->gameObject().name + "/" + t->gameObject().name;
    }

    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    TJ* codex = nullptr;
};

TEST_F(CodexTest, FindPartLooksOnlyInTheCategorysGroup) {
    struct Case {
        std::string_view name, category, found;
    } cases[] = {
        {"lttj5", PlaneCategory, "Planes/lttj5"},
        {"hudun1", ShieldCategory, "Shields/hudun1"},
        {"sdmy5", SecondaryCategory, "Secondary/sdmy5"},
        {"sdmy5", WeaponCategory, "Secondary/sdmy5"},
        {"xhdd5", WingmanCategory, "Wingmen/xhdd5"},
        {"gold", OtherCategory, "Others/gold"},
        // A part of another category's group is not found.
        {"lttj5", ShieldCategory, "nothing"},
        {"sdmy5", WingmanCategory, "nothing"},
        // Unknown categories find nothing, even for an entry that exists.
        {"lttj5", "", "nothing"},
        {"lttj5", "Plane", "nothing"},
        {"lttj5", "Planes", "nothing"},
        {"missing", PlaneCategory, "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathOf(codex->FindPart(c.name, c.category)), c.found) << c.name << " in " << c.category;
}

TEST_F(CodexTest, FindPartNeverHandsOutAGroupOrAWidget) {
    // A name from backend data must not walk the hierarchy: these would reach the group itself
    // or a widget inside an entry through a path.
    for (std::string_view name : {"", "lttj5/Icon", "/lttj5", "../lttj5"})
        EXPECT_EQ(codex->FindPart(name, PlaneCategory), nullptr) << "'" << name << "'";
}

TEST_F(CodexTest, FindPartSeesInactiveEntries) {
    engine::Transform* entry = codex->FindPart("lttj5", PlaneCategory);
    ASSERT_NE(entry, nullptr);
    entry->gameObject().SetActive(false);
    EXPECT_EQ(codex->FindPart("lttj5", PlaneCategory), entry);
}

}  // namespace
}  // namespace game::menus
