/*
 * Checks how a codex part is found by name and category, and how an entry hands out its display
 * references as a record. CodexTest builds a small hierarchy by hand, one group per category, and
 * queries FindPart on it. EntryViewTest fills a single entry with separate widgets and compares
 * them with what GetEntryView returns. Its last test joins the two by moving that entry into a
 * codex made from the template.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "MenusWorld.h"
#include "engine/time/Engine.h"
#include "engine/ui/Image.h"
#include "game/menus/List.h"
#include "game/menus/TJ.h"
#include "game/menus/Texts.h"

namespace game::menus {
namespace {

// A codex object with one entry per category, and a widget below the plane entry.
class CodexTest : public ::testing::Test {
protected:
    // A prefix constant is the group's name plus one closing character, so cutting that character
    // names the group: the plane prefix gives "Planes", which the lookup of "Planes/lttj5" below
    // relies on.
    CodexTest() {
        engine::GameObject& root = e.CreateGameObject("TJ");
        root.tag = std::string(CodexTag);
        codex = &root.AddComponent<TJ>();
        for (auto [prefix, entry] : {std::pair{PlanePrefix, "lttj5"},
                                     {ShieldPrefix, "hudun1"},
                                     {SecondaryPrefix, "sdmy5"},
                                     {WingmanPrefix, "xhdd5"},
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

    // Turns a lookup result into a table value. A hit shows its group too, so an entry from the
    // wrong group fails the comparison; the transform passed in must have a parent.
    std::string PathOf(const engine::Transform* t) const {
        if (!t) return "nothing";
        return t->parent()->gameObject().name + "/" + t->gameObject().name;
    }

    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    TJ* codex = nullptr;
};

// Secondary and weapon are two categories over one group, so sdmy5 is found through both. A
// category is not the group's name: "Planes" names a real group here and still finds nothing.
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

// The category is valid in each round, so a null result comes from the name. The Icon below lttj5
// does exist, which makes "lttj5/Icon" a path that a plain hierarchy lookup would follow.
TEST_F(CodexTest, FindPartNeverHandsOutAGroupOrAWidget) {
    // A name from backend data must not walk the hierarchy: these would reach the group itself
    // or a widget inside an entry through a path.
    for (std::string_view name : {"", "lttj5/Icon", "/lttj5", "../lttj5"})
        EXPECT_EQ(codex->FindPart(name, PlaneCategory), nullptr) << "'" << name << "'";
}

// Comparing with the transform found while the entry was active shows that the same object comes
// back, not merely some result.
TEST_F(CodexTest, FindPartSeesInactiveEntries) {
    engine::Transform* entry = codex->FindPart("lttj5", PlaneCategory);
    ASSERT_NE(entry, nullptr);
    entry->gameObject().SetActive(false);
    EXPECT_EQ(codex->FindPart("lttj5", PlaneCategory), entry);
}

// An entry with a widget of its own for every display field, and a template.
class EntryViewTest : public testing::MenusWorld {
protected:
    // The entry is assigned first because Label() hangs its text below it. The loop over member
    // pointers works because the nine fields share one type. Each field gets its own widget, so a
    // view that mixes up two fields fails.
    EntryViewTest() {
        engine::GameObject& go = e.CreateGameObject("lttj5");
        entry = &go.AddComponent<List>();
        for (auto field : {&List::ID, &List::type, &List::starLevel, &List::Name, &List::Hit, &List::Def, &List::TJ,
                           &List::YN, &List::Level})
            entry->*field = &Label();
        entry->icon = &e.CreateGameObject("icon", &go.transform()).AddComponent<engine::Image>();
        entry->biankuang = &e.CreateGameObject("frame", &go.transform()).AddComponent<engine::Image>();
        entry->prefab = e.assets().GetTemplate("TJ");
    }
    engine::Text& Label() {
        engine::Text& t = e.CreateGameObject("label", &entry->transform()).AddComponent<engine::Text>();
        t.text = "label " + std::to_string(++labels);
        return t;
    }

    List* entry = nullptr;
    int labels = 0;
};

TEST_F(EntryViewTest, GetEntryViewCopiesEveryReferenceAndKeepsTheLastRecord) {
    CodexEntryView first = entry->GetEntryView();
    EXPECT_EQ(first.ID, entry->ID);
    EXPECT_EQ(first.type, entry->type);
    EXPECT_EQ(first.starLevel, entry->starLevel);
    EXPECT_EQ(first.icon, entry->icon);
    EXPECT_EQ(first.biankuang, entry->biankuang);
    EXPECT_EQ(first.Name, entry->Name);
    EXPECT_EQ(first.Hit, entry->Hit);
    EXPECT_EQ(first.Def, entry->Def);
    EXPECT_EQ(first.TJ, entry->TJ);
    EXPECT_EQ(first.YN, entry->YN);
    EXPECT_EQ(first.Level, entry->Level);
    EXPECT_EQ(first.prefab.name(), "TJ");
    EXPECT_EQ(first.prefab.data(), entry->prefab.data());
    // Both fields hold an Image, so the two equalities above tell them apart only if the images
    // differ.
    EXPECT_NE(first.icon, first.biankuang);

    // The entry changes; a second record sees the change, the first one does not.
    engine::Text* oldName = entry->Name.get();
    // Replacing the reference, rather than editing the old text, is what separates a copied record
    // from a view into the entry.
    entry->Name = &Label();
    entry->prefab = e.assets().GetTemplate("tanchuang");
    CodexEntryView second = entry->GetEntryView();
    EXPECT_EQ(first.Name, oldName);
    EXPECT_EQ(second.Name, entry->Name);
    EXPECT_EQ(second.prefab.name(), "tanchuang");
    ASSERT_TRUE(entry->list);
    EXPECT_EQ(entry->list->Name, entry->Name) << "list holds the second record";
    EXPECT_EQ(entry->list->prefab.name(), "tanchuang");
}

TEST_F(EntryViewTest, TheBattleFindsAPartTemplateThroughTheCodexTemplate) {
    engine::GameObject& codexObject = Make("TJ");
    EXPECT_EQ(codexObject.tag, CodexTag);
    // Find needs the bare group name, so the prefix loses its closing character here as well.
    engine::Transform* planes =
        codexObject.transform().Find(std::string_view(PlanePrefix).substr(0, PlanePrefix.size() - 1));
    ASSERT_NE(planes, nullptr);
    entry->transform().SetParent(planes);
    e.Tick(0.02f);

    TJ* codex = e.FindWithTag(CodexTag)->GetComponent<TJ>();
    engine::Transform* found = codex->FindPart("lttj5", PlaneCategory);
    ASSERT_NE(found, nullptr);
    List* list = found->GetComponent<List>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetEntryView().prefab.name(), "TJ");
    // Every category has its group in the template.
    for (std::string_view category : {ShieldCategory, SecondaryCategory, WingmanCategory, OtherCategory})
        EXPECT_EQ(codex->FindPart("lttj5", category), nullptr) << category;
    // A missing group would also give the null results above, so the groups themselves are checked
    // here.
    for (std::string_view prefix : {PlanePrefix, ShieldPrefix, SecondaryPrefix, WingmanPrefix, OtherPrefix})
        EXPECT_NE(codexObject.transform().Find(prefix.substr(0, prefix.size() - 1)), nullptr) << prefix;
}

}  // namespace
}  // namespace game::menus
