#include <algorithm>
#include <cmath>
#include <random>

#include "PhysicsFixture.h"
#include "TempAssets.h"
#include "engine/physics/Texts.h"

namespace physicstest {
namespace {

struct Layers : ::testing::Test {
    TempAssets assets;
    Journal journal;

    GameObject& Make(Engine& e, const std::string& name, int layer, Vector2 pos = {0, 0}) {
        GameObject& go = e.CreateGameObject(name);
        go.layer = layer;
        go.transform().SetPosition({pos.x, pos.y, 0});
        go.AddComponent<BoxCollider2D>().isTrigger = true;
        go.AddComponent<Recorder>().journal = &journal;
        return go;
    }
    std::string Step(Engine& e) {
        e.Tick(0.02f);
        return journal.Take();
    }
};

TEST_F(Layers, MatrixFromDataKeepsIgnoredPairsApart) {
    assets.Write("physics.json", R"({
        // shots pass each other; enemy bullets never meet shots
        "comment": "layer 8 player shots, 9 enemy bullets, 10 enemies",
        "ignoreLayerCollisions": [[8, 8], [9, 8]]
    })");
    Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 10));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 32));
    Make(e, "S1", 8);
    Make(e, "S2", 8);
    Make(e, "B", 9);
    Make(e, "E", 10);
    EXPECT_EQ(Step(e), "S1+E E+S1 S2+E E+S2 B+E E+B");
    // Layers are read in every step: the bullet moved onto the enemies' layer now meets the shots,
    // the enemy moved onto the shots' layer leaves them.
    e.Find("B")->layer = 10;
    EXPECT_EQ(Step(e), "S1=E E=S1 S2=E E=S2 B=E E=B S1+B B+S1 S2+B B+S2");
    e.Find("E")->layer = 8;
    EXPECT_EQ(Step(e), "S1-E E-S1 S2-E E-S2 B=E E=B S1=B B=S1 S2=B B=S2");
}

TEST_F(Layers, WithoutDataEveryLayerTouches) {
    Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
    Make(e, "A", 3);
    Make(e, "B", 31);
    Make(e, "C", 77);
    EXPECT_EQ(Step(e), "A+B B+A A+C C+A B+C C+B");
}

TEST_F(Layers, OutOfRangeLayerTakesNoPartWhenLayersMatter) {
    assets.Write("physics.json", R"({"ignoreLayerCollisions": [[1, 2]]})");
    Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
    Make(e, "A", 0);
    Make(e, "B", -4);
    EXPECT_EQ(Step(e), "");
    EXPECT_EQ(Step(e), "");
    EXPECT_EQ(e.log().lines().size(), 1u);
    EXPECT_TRUE(e.log().Contains(std::string(PhysicsTexts::kLayerOutOfRange) + "B"));
}

TEST_F(Layers, BadDataIsAClearErrorNamingFileAndPath) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"[1, 2]", ": /: "},
        {R"({"ignore": []})", ": /ignore: "},
        {R"({"ignoreLayerCollisions": {"8": 9}})", ": /ignoreLayerCollisions: "},
        {R"({"ignoreLayerCollisions": [[8]]})", ": /ignoreLayerCollisions/0: "},
        {R"({"ignoreLayerCollisions": [[8, 9], [8, 32]]})", ": /ignoreLayerCollisions/1/1: "},
        {R"({"ignoreLayerCollisions": [[-1, 9]]})", ": /ignoreLayerCollisions/0/0: "},
        {R"({"ignoreLayerCollisions": [["8", 9]]})", ": /ignoreLayerCollisions/0/0: "},
        {R"({"ignoreLayerCollisions": [[8, 9] )", "physics.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        assets.Write("physics.json", c.text);
        Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
        std::string file = (assets.root() / "physics.json").string();
        try {
            Physics2D p(e);
            ADD_FAILURE() << "accepted";
        } catch (const DataError& err) {
            EXPECT_NE(std::string(err.what()).find(file), std::string::npos) << err.what();
            EXPECT_NE(std::string(err.what()).find(c.where), std::string::npos) << err.what();
        }
        // A collider that needs the physics logs the error and takes no part; nothing crashes.
        GameObject& go = e.CreateGameObject("X");
        go.AddComponent<BoxCollider2D>();
        EXPECT_TRUE(e.log().Contains(file));
        e.Tick(0.02f);
        EXPECT_EQ(e.GetService<Physics2D>(), nullptr);
    }
}

