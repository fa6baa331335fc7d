/*
 * Checks how JSON scenes, templates and data files in an assets folder become live game objects,
 * and how a bad file is refused as a whole with an error that names the file and the JSON path.
 * The Scenes fixture makes a temporary folder, starts an engine on it and registers the
 * behaviours; a test then writes its JSON before it asks for a load, since the engine reads from
 * disk. Holder shows through its fields what was read, and through a static counter what was woken
 * and destroyed. Reader and Table tie behaviours to data files, which lets a load fail over data
 * that no object has used yet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/data/Assets.h"
#include "engine/time/Engine.h"
#include "tests/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One entry of Holder::pools, a record nested in a component. Its prefab is given in JSON by
// template name, and a name with no template behind it fails the scene load, even if nothing ever
// instantiates it.
struct Pool {
    std::string tag;
    Template prefab;
    int size = 0;
    static void Reflect(Reflection<Pool>& r) {
        r.field("tag", &Pool::tag).field("prefab", &Pool::prefab).field("size", &Pool::size);
    }
};

// The component that most scenes here use. A JSON key must match a string given in Reflect, or the
// load fails as an unknown field; a field left out of the JSON keeps the initialiser given here,
// such as LEVEL 3 or speed 1.
class Holder : public Behaviour {
public:
    int LEVEL = 3;
    bool MAX = false;
    float speed = 1;
    std::string label;
    Vector3 offset;
    Color tint;
    ObjectRef<GameObject> target;
    ObjectRef<Transform> muzzle;
    std::vector<Pool> pools;
    std::vector<int> numbers;
    // Net count over all Holders: Awake adds one and OnDestroy takes one away. A test can
    // therefore compare it with the number of woken holders still alive, but it is shared state
    // and has to be zeroed between tests.
    static int awakes;
    void Awake() override { ++awakes; }
    void OnDestroy() override { --awakes; }
    static void Reflect(Reflection<Holder>& r) {
        r.field("LEVEL", &Holder::LEVEL)
            .field("MAX", &Holder::MAX)
            .field("speed", &Holder::speed)
            .field("label", &Holder::label)
            .field("offset", &Holder::offset)
            .field("tint", &Holder::tint)
            .field("target", &Holder::target)
            .field("muzzle", &Holder::muzzle)
            .field("pools", &Holder::pools)
            .field("numbers", &Holder::numbers);
    }
};
int Holder::awakes = 0;

// A class that reads a data file when it is made.
struct Values {
    int count = 0;
    // The scope adds "count" to the error path while it lives, so it must be in place before Fail
    // is called. With count 0 in values.json the message reads "values.json: /values/count: at
    // least one". A missing count fails as well, since the default is 0.
    void Check(LoadContext& ctx) const {
        LoadContext::Scope s(ctx, "count");
        if (count < 1) ctx.Fail("at least one");
    }
    static void Reflect(Reflection<Values>& r) { r.field("count", &Values::count); }
};

class Reader : public Behaviour {
public:
    // The constructor and the readsData callback both go through this function, so the check made
    // at load covers the same file and section that a new Reader will use. It asks the current
    // engine, so one must exist.
    static const Values& Read() { return Engine::Current().assets().data().Get<Values>("values.json", "values"); }
    Reader() : values(&Read()) {}
    const Values* values;
    static void Reflect(Reflection<Reader>& r) {
        // Lets a load read the data of this class without making a Reader. That is how a template
        // that is merely named in a field can still have its data checked.
        r.readsData([] { Read(); });
    }
};

// A class whose data file names a template that is made later.
struct Row {
    // Naming a template here extends the check by one step: from the data file to the template,
    // and from there to the data of the template's own classes.
    Template made;
    static void Reflect(Reflection<Row>& r) { r.field("made", &Row::made); }
};
// Unlike Reader, this class does not read its file when it is made; readsData is its sole link to
// table.json apart from direct calls of Read.
class Table : public Behaviour {
public:
    static const Row& Read() { return Engine::Current().assets().data().Get<Row>("table.json", "row"); }
    static void Reflect(Reflection<Table>& r) {
        r.readsData([] { Read(); });
    }
};

// A throwaway assets folder with the files a test writes.
struct Scenes : ::testing::Test {
    // Must stay above root, which is initialised from its path; members are built in the order
    // they are declared.
    tests::TempDir scratch{"scenes"};
    fs::path root = scratch.path();
    std::unique_ptr<Engine> engine;

    Scenes() {
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "templates");
        engine = std::make_unique<Engine>(EngineOptions{.assets = root, .seed = 1, .echoLog = false});
        engine->registry().Add<Holder>();
        engine->registry().Add<Reader>();
        engine->registry().Add<Table>();
        // The counter is static and outlives a fixture, so a value left by an earlier test in the
        // same process would spoil this one.
        Holder::awakes = 0;
        // A count of 0 fails Values::Check on purpose. A load that reaches Reader's data fails
        // until the test rewrites this file with a higher count.
        Write("values.json", R"({"values": {"count": 0}})");
        Write("templates/reader.json",
              R"({ "components": [ {"type": "Reader"} ], "children": [ {"template": "stranger"} ] })");
        // The type is not registered, and reader.json has this template as a child. Following the
        // reader template for its data therefore meets a class the registry lacks, which must not
        // be reported as a data fault.
        Write("templates/stranger.json", R"({ "components": [ {"type": "NotRegisteredHere"} ] })");
    }
    // Ends the engine, and with it the scene, while the assets folder still exists.
    ~Scenes() override { engine.reset(); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next load. An existing file is replaced; the folder must already exist, as the
    // stream does not create it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    // The scene's root objects' names, in order.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> roots;
        for (GameObject* g : World::Current().RootObjects()) roots.push_back(g->name);
        return roots;
    }
    // With scenes/shared.json written as `shared`, the load of `scene` fails with `expect`.
    void ExpectSharedFails(const std::string& scene, const char* shared, const char* expect) {
        Write("scenes/shared.json", shared);
        try {
            engine->LoadSceneNow(scene);
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(expect), std::string::npos) << e.what();
        }
    }
};

TEST_F(Scenes, LoadsFieldsRefsTemplatesAndBases) {
    Write("templates/shot.json", R"({ "name": "shot", "tag": "Bullet",
        "components": [ { "type": "Holder", "LEVEL": 1, "muzzle": "Tip" } ],
        "children": [ { "name": "Tip", "position": [0, 0.5, 0] } ] })");
    // The Holder entry here is merged into the Holder of the base instead of adding a second one:
    // the result keeps LEVEL 1 from shot and takes speed 4 from here.
    Write("templates/bigshot.json", R"({ "base": "shot", "name": "bigshot", "scale": [2, 2, 1],
        "components": [ { "type": "Holder", "speed": 4 } ] })");
    // GM stands before Player but refers to "Player/Gun", so references can be resolved only once
    // the later objects exist. The prefab "bigshot" is a template name, not a path in the scene.
    Write("scenes/main.json", R"(// comments are allowed
    { "objects": [
      { "name": "GM", "components": [ { "type": "Holder", "LEVEL": 5, "MAX": true, "label": "hi",
          "offset": [1, 2], "tint": "#ff000080", "target": "Player/Gun", "numbers": [1, 2, 3],
          "pools": [ { "tag": "big", "prefab": "bigshot", "size": 3 } ] } ] },
      { "name": "Player", "children": [ { "name": "Gun" } ] },
      { "name": "Placed", "template": "shot", "position": [1, 1, 0] }
    ] })");
    engine->LoadSceneNow("main");
    EXPECT_EQ(engine->activeSceneName(), "main");
    auto* gm = GameObject::Find("GM")->GetComponent<Holder>();
    EXPECT_EQ(gm->LEVEL, 5);
    EXPECT_TRUE(gm->MAX);
    EXPECT_EQ(gm->label, "hi");
    // Two numbers are enough for a Vector3; z stays 0.
    EXPECT_EQ(gm->offset, Vector3(1, 2, 0));
    // The last two hex digits are alpha: 80 is 128, so 128/255, about 0.502.
    EXPECT_NEAR(gm->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(gm->target.get(), GameObject::Find("Player/Gun"));
    EXPECT_EQ(gm->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(gm->pools.size(), 1u);
    EXPECT_EQ(gm->pools[0].size, 3);

    GameObject& big = Instantiate(gm->pools[0].prefab, {0, 2, 0}, 90);
    auto* h = big.GetComponent<Holder>();
    EXPECT_EQ(h->LEVEL, 1) << "fields of the base stay";
    EXPECT_EQ(h->speed, 4) << "the derived template overrides";
    EXPECT_EQ(big.transform().localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(h->muzzle.get(), &big.transform().GetChild(0)) << "refs inside a template stay inside it";
    EXPECT_EQ(big.tag, "Bullet");

    // The same template placed by a scene instead of by code: "Tip" must again mean the child of
    // this copy, not some other Tip in the scene.
    auto* placed = GameObject::Find("Placed")->GetComponent<Holder>();
    EXPECT_EQ(placed->muzzle.get(), &GameObject::Find("Placed")->transform().GetChild(0));
}

TEST_F(Scenes, AnInstanceTakesOverridesAsASceneObjectDoes) {
    Write("templates/shot.json", R"({ "name": "shot", "components": [ { "type": "Holder", "LEVEL": 1 } ],
        "children": [ { "name": "Tip", "position": [0, 0.5, 0] } ] })");
    Write("scenes/main.json", R"({ "objects": [] })");
    engine->LoadSceneNow("main");
    const Template shot = engine->assets().GetTemplate("shot");
    // The overrides are matched against what the template already has. The root's Holder entry
    // changes the existing Holder, and the child entry "Tip" finds the template's Tip by name and
    // gives it a Holder it did not have.
    GameObject& copy = InstantiateWith(shot, nlohmann::json::parse(R"({ "name": "asleep", "active": false,
        "components": [ { "type": "Holder", "label": "set" } ],
        "children": [ { "name": "Tip", "components": [ { "type": "Holder", "LEVEL": 7 } ] } ] })"));
    EXPECT_EQ(copy.name, "asleep");
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(Holder::awakes, 0) << "built asleep, nothing woke";
    auto* h = copy.GetComponent<Holder>();
    EXPECT_EQ(h->LEVEL, 1) << "the template's own fields stay";
    EXPECT_EQ(h->label, "set");
    EXPECT_EQ(copy.transform().GetChild(0).gameObject().GetComponent<Holder>()->LEVEL, 7);
    copy.SetActive(true);
    // Waking the root reaches its child too: one Holder on the root and the one the overrides put
    // on Tip.
    EXPECT_EQ(Holder::awakes, 2);
    EXPECT_EQ(Instantiate(shot).name, "shot") << "the template itself is unchanged";
}

// A copy as text: each object's name, tag, layer, flag and placement, its components with their
// fields, and references as paths from the copy's root ("^" for one outside it).
std::string Describe(const Transform& t, const Transform& root) {
    // Climbs from the object towards the root and puts each name in front. For Tip under Gun the
    // path grows from "Tip" to "Gun/Tip" and comes back as "/Gun/Tip"; the root itself gives "/".
    // The root test comes before the name is added, so the root's own name never gets into a path.
    auto pathOf = [&](const GameObject* g) -> std::string {
        if (!g) return "null";
        std::string path;
        for (const Transform* at = &g->transform(); at; at = at->parent()) {
            if (at == &root) return "/" + path;
            path = at->gameObject().name + (path.empty() ? "" : "/") + path;
        }
        // The climb ran out of parents without meeting root, so the reference leads out of the
        // copy.
        return "^";
    };
    const GameObject& go = t.gameObject();
    std::ostringstream out;
    // Placement is printed in local terms, so a copy under a parent can be compared with one that
    // has none.
    out << "{" << go.name << " tag=" << go.tag.str() << " layer=" << go.layer << " active=" << go.activeSelf()
        << " at=" << t.localPosition().x << "," << t.localPosition().y << " rot=" << t.localRotation()
        << " scale=" << t.localScale().x;
    for (const Holder* h : go.GetComponents<Holder>()) {
        // Only part of some values is printed: x and y of the offset, red of the tint. A
        // difference in z, green, blue or alpha would not show in a comparison. A set muzzle is a
        // Transform and is turned into its object first, so that pathOf can serve both references.
        out << " [Holder on=" << h->IsEnabled() << " LEVEL=" << h->LEVEL << " MAX=" << h->MAX << " speed=" << h->speed
            << " label=" << h->label << " offset=" << h->offset.x << "," << h->offset.y << " tint=" << h->tint.r
            << " target=" << pathOf(h->target.get())
            << " muzzle=" << pathOf(h->muzzle ? &h->muzzle->gameObject() : nullptr) << " numbers=";
        for (int n : h->numbers) out << n << ",";
        for (const Pool& p : h->pools) out << " pool=" << p.tag << ":" << p.prefab.name() << "x" << p.size;
        out << "]";
    }
    for (int i = 0; i < t.childCount(); ++i) out << " " << Describe(t.GetChild(i), root);
    return out.str() + "}";
}

TEST_F(Scenes, EveryCopyOfATemplateIsBuiltAsTheFirst) {
    // The target "." means the object that carries the component. When ship places this template
    // under the name Wing, it has to come out as "/Wing".
    Write("templates/part.json", R"({ "name": "part", "tag": "Part", "layer": 3,
        "components": [ {"type": "Holder", "LEVEL": 2, "target": ".", "enabled": false} ] })");
    // Two Holder entries in one list make two components. The key "comment" is accepted although
    // Holder has no such field, while other unknown keys fail a load. Wing starts from the part
    // template and changes its Holder: LEVEL becomes 9 and muzzle is set, but the target and
    // enabled false of part remain.
    Write("templates/ship.json", R"({ "name": "ship", "tag": "Ship", "layer": 1, "rotation": 30, "scale": [2, 2, 1],
        "components": [ {"type": "Holder", "label": "ship", "speed": 5, "muzzle": "Gun/Tip", "numbers": [4, 5],
                         "offset": {"x": 1, "y": 2}, "tint": [0.5, 0.5, 0.5],
                         "pools": [ {"tag": "p", "prefab": "part", "size": 2} ]},
                        {"type": "Holder", "comment": "a second one", "target": "Wing"} ],
        "children": [ {"name": "Gun", "position": [0, 1, 0], "children": [ {"name": "Tip", "active": false} ]},
                      {"template": "part", "name": "Wing", "position": [1, 0, 0],
                       "components": [ {"type": "Holder", "LEVEL": 9, "muzzle": "."} ]} ] })");
    Write("scenes/main.json", R"({ "objects": [ {"name": "Other"} ] })");
    engine->LoadSceneNow("main");
    const Template ship = engine->assets().GetTemplate("ship");
    // The rotation passed here takes the place of the 30 in the template, hence rot=45 in the text
    // below; the scale is not passed and stays 2.
    GameObject& first = Instantiate(ship, {3, 4, 0}, 45);
    const std::string expected = Describe(first.transform(), first.transform());
    EXPECT_EQ(expected,
              "{ship tag=Ship layer=1 active=1 at=3,4 rot=45 scale=2 [Holder on=1 LEVEL=3 MAX=0 speed=5 label=ship "
              "offset=1,2 tint=0.5 target=null muzzle=/Gun/Tip numbers=4,5, pool=p:partx2] [Holder on=1 LEVEL=3 "
              "MAX=0 speed=1 label= offset=0,0 tint=1 target=/Wing muzzle=null numbers=] {Gun tag= layer=0 "
              "active=1 at=0,1 rot=0 scale=1 {Tip tag= layer=0 active=0 at=0,0 rot=0 scale=1}} {Wing tag=Part "
              "layer=3 active=1 at=1,0 rot=0 scale=1 [Holder on=0 LEVEL=9 MAX=0 speed=1 label= offset=0,0 tint=1 "
              "target=/Wing muzzle=/Wing numbers=]}}");
    for (int i = 0; i < 3; ++i) {
        // Later copies go under another object, so this also shows that a parent changes neither
        // the placement as given nor the references inside the copy.
        GameObject& copy = Instantiate(ship, {3, 4, 0}, 45, &GameObject::Find("Other")->transform());
        EXPECT_EQ(Describe(copy.transform(), copy.transform()), expected) << "copy " << i;
    }
    // The first copy and three more make four. Each has two holders on ship and one on Wing, 12 in
    // all; Wing's Holder is disabled and is woken all the same.
    EXPECT_EQ(Holder::awakes, 4 * 3) << "three holders a copy";
    GameObject& asleep = InstantiateWith(ship, nlohmann::json::parse(R"({"active": false})"));
    EXPECT_FALSE(asleep.activeSelf());
    // Called without a placement, so the template's own rotation of 30 applies.
    EXPECT_EQ(Instantiate(ship).transform().localRotation(), 30) << "the overrides stay with their copy";
}

// The scene is a std::string because one case builds its text at run time with Nested; the other
// texts are literals.
struct BadCase {
    const char* name;
    std::string scene;
    const char* expect;  // a fragment of the error: the file and the JSON path
};

// An object with `levels` objects nested in it, one in each.
std::string Nested(int levels) {
    // Opening and closing parts grow together and meet around a leaf. Nested(1) gives {"name":
    // "n", "children": [ {"name": "leaf"} ]}, so Nested(40) is 41 objects deep and passes the
    // limit of 32.
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += R"({"name": "n", "children": [ )";
        close += " ]}";
    }
    return open + R"({"name": "leaf"})" + close;
}

TEST_F(Scenes, LoadErrorsNameTheFileAndPathAndLoadNothing) {
    Write("templates/broken.json", R"({ "components": [ { "type": "Holder", "LEVEL": "three" } ] })");
    // The number cases fail at different stages. 2e3030 does not fit a double, so the JSON parser
    // refuses it and there is no object path to name; 1e39 fits a double but is above the float
    // limit of about 3.4e38, so the field reader refuses it with a path. 3000000000 is above
    // 2147483647, the largest 32-bit int. In "nested" the path goes through "template:broken",
    // which shows where the scene ends and the template begins.
    const BadCase cases[] = {
        {"type", R"({"objects": [ {"name": "a", "components": [ {"type": "Nope"} ]} ]})",
         "bad.json: /objects/0/components/0: unknown component type 'Nope'"},
        {"field", R"({"objects": [ {"components": [ {"type": "Holder", "LEVLE": 1} ]} ]})",
         "/objects/0/components/0/LEVLE: unknown field of Holder"},
        {"value", R"({"objects": [ {"components": [ {"type": "Holder", "LEVEL": 1.5} ]} ]})",
         "/objects/0/components/0/LEVEL: expected an integer"},
        {"ref", R"({"objects": [ {"components": [ {"type": "Holder", "target": "No/Where"} ]} ]})",
         "bad.json: /objects/0/components/0/target: no object at path 'No/Where'"},
        {"template", R"({"objects": [ {"components": [ {"type": "Holder", "pools": [ {"prefab": "ghost"} ]} ]} ]})",
         "ghost.json: no such template"},
        {"nested", R"({"objects": [ {"name": "x"}, {"name": "y", "children": [ {"template": "broken"} ]} ]})",
         "/objects/1/children/0/template:broken/components/0/LEVEL: expected an integer"},
        {"record", R"({"objects": [ {"components": [ {"type": "Holder", "pools": [ {"sizee": 1} ]} ]} ]})",
         "/objects/0/components/0/pools/0/sizee: unknown field"},
        {"key", R"({"objects": [ {"nmae": "x"} ]})", "/objects/0/nmae: unknown key"},
        {"syntax", R"({"objects": [ )", "bad.json"},
        {"data of a named template",
         R"({"objects": [ {"components": [ {"type": "Holder", "pools": [ {"prefab": "reader"} ]} ]} ]})",
         "/objects/0/components/0/pools/0/prefab: template 'reader': "},
        {"deep", R"({"objects": [ )" + Nested(40) + R"( ]})", "nested deeper than 32 levels"},
        {"name", R"({"objects": [ {"name": ["a"]} ]})", "bad.json: /objects/0/name: expected a string"},
        {"number past a double", R"({"objects": [ {"position": [2e3030, 0]} ]})",
         "bad.json: [json.exception.out_of_range"},
        {"number past a float", R"({"objects": [ {"position": [1e39, 0]} ]})",
         "/objects/0/position: a number too large"},
        {"integer past an int", R"({"objects": [ {"components": [ {"type": "Holder", "LEVEL": 3000000000} ]} ]})",
         "/objects/0/components/0/LEVEL: an integer out of range"},
        {"negative past an int", R"({"objects": [ {"layer": -3000000000} ]})",
         "/objects/0/layer: an integer out of range"},
    };
    for (const BadCase& c : cases) {
        // One file name and one engine serve all cases, so each load has to read the new text, and
        // anything a case leaves behind would show in the next.
        Write("scenes/bad.json", c.scene);
        try {
            engine->LoadSceneNow("bad");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << c.name << ": " << e.what();
        }
        // A frame runs before the counts, so an object or callback that a failed load had left
        // waiting would be seen.
        engine->Tick(0.02f);
        EXPECT_EQ(engine->objectCount(), 0u) << c.name << ": nothing half-loaded stays";
        EXPECT_EQ(Holder::awakes, 0) << c.name << ": nothing half-loaded ran";
    }
}

TEST_F(Scenes, ATemplateThatContainsItselfFailsItsBuild) {
    Write("templates/self.json", R"({ "name": "self", "children": [ {"template": "self"} ] })");
    // The object x stands between the two templates to show that the chain in the error lists
    // templates and not objects: ping > pong > ping.
    Write("templates/ping.json",
          R"({ "name": "ping", "children": [ {"name": "x", "children": [ {"template": "pong"} ]} ] })");
    Write("templates/pong.json", R"({ "name": "pong", "children": [ {"template": "ping"} ] })");
    struct Case {
        const char* name;
        const char* scene;
        const char* expect;
    };
    const Case cases[] = {
        {"directly", R"({"objects": [ {"template": "self"} ]})", "template 'self' contains itself (self > self)"},
        {"through another", R"({"objects": [ {"template": "ping"} ]})",
         "template 'ping' contains itself (ping > pong > ping)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("scenes/loop.json", c.scene);
        try {
            engine->LoadSceneNow("loop");
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
        EXPECT_EQ(engine->objectCount(), 0u);
    }
    Write("scenes/main.json", R"({"objects": [ {"name": "keep"} ]})");
    engine->LoadSceneNow("main");
    // The same fault reached from code while a scene runs. The error comes out of the call, and
    // the count below must still be 1, the scene's own "keep", with no part of the failed copy
    // left.
    EXPECT_THROW(Instantiate(engine->assets().GetTemplate("self")), DataError);
    engine->Tick(0.02f);
    EXPECT_EQ(engine->objectCount(), 1u);
}

TEST_F(Scenes, TheDataOfTheClassesOfNamedTemplatesIsCheckedWhenTheSceneLoads) {
    // The scene only names the reader template in a pool; no Reader is made by loading it. The
    // fault in values.json must come up now and not at the first Instantiate.
    Write("scenes/maker.json",
          R"({"objects": [ {"components": [ {"type": "Holder", "pools": [ {"prefab": "reader"} ]} ]} ]})");
    try {
        engine->LoadSceneNow("maker");
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        const std::string what = e.what();
        // One message carries both ends: the place in the scene that named the template, and the
        // place in the data file that is wrong.
        EXPECT_NE(what.find("maker.json: /objects/0/components/0/pools/0/prefab: template 'reader': "),
                  std::string::npos)
            << what;
        EXPECT_NE(what.find("values.json: /values/count: at least one"), std::string::npos) << what;
    }
    // Correcting the file is enough for the same engine to load the scene, so the failed read must
    // not have been kept.
    Write("values.json", R"({"values": {"count": 2}})");
    engine->LoadSceneNow("maker");  // a class the registry does not know (stranger's) is no data fault
    EXPECT_EQ(Reader::Read().count, 2);
}

TEST_F(Scenes, AnIncludePlacesTheObjectsOfAnotherSceneFileWhereItStands) {
    // Includes are followed through two files, main to shared to inner, and the objects land at
    // the place of the entry that named them. They become roots beside A and E, with no object
    // standing for the include itself.
    Write("scenes/shared.json", R"({"objects": [ {"name": "B"}, {"include": "inner"} ]})");
    Write("scenes/inner.json",
          R"({"objects": [ {"name": "C"}, {"name": "D", "components": [ {"type": "Holder", "LEVEL": 4} ]} ]})");
    Write("scenes/main.json", R"({"objects": [ {"name": "A"}, {"include": "shared"}, {"name": "E"} ]})");
    engine->LoadSceneNow("main");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(GameObject::Find("D")->GetComponent<Holder>()->LEVEL, 4);

    struct Case {
        const char* name;
        const char* shared;
        const char* expect;
    };
    // Paths are counted from the scene that was asked for. /objects/1 is the include entry in
    // main.json and the next /objects/0 is the first entry of shared.json, yet the file named is
    // main.json. Only when shared.json has no "objects" list is it named itself, as there is no
    // entry in it to point to.
    const Case cases[] = {
        {"missing", R"({"objects": [ {"include": "nowhere"} ]})",
         "main.json: /objects/1/objects/0/include: no scene file 'nowhere'"},
        {"cycle", R"({"objects": [ {"include": "main"} ]})",
         "main.json: /objects/1/objects/0/include: 'main' includes itself (main > shared > main)"},
        {"not a name", R"({"objects": [ {"include": 3} ]})", "main.json: /objects/1/objects/0/include: "},
        {"more fields", R"({"objects": [ {"include": "inner", "name": "x"} ]})",
         "main.json: /objects/1/objects/0/include: an include has no other fields"},
        {"bad object", R"({"objects": [ {"name": "B", "components": [ {"type": "Holder", "LEVEL": "x"} ]} ]})",
         "main.json: /objects/1/objects/0/components/0/LEVEL"},
        {"no list", R"({"things": []})", "shared.json: a scene needs an \"objects\" list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSharedFails("main", c.shared, c.expect);
    }
}

// A list of templates that code registered stands in a scene, through an include too, for one
// root object per template, in the list's order and where the entry stands.
TEST_F(Scenes, PlacementsPlaceTheTemplatesOfARegisteredListWhereTheyStand) {
    Write("templates/b.json", R"({ "components": [ { "type": "Holder", "LEVEL": 7 } ] })");
    // A placed object is named after its template's list entry, which wins over a name in the
    // file: the roots below include "c". The file b.json has no name and becomes "b" by the same
    // rule.
    Write("templates/c.json", R"({ "name": "not the name it gets" })");
    engine->registry().Place("pools", "b");
    engine->registry().Place("pools", "c");
    engine->registry().Place("pools", "b");  // registered again: placed once, where it was first
    Write("scenes/shared.json", R"({"objects": [ {"placements": "pools"}, {"name": "D"} ]})");
    Write("scenes/main.json", R"({"objects": [ {"name": "A"}, {"include": "shared"}, {"name": "E"} ]})");
    engine->LoadSceneNow("main");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "b", "c", "D", "E"}));
    EXPECT_EQ(GameObject::Find("b")->GetComponent<Holder>()->LEVEL, 7);

    struct Case {
        const char* name;
        const char* shared;
        const char* expect;
    };
    const Case cases[] = {
        {"no such list", R"({"objects": [ {"placements": "nowhere"} ]})",
         "main.json: /objects/1/objects/0/placements: no registered list 'nowhere'"},
        {"not a name", R"({"objects": [ {"placements": ["b"]} ]})",
         "main.json: /objects/1/objects/0/placements: placements name a registered list"},
        {"more fields", R"({"objects": [ {"placements": "pools", "name": "x"} ]})",
         "main.json: /objects/1/objects/0/placements: placements have no other fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSharedFails("main", c.shared, c.expect);
    }
    // Registering a name with no template file behind it raises nothing here; the missing file is
    // found when a scene places the list.
    engine->registry().Place("broken", "nosuch");
    ExpectSharedFails("main", R"({"objects": [ {"placements": "broken"} ]})", "nosuch.json: no such template");
}

TEST_F(Scenes, TheDataOfTheClassesOfTemplatesThatADataFileNamesIsCheckedWhenTheSceneLoads) {
    // Two files share the name table.json: this one at the root holds the data, the one in scenes/
    // is the scene. The check runs along a chain: the scene has a Table, Table's data names the
    // reader template, and Reader's data in values.json has the bad count.
    Write("table.json", R"({"row": {"made": "reader"}})");
    Write("scenes/table.json", R"({"objects": [ {"components": [ {"type": "Table"} ]} ]})");
    try {
        engine->LoadSceneNow("table");
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("table.json: /row/made: template 'reader': "), std::string::npos) << what;
        EXPECT_NE(what.find("values.json: /values/count: at least one"), std::string::npos) << what;
    }
    EXPECT_EQ(engine->objectCount(), 0u);
    // Only the last link is corrected. The load then succeeds, and the template named in the row
    // can be read back.
    Write("values.json", R"({"values": {"count": 2}})");
    engine->LoadSceneNow("table");
    EXPECT_EQ(Table::Read().made.name(), "reader");
}

// Tells what the engine reported of failed loads.
struct LoadWatch : Service {
    std::vector<std::string> failed;
    // Keeps one "scene: error" line per failed load, so a test can check both the number of
    // reports and the scene they name.
    void OnSceneLoadFailed(std::string_view scene, std::string_view error) override {
        failed.push_back(std::string(scene) + ": " + std::string(error));
    }
};

TEST_F(Scenes, AFailedLoadKeepsTheRunningSceneAsItWas) {
    Write("templates/broken.json", R"({ "components": [ { "type": "Holder", "LEVEL": "three" } ] })");
    Write("scenes/a.json", R"({"objects": [ {"name": "one", "components": [ {"type": "Holder", "LEVEL": 7} ]} ]})");
    // The engine takes ownership; the reference is good for as long as the engine keeps the
    // service.
    auto& watch = engine->AddService(std::make_unique<LoadWatch>());
    engine->LoadSceneNow("a");
    engine->Tick(0.02f);
    // Changed in memory only, while the file still says 7. Finding 8 after a failed load proves
    // that the running scene was left alone, where a fresh load of "a" would bring back 7.
    GameObject::Find("one")->GetComponent<Holder>()->LEVEL = 8;
    struct Case {
        const char* name;
        const char* scene;
    };
    const Case cases[] = {
        {"syntax", R"({"objects": [ {"name": "two"}, )"},
        {"unknown type", R"({"objects": [ {"name": "two"}, {"components": [ {"type": "Nope"} ]} ]})"},
        {"broken template", R"({"objects": [ {"name": "two"}, {"template": "broken"} ]})"},
        {"data of a named template",
         R"({"objects": [ {"name": "two", "components": [ {"type": "Holder", "pools": [ {"prefab": "reader"} ]} ]} ]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("scenes/b.json", c.scene);
        // Cleared for each case, so that exactly one report is expected below.
        watch.failed.clear();
        // A load asked for this way does not throw when it fails. The outcome arrives with the
        // next Tick: the operation counts as done and carries the error text, and the services are
        // told.
        auto op = engine->LoadSceneAsync("b");
        engine->Tick(0.02f);
        EXPECT_TRUE(op->isDone);
        EXPECT_NE(op->error.find("b.json"), std::string::npos) << op->error;
        ASSERT_EQ(watch.failed.size(), 1u);
        // rfind from position 0 tests for a prefix: the report must begin with the scene's name.
        EXPECT_EQ(watch.failed[0].rfind("b: ", 0), 0u) << watch.failed[0];
        EXPECT_EQ(engine->activeSceneName(), "a");
        ASSERT_NE(GameObject::Find("one"), nullptr) << "the old scene runs on";
        EXPECT_EQ(GameObject::Find("one")->GetComponent<Holder>()->LEVEL, 8) << "as it was, not loaded again";
        EXPECT_EQ(GameObject::Find("two"), nullptr);
        // Only "one" has been woken. The last case gives "two" a Holder as well, so a half-built
        // scene that ran would raise this to 2.
        EXPECT_EQ(Holder::awakes, 1);
        // The direct load hands the error to its caller as an exception instead.
        EXPECT_THROW(engine->LoadSceneNow("b"), DataError);
        EXPECT_NE(GameObject::Find("one"), nullptr);
    }
    // The four cases make eight failed loads, four through LoadSceneAsync and four through
    // LoadSceneNow. Only the first kind is counted, since the others were thrown to the caller.
    EXPECT_EQ(engine->errorCounts().Count("LoadScene(b)"), 4);
}

TEST_F(Scenes, ReloadDestroysTheOldSceneWithCallbacks) {
    Write("scenes/a.json", R"({"objects": [ {"name": "one", "components": [ {"type": "Holder"} ]} ]})");
    Write("scenes/b.json", R"({"objects": [ {"name": "two"} ]})");
    engine->LoadSceneNow("a");
    EXPECT_EQ(Holder::awakes, 1);
    engine->ReloadScene();
    engine->Tick(0.02f);
    // The old Holder takes one off the counter and the new one adds one, so 1 is the right total
    // after both callbacks have run.
    EXPECT_EQ(Holder::awakes, 1) << "old copy destroyed, new one woken";
    engine->LoadScene("b");
    engine->Tick(0.02f);
    EXPECT_EQ(Holder::awakes, 0);
    EXPECT_NE(GameObject::Find("two"), nullptr);
    // There is no such file, and the call still does not throw; the failure is written to the log
    // during the next frame.
    engine->LoadScene("missing");
    engine->Tick(0.02f);
    EXPECT_NE(GameObject::Find("two"), nullptr) << "a failed load keeps the scene";
    EXPECT_TRUE(engine->log().Contains("Scene load failed"));
}

TEST_F(Scenes, AsyncLoadHoldsUntilActivationIsAllowed) {
    Write("scenes/a.json", R"({"objects": [ {"name": "one"} ]})");
    Write("scenes/b.json", R"({"objects": [ {"name": "two"} ]})");
    engine->LoadSceneNow("a");
    auto op = engine->LoadSceneAsync("b");
    // Has to be set before the next frame, since a single Tick is otherwise enough to finish a
    // load.
    op->allowSceneActivation = false;
    engine->Run(3);
    // Progress stops at 0.9 while activation is held back, and the old scene goes on running for
    // as many frames as that lasts.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(GameObject::Find("one"), nullptr);
    op->allowSceneActivation = true;
    engine->Tick(0.02f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(GameObject::Find("one"), nullptr);
    EXPECT_EQ(engine->activeSceneName(), "b");
}

// A data file may carry templates of its own beside its records, found by name as a file in
// templates/ is, with bases across both.
TEST_F(Scenes, DataFilesCarryTemplatesFoundByName) {
    fs::create_directories(root / "kinds");
    // The index file lists the folders to search for carried templates; without it the "templates"
    // section in kinds/gun.json would not be found.
    Write(std::string(kTemplateSections), R"(// the folders
        {"folders": ["kinds"]})");
    Write("templates/shot.json", R"({ "name": "shot", "components": [ { "type": "Holder", "LEVEL": 1 } ] })");
    // The templates refer to others by plain name, wherever those are kept: gun names gunshot from
    // the same file, and gunshot has its base in templates/shot.json. The "row" beside them is
    // ordinary data and does not get in the way.
    Write("kinds/gun.json", R"({ "row": {"count": 2},
        "templates": {
          "gun": { "name": "gun", "components": [ { "type": "Holder", "LEVEL": 4,
                   "pools": [ { "tag": "s", "prefab": "gunshot", "size": 2 } ] } ] },
          "gunshot": { "base": "shot", "name": "gunshot", "components": [ { "type": "Holder", "speed": 6 } ] }
        } })");
    Write("scenes/main.json", R"({ "objects": [ { "template": "gun" } ] })");
    engine->LoadSceneNow("main");
    const auto* gun = GameObject::Find("gun")->GetComponent<Holder>();
    EXPECT_EQ(gun->LEVEL, 4);
    ASSERT_EQ(gun->pools.size(), 1u);
    GameObject& shot = Instantiate(gun->pools[0].prefab);
    EXPECT_EQ(shot.name, "gunshot");
    EXPECT_EQ(shot.GetComponent<Holder>()->LEVEL, 1) << "from its base in templates/";
    EXPECT_EQ(shot.GetComponent<Holder>()->speed, 6);

    // A copy's error names the data file and the template's place in it.
    Write("kinds/bad.json",
          R"({ "templates": { "badgun": { "components": [ { "type": "Holder", "LEVEL": "x" } ] } } })");
    // A new engine reads the folder with bad.json now in it. It has a registry of its own, so
    // Holder must be registered again before a copy can be built.
    Engine fresh{{.assets = root, .seed = 1, .echoLog = false}};
    fresh.registry().Add<Holder>();
    try {
        Instantiate(fresh.assets().GetTemplate("badgun"));
        ADD_FAILURE() << "made";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("kinds/bad.json: /templates/badgun: "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("/components/0/LEVEL"), std::string::npos) << e.what();
    }
}

// A name given twice, a section or folder list of the wrong shape fail with the files named; a
// folder without the index carries no templates.
TEST_F(Scenes, ACarriedTemplateTwiceOrABadSectionFailsNamingTheFiles) {
    // A null index means that no index file is written for the case; a and b are the texts of the
    // two data files in kinds/.
    struct Case {
        const char* name;
        const char* index;
        const char* a;
        const char* b;
        const char* expect;
    };
    // When two files carry the same name, b.json is the one reported and the other is mentioned as
    // the place where x also is. The misspelt key "folder" is reported as a missing list under
    // /folders. Without an index, a.json is not searched, so the lookup ends at templates/x.json
    // and fails there.
    const Case cases[] = {
        {"in two files", R"({"folders": ["kinds"]})", R"({"templates": {"x": {}}})", R"({"templates": {"x": {}}})",
         "kinds/b.json: /templates/x: template 'x' is also in "},
        {"and in templates/", R"({"folders": ["kinds"]})", R"({"templates": {"shot": {}}})", "{}",
         "kinds/a.json: /templates/shot: template 'shot' is also "},
        {"not an object of templates", R"({"folders": ["kinds"]})", R"({"templates": ["x"]})", "{}",
         "kinds/a.json: /templates: expected an object of templates"},
        {"a template not an object", R"({"folders": ["kinds"]})", R"({"templates": {"x": 3}})", "{}",
         "kinds/a.json: /templates/x: a template is one object"},
        {"no such folder", R"({"folders": ["nowhere"]})", "{}", "{}", "no data folder"},
        {"no folder list", R"({"folder": ["kinds"]})", "{}", "{}", "/folders: expected a list of data folders"},
        {"a folder outside", R"({"folders": ["../kinds"]})", "{}", "{}", "/folders: expected folder names"},
        {"no index", nullptr, R"({"templates": {"x": {}}})", "{}", "templates/x.json: no such template"},
    };
    Write("templates/shot.json", R"({ "name": "shot" })");
    fs::create_directories(root / "kinds");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the index of the case before, so that the case without one really has none.
        // Removing a file that is not there is no error, as in the first round.
        fs::remove(root / kTemplateSections);
        if (c.index) Write(std::string(kTemplateSections), c.index);
        Write("kinds/a.json", c.a);
        Write("kinds/b.json", c.b);
        // A fresh Assets per case keeps nothing from the last one; no engine is needed, as
        // templates are only looked up and not built.
        Assets assets(root);
        // Holds even for the cases whose index is wrong or where a.json carries "shot" too. Those
        // faults come up only at the lookup of x, which has no file in templates/.
        EXPECT_EQ(assets.GetTemplate("shot").data()->node["name"], "shot") << "a file of its own needs no index";
        try {
            assets.GetTemplate("x");
            ADD_FAILURE() << "found";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

}  // namespace
