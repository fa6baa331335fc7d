#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "FakeBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/account/AccountTypes.h"
#include "game/backend/AccountValues.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "game/enemies/EnemyTypes.h"
#include "game/menus/ERROR.h"
#include "game/menus/Texts.h"
#include "game/modules/ModuleTypes.h"
#include "game/planes/PlaneTypes.h"
#include "game/screens/ScreenTypes.h"
#include "tests/game/GameFixture.h"

namespace game::menus::testing {

inline const backend::CipherConfig kConfig{"K3y!ab12", "iv-87654", "Fx9#rep1"};
inline constexpr const char* kSettings = R"({"cipherKey": "K3y!ab12", "cipherIv": "iv-87654", "replyKey": "Fx9#rep1"})";
inline constexpr const char* kSessionKey = "S3ss!on7";
inline constexpr const char* kNextKey = "N3xtKey8";

// The menu scenes with every game type, their stores signed in to a stand-in backend whose
// replies each test sets.
struct ScreensWorld : GameTest {
    FakeBackend backend{kConfig};
    backend::StringCipher cipher{kConfig};

    ScreensWorld() : GameTest("screens", LANEWING_ASSETS_DIR, kSettings) {
        RegisterPlaneTypes(e().registry());
        RegisterEnemyTypes(e().registry());
        RegisterModuleTypes(e().registry());
        RegisterScreenTypes(e().registry());
        RegisterAccountTypes(e().registry());  // the home scene's privacy link, the start screen
        backend.SealWith(kSessionKey);
        SignIn(backend.base(), kSessionKey);
    }
    // The engine's connections close before the backend goes, or it waits for their requests.
    ~ScreensWorld() override { engine.reset(); }
    engine::SecurePrefs& store() { return engine::DeviceStores::Get().secure(); }
    backend::AccountValues values() { return backend::AccountValues(store()); }
    // What the start screen leaves behind: the address, the account and a session key.
    void SignIn(const std::string& base, const std::string& key) {
        values().StoreServerBase(kConfig, base);
        store().SetString(backend::AccountIdKey, cipher.EncryptDefault("object-7"));
        store().SetString(backend::AccountNameKey, cipher.EncryptDefault("Pilot"));
        StoreKey(key);
    }
    void StoreKey(const std::string& key) { store().SetString(backend::SessionKeyKey, cipher.EncryptDefault(key)); }
    std::string StoredKey() { return cipher.DecryptDefault(values().StoredSession()).value_or(""); }
    std::string Label(const std::string& path) { return e().Find(path)->GetComponent<engine::Text>()->text; }
    std::string ErrorShown() { return e().Find(ErrorPopupName)->GetComponent<ERROR>()->msg->text; }
};

}  // namespace game::menus::testing
