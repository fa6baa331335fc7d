/*
 * Gives the menu tests a running engine on a temporary folder, so that they can load, replace and
 * break scenes. TestFolder lays out the assets and stores, and MenusWorld starts the engine on
 * them, registers the component types and points the device stores there. Tests then create
 * objects with Make and let game time pass with Run.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/Assets.h"
#include "engine/render/Application.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/menus/MenusTypes.h"
#include "game/menus/Texts.h"
#include "tests/TempDir.h"

namespace game::menus::testing {

// A folder of its own for each test: the device stores, and an assets folder whose scenes are
// one object each (named like the scene) next to the real templates and animators.
class TestFolder {
public:
    // The scenes folder is a real one, so a test may overwrite its files. The other folders are
    // links: writing through them would change the real assets. Each scene's single object bears
    // the scene's name, so finding it shows which scene was loaded.
    TestFolder() {
        std::filesystem::create_directories(assets() / "scenes");
        std::filesystem::create_directories(stores());
        const std::filesystem::path real = LANEWING_ASSETS_DIR;
        for (const char* dir : {"templates", "animators", "sprites", "sounds"})
            if (std::filesystem::exists(real / dir))
                std::filesystem::create_directory_symlink(real / dir, assets() / dir);
        for (std::string_view scene : {HomeScene, WarehouseScene, SettlementScene, OutScene, EndlessScene})
            std::ofstream(assets() / "scenes" / (std::string(scene) + ".json"))
                << R"({"objects": [{"name": ")" << scene << R"("}]})";
    }
    std::filesystem::path assets() const { return root_ / "assets"; }
    std::filesystem::path stores() const { return root_ / "stores"; }

private:
    ::tests::TempDir root_{"menus"};
};

// An engine with the menus' and the engine's component types, its stores in the test folder.
class MenusWorld : public ::testing::Test {
protected:
    MenusWorld() {
        engine::RegisterUiTypes(e.registry());
        engine::RegisterAnimationTypes(e.registry());
        engine::RegisterAudioTypes(e.registry());
        RegisterMenusTypes(e.registry());
        engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson("{}"));
        engine::DeviceStores::Get().UseDirectory(folder.stores());
    }

    engine::GameObject& Make(std::string_view templateName, engine::Transform* parent = nullptr) {
        return engine::Instantiate(e.assets().GetTemplate(templateName), parent);
    }
    // Rounds to whole frames of 0.02 s: 0.3 s gives 15 frames. Adding 0.5 keeps a quotient just
    // under 15 from being cut to 14.
    void Run(float seconds) {
        for (int i = 0, n = int(seconds / 0.02f + 0.5f); i < n; ++i) e.Tick(0.02f);
    }
    engine::SecurePrefs& store() { return engine::DeviceStores::Get().secure(); }
    bool quitRequested() { return engine::Application::Get().quitRequested; }
    // Counts a line only when "Error" opens it, not when the word comes later.
    bool LoggedError() {
        for (std::string_view line : e.log().lines())
            if (line.starts_with("Error")) return true;
        return false;
    }

    // Must stay above the engine, whose initializer asks it for the assets path; members are built
    // in this order and destroyed in reverse.
    TestFolder folder;
    engine::Engine e{{.assets = folder.assets(), .seed = 1, .echoLog = false}};
};

}  // namespace game::menus::testing