// A behaviour added during a step's contact callbacks hears from the next step on, whether or not
// the matrix keeps any layers apart.
TEST_F(Layers, AListenerAddedDuringTheCallbacksHearsFromTheNextStep) {
    for (const char* ignored : {"[]", "[[8, 8]]"}) {
        SCOPED_TRACE(ignored);
        assets.Write("physics.json", std::string(R"({"ignoreLayerCollisions": )") + ignored + "}");
        Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
        GameObject& a = Make(e, "A", 0);
        GameObject& b = e.CreateGameObject("B");
        b.AddComponent<BoxCollider2D>().isTrigger = true;
        a.GetComponent<Recorder>()->onContact = [&](char kind, Collider2D& other) {
            if (kind == '+') other.gameObject().AddComponent<Recorder>().journal = &journal;
        };
        EXPECT_EQ(Step(e), "A+B");
        EXPECT_EQ(Step(e), "A=B B=A");
    }
}

// A burst of contacts beginning in one step (more than a thousand) still enters by collider ids,
// lower id first, whichever layer was made first and in whatever order the pairs are found: shots
// against a grid of the targets (layers kept apart) or all swept together, the shots of a row at
// heights out of the order they were made in.
TEST_F(Layers, ABurstOfEntersComesByColliderIdsHoweverThePairsAreFound) {
    constexpr int kRows = 40, kColumns = 30;
    struct Case {
        const char* ignored;
        bool targetsFirst, byColumn;
    };
    const Case cases[] = {
        {"[[8, 8], [9, 9]]", true, false},
        {"[[8, 8], [9, 9]]", true, true},
        {"[[8, 8], [9, 9]]", false, true},
        {"[]", true, false},
        {"[]", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ignored << ", targets first " << c.targetsFirst << ", by column "
                                        << c.byColumn);
        assets.Write("physics.json", std::string(R"({"ignoreLayerCollisions": )") + c.ignored + "}");
        Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
        std::vector<std::pair<std::uint32_t, std::uint32_t>> enters;
        auto make = [&](int layer, Vector2 pos, Vector2 size) {
            GameObject& go = e.CreateGameObject("X");
            go.layer = layer;
            go.transform().SetPosition({pos.x, pos.y, 0});
            auto& box = go.AddComponent<BoxCollider2D>();
            box.size = size;
            box.isTrigger = true;
            go.AddComponent<Recorder>().onContact = [&enters, &box](char kind, Collider2D& other) {
                if (kind == '+') enters.emplace_back(box.colliderId(), other.colliderId());
            };
        };
        // A wide target a row; each row's shots apart from one another.
        auto targets = [&] {
            for (int r = 0; r < kRows; ++r) make(9, {7.5f, 2.0f * float(r)}, {16, 0.5f});
        };
        if (c.targetsFirst) targets();
        for (int i = 0; i < kRows * kColumns; ++i) {
            int r = c.byColumn ? i % kRows : i / kColumns, col = c.byColumn ? i / kRows : i % kColumns;
            float jitter = 0.05f * float((col * 7) % 5 - 2);
            make(8, {0.5f * float(col), 2.0f * float(r) + jitter}, {0.2f, 0.2f});
        }
        if (!c.targetsFirst) targets();
        e.Tick(0.02f);
        ASSERT_EQ(enters.size(), 2u * kRows * kColumns);
        for (std::size_t k = 0; k < enters.size(); k += 2) {
            EXPECT_LT(enters[k].first, enters[k].second) << k;
            EXPECT_EQ(enters[k + 1], std::make_pair(enters[k].second, enters[k].first)) << k;
            if (k > 0) {
                EXPECT_LT(enters[k - 2], enters[k]) << k;
            }
        }
    }
}

