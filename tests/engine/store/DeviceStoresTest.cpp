#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/DeviceStores.h"
#include "tests/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(DeviceStores, OpenOnFirstUseAndKeepValuesAcrossEngines) {
    const tests::TempDir scratch{"device"};
    const fs::path& dir = scratch.path();
    for (int run = 0; run < 2; ++run) {
        engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
        auto& stores = engine::DeviceStores::Get();
        EXPECT_EQ(&stores, &engine::DeviceStores::Get()) << "one per engine";
        stores.UseSettings(engine::Settings::FromJson("{}"));
        stores.UseDirectory(dir);
        if (run == 0) {
            stores.secure().SetString("score", "4210");
            stores.plain().SetInt("volume", 3);
        } else {
            EXPECT_EQ(stores.secure().GetString("score", ""), "4210");
            EXPECT_EQ(stores.plain().GetInt("volume", 0), 3);
        }
    }
}

}  // namespace
