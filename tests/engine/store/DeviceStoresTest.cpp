/*
 * Exercises the device's plain and secure stores through engines that are made and destroyed
 * inside the tests. Each engine gets settings and a folder before a store is first used. One test
 * reopens the same folder with a second engine; the other provokes storage failures in child runs
 * and compares the short text each one returns.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/DeviceStores.h"
#include "tests/DeviceLimits.h"
#include "tests/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(DeviceStores, OpenOnFirstUseAndKeepValuesAcrossEngines) {
    const tests::TempDir scratch{"device"};
    const fs::path& dir = scratch.path();
    // The first round writes and its engine ends with the loop body; the second must read the
    // values back from the folder.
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

// Every failure of the device's storage is counted with its problem, so the game can tell the
// player: a folder it cannot write (the secure store's key file, then each store) and a write
// that finds no room.
TEST(DeviceStores, CountEachFailureOfTheDevicesStorage) {
    const tests::TempDir scratch{"device"};
    const std::string seen = tests::InChild([&] {
        engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
        auto& stores = engine::DeviceStores::Get();
        stores.UseSettings(engine::Settings::FromJson("{}"));
        stores.UseDirectory(scratch.path());
        // Opens the store and writes once while there is room, so the failure below comes from the
        // large write and not from opening.
        stores.plain().SetString("k", "v");
        tests::FillDevice(scratch.path());
        std::string out;
        try {
            // 1 << 20 is 1,048,576 characters. Without a StoreError the text stays empty and the
            // comparison fails.
            stores.plain().SetString("k", std::string(1 << 20, 'x'));
        } catch (const engine::StoreError&) {
            const bool full = stores.lastProblem() == engine::StoreProblem::Full;
            out += "full:" + std::to_string(stores.problemCount()) + (full ? "F" : "?");
        }
        return out;
    });
    EXPECT_EQ(seen, "full:1F");
    const std::string readOnly = tests::InChild([&] {
        engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
        auto& stores = engine::DeviceStores::Get();
        stores.UseSettings(engine::Settings::FromJson("{}"));
        stores.UseDirectory(scratch / "fresh");
        // The folder is locked after it is chosen but before a store is used, so the failure comes
        // at first use.
        tests::MakeReadOnly(scratch.path());
        std::string out;
        // The second try must fail and be counted too: two R marks and a count of 2 give "RR2".
        for (int i = 0; i < 2; ++i) {
            try {
                stores.secure().GetString("k", "");
            } catch (const engine::StoreError& error) {
                out += error.problem() == engine::StoreProblem::ReadOnly ? "R" : "?";
            }
        }
        return out + std::to_string(stores.problemCount());
    });
    // Write access is given back before scratch goes out of scope and its folder has to be
    // removed.
    tests::MakeWritable(scratch.path());
    EXPECT_EQ(readOnly, "RR2");
}

}  // namespace
