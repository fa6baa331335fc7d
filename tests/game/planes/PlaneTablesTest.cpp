/*
 * Checks two tables of planes. The first runs full power to its end on planes with their own pools
 * and compares the level and the log. The second looks up each plane's codex entry, builds a plane
 * from the template held there and checks its class. Only the first needs a running battle, so the
 * second builds on the bare engine fixture and loads the scene itself.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PlaneWithPool.h"
#include "game/battle/Texts.h"
#include "game/menus/List.h"
#include "game/menus/TJ.h"
#include "game/menus/Texts.h"
#include "game/planes/Texts.h"
#include "game/planes/cyyl5Control.h"
#include "game/planes/fhlyControl.h"
#include "game/planes/mzhd5Control.h"
#include "game/planes/qlhf5Control.h"
#include "game/planes/sssy5Control.h"
#include "game/planes/wxlyControl.h"
#include "game/planes/yyhl5Control.h"
#include "game/planes/zhzxControl.h"

using namespace game;

namespace {

// The end of full power on a plane with its own pool: the level falls back to four, and the plane
// logs it or not.
struct FullPowerEnd {
    const char* plane;
    const char* pool;
    // Where this is false the test demands that no such line is written, so a plane that starts
    // logging fails as well.
    bool logged;
};

std::ostream& operator<<(std::ostream& os, const FullPowerEnd& f) { return os << f.plane; }

class FullPowerEnds : public PlaneWithPool, public ::testing::WithParamInterface<FullPowerEnd> {
public:
    FullPowerEnds() : PlaneWithPool(GetParam().plane, GetParam().pool) {}
};

TEST_P(FullPowerEnds, DropTheLevelToFourAndLogTheEndOnlyWhereThePlaneDoes) {
    const FullPowerEnd& f = GetParam();
    Battle(3, true);
    Touch(battle::MaxPickupTag);
    ASSERT_TRUE(gm->MAX);
    // No hit is taken during these 301 steps, so the level falls by just one, from 5 to 4.
    Step(301);
    EXPECT_FALSE(gm->MAX);
    EXPECT_EQ(gm->LEVEL, 4);
    EXPECT_EQ(LogLinesWith(planes::MaxEndLog), f.logged ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Planes, FullPowerEnds,
                         ::testing::Values(FullPowerEnd{"plane_qlhf5", "qlhfPool", true},
                                           FullPowerEnd{"plane_sssy5", "zyhjPool", true},
                                           FullPowerEnd{"plane_wxly", "wxlyPool", false},
                                           FullPowerEnd{"plane_yyhl5", "yyhl5Pool", true}));

// The codex entry of a plane names its part and holds the template that builds it.
struct Entry {
    const char* part;
    const char* plane;
    const char* typeName;
    // A plain function pointer lets one table hold a check for a different class in each row.
    bool (*isClass)(const PlaneHull*);
};

template <class T>
bool Is(const PlaneHull* hull) {
    // The cast also succeeds for a class derived from T, so the test compares typeName as well to
    // pin the exact type.
    return dynamic_cast<const T*>(hull) != nullptr;
}

std::ostream& operator<<(std::ostream& os, const Entry& c) { return os << c.part; }

class CodexEntries : public PlaneEngine, public ::testing::WithParamInterface<Entry> {};

TEST_P(CodexEntries, NameThePartAndHoldThePlanesTemplate) {
    const Entry& c = GetParam();
    e().LoadSceneNow("planetest");
    engine::Transform* entry =
        e().FindWithTag(menus::CodexTag)->GetComponent<menus::TJ>()->FindPart(c.part, menus::PlaneCategory);
    // Stops the test here when the part is not found under the plane category, since the next line
    // dereferences the entry.
    ASSERT_NE(entry, nullptr);
    const menus::List* list = entry->gameObject().GetComponent<menus::List>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->prefab.name(), c.plane);
    // Built from the entry's own reference and not by name, which shows that the reference leads
    // to a usable template. No step follows, so the plane is examined before any frame has run on
    // it.
    engine::GameObject& plane = engine::Instantiate(list->prefab);
    const PlaneHull* hull = plane.GetComponent<PlaneHull>();
    ASSERT_NE(hull, nullptr);
    EXPECT_TRUE(c.isClass(hull));
    EXPECT_EQ(hull->typeName(), c.typeName);
}

INSTANTIATE_TEST_SUITE_P(Planes, CodexEntries,
                         ::testing::Values(Entry{"fhly", "plane_fhly", "fhlyControl", &Is<fhlyControl>},
                                           Entry{"mzhd5", "plane_mzhd5", "mzhd5Control", &Is<mzhd5Control>},
                                           Entry{"cyyl5", "plane_cyyl5", "cyyl5Control", &Is<cyyl5Control>},
                                           Entry{"zhzx", "plane_zhzx", "zhzxControl", &Is<zhzxControl>},
                                           Entry{"qlhf5", "plane_qlhf5", "qlhf5Control", &Is<qlhf5Control>},
                                           Entry{"sssy5", "plane_sssy5", "sssy5Control", &Is<sssy5Control>},
                                           Entry{"wxly", "plane_wxly", "wxlyControl", &Is<wxlyControl>},
                                           Entry{"yyhl5", "plane_yyhl5", "yyhl5Control", &Is<yyhl5Control>}));

}  // namespace