// Between two layers kept apart from themselves, a box meets one whose edge or corner it touches on
// any side, near zero or far from it, and not one a float's width away.
TEST_F(Layers, BoxesOfTwoLayersMeetWhenTheirEdgesTouch) {
    assets.Write("physics.json", R"({"ignoreLayerCollisions": [[8, 8], [9, 9]]})");
    Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
    const float apart = std::nextafter(1.0f, 2.0f), apartFar = std::nextafter(-63.0f, 0.0f);
    struct Case {
        const char* name;
        Vector2 pos;
        bool meets;
    };
    // Unit boxes: targets at (0, 0) and (-64, -64), the shots around them.
    const Case cases[] = {
        {"Right", {1, 0}, true},
        {"Left", {-1, 0}, true},
        {"Top", {0, 1}, true},
        {"Bottom", {0, -1}, true},
        {"Corner", {1, -1}, true},
        {"RightApart", {apart, 0}, false},
        {"LeftApart", {-apart, 0}, false},
        {"TopApart", {0.5f, apart}, false},
        {"BottomApart", {-0.5f, -apart}, false},
        {"FarRight", {-63, -64}, true},
        {"FarTop", {-64.5f, -63}, true},
        {"FarRightApart", {apartFar, -64}, false},
        {"FarTopApart", {-64, apartFar}, false},
    };
    GameObject& near = Make(e, "T", 9);
    GameObject& far = Make(e, "F", 9, {-64, -64});
    for (GameObject* t : {&near, &far}) t->GetComponent<BoxCollider2D>()->size = {1, 1};
    std::string expected;
    for (const Case& c : cases) {
        GameObject& shot = e.CreateGameObject(c.name);
        shot.layer = 8;
        shot.transform().SetPosition({c.pos.x, c.pos.y, 0});
        shot.AddComponent<BoxCollider2D>().isTrigger = true;
    }
    for (GameObject* t : {&near, &far})
        for (const Case& c : cases)
            if (c.meets && (c.pos.x < -32) == (t == &far))
                expected += (expected.empty() ? "" : " ") + t->name + "+" + c.name;
    EXPECT_EQ(Step(e), expected);
    // Found again through the targets' grid kept from the step before (they held still): the same
    // pairs stay, and none is lost or gained.
    std::string stays = expected;
    std::replace(stays.begin(), stays.end(), '+', '=');
    EXPECT_EQ(Step(e), stays);
}

// Shots of one layer against targets of another, each layer passing through itself: every shot
// meets every target it overlaps once, whether the cell under it holds none, one or many targets
// (targets far apart, or piled up), and whether it is over the targets' area or beyond it.
TEST_F(Layers, EveryShotMeetsEveryTargetItOverlapsOnceHoweverFullItsCell) {
    struct Case {
        const char* name;
        int targets;
        int spread;            // targets' centres within this many quarters of the origin
        int step;              // and on multiples of this many quarters
        int halfFrom, halfTo;  // half sizes, in quarters
    };
    const Case cases[] = {{"alone", 1, 0, 1, 8, 8},
                          {"apart", 5, 40, 20, 2, 2},
                          {"scattered", 40, 24, 1, 1, 4},
                          {"piled up", 40, 4, 1, 1, 4}};
    assets.Write("physics.json", R"({"ignoreLayerCollisions": [[8, 8], [9, 9]]})");
    std::mt19937 rng(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e{{.assets = assets.root(), .seed = 1, .echoLog = false}};
        struct Placed {
            Vector2 centre, half;
        };
        std::vector<Placed> targets, shots;
        auto quarters = [&](int lo, int hi) { return 0.25f * float(std::uniform_int_distribution<int>(lo, hi)(rng)); };
        // On the quarters, half sizes a tenth off them: no shot just touches a target.
        auto make = [&](int layer, const Placed& p) {
            GameObject& go = e.CreateGameObject("X");
            go.layer = layer;
            go.transform().SetPosition({p.centre.x, p.centre.y, 0});
            auto& box = go.AddComponent<BoxCollider2D>();
            box.size = 2 * p.half;
            box.isTrigger = true;
        };
        for (int i = 0; i < c.targets; ++i) {
            auto at = [&] { return float(c.step) * quarters(-c.spread / c.step, c.spread / c.step); };
            auto half = [&] { return quarters(c.halfFrom, c.halfTo) + 0.1f; };
            targets.push_back({{at(), at()}, {half(), half()}});
            make(9, targets.back());
        }
        for (int i = 0; i < 400; ++i) {
            shots.push_back({{quarters(-60, 60), quarters(-60, 60)}, {0.35f, 0.35f}});
            make(8, shots.back());
        }
        std::size_t pairs = 0;
        for (const Placed& s : shots)
            for (const Placed& t : targets) {
                Vector2 d = s.centre - t.centre, reach = s.half + t.half;
                pairs += std::fabs(d.x) < reach.x && std::fabs(d.y) < reach.y;
            }
        ASSERT_GT(pairs, 0u);
        Step(e);
        EXPECT_EQ(Physics2D::Get().contactCount(), pairs);
        Step(e);
        EXPECT_EQ(Physics2D::Get().contactCount(), pairs);
    }
}

}  // namespace
}  // namespace physicstest
