#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/LoadContext.h"
#include "game/account/AccountTypes.h"
#include "game/catalogue/ItemCatalogue.h"
#include "game/enemies/EnemyTypes.h"
#include "game/modules/ModuleTypes.h"
#include "game/planes/PlaneTypes.h"
#include "game/screens/ScreenTypes.h"
#include "tests/TempDir.h"
#include "tests/game/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using game::catalogue::CatalogueFile;

// The game's assets with a copy of the item catalogue, which a test breaks.
struct CatalogueCopy : ::testing::Test {
    tests::TempDir root{"cataloguefile"};
    std::string shipped;

    CatalogueCopy() {
        for (const auto& entry : fs::directory_iterator(LANEWING_ASSETS_DIR))
            if (entry.path().filename() != CatalogueFile)
                fs::create_symlink(entry.path(), root / entry.path().filename().string());
        std::ifstream in(fs::path(LANEWING_ASSETS_DIR) / CatalogueFile);
        shipped.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        Write(shipped);
    }
    void Write(std::string_view text) { std::ofstream(root / CatalogueFile) << text; }
    // The error of loading a scene in a fresh engine on the copy, empty when it loads.
    std::string Load(const std::string& scene) {
        struct Run : GameTest {
            explicit Run(const fs::path& assets) : GameTest("cataloguefile", assets) {
                auto& reg = e().registry();
                game::RegisterPlaneTypes(reg);
                game::RegisterEnemyTypes(reg);
                game::RegisterModuleTypes(reg);
                game::RegisterScreenTypes(reg);
                game::RegisterAccountTypes(reg);
            }
            void TestBody() override {}
        } run(root.path());
        try {
            run.e().LoadSceneNow(scene);
        } catch (const engine::DataError& e) {
            return e.what();
        }
        return {};
    }
};

// Every screen that shows items reads the catalogue when its scene loads: a broken file fails
// the load naming the file, instead of a screen that wakes with empty shelves or a swallowed
// error on the first card.
TEST_F(CatalogueCopy, ABrokenCatalogueFailsTheLoadOfEveryScreenThatShowsItems) {
    struct Break {
        const char* what;
        std::string_view from, to;
    };
    const Break breaks[] = {
        {"syntax", "\"maxLevel\": 90,", "\"maxLevel\": 90"},
        {"a band out of order", "{\"from\": 60,", "{\"from\": 0,"},
    };
    for (const char* scene : {"home", "warehouse", "codex", "settlement"}) {
        for (const Break& b : breaks) {
            SCOPED_TRACE(std::string(scene) + ": " + b.what);
            std::string text = shipped;
            const auto at = text.find(b.from);
            ASSERT_NE(at, std::string::npos);
            Write(text.replace(at, b.from.size(), b.to));
            const std::string error = Load(scene);
            EXPECT_NE(error.find(CatalogueFile), std::string::npos) << error;
        }
        Write(shipped);
        EXPECT_EQ(Load(scene), "") << scene;
    }
}

}  // namespace
