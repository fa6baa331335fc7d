#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/anim/Animator.h"
#include "engine/net/HttpService.h"
#include "engine/ui/Text.h"
#include "game/account/AccountTypes.h"
#include "game/account/BaseHttp.h"
#include "game/account/TesselLogin.h"
#include "game/account/Texts.h"
#include "game/backend/AccountValues.h"
#include "game/backend/StringCipher.h"
#include "game/enemies/EnemyTypes.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/modules/ModuleTypes.h"
#include "game/planes/PlaneTypes.h"
#include "game/screens/ScreenTypes.h"
#include "tests/game/GameFixture.h"
#include "tests/server/FakeBackend.h"
#include "tests/server/ServerProcess.h"

namespace game::account::testing {

inline const backend::CipherConfig kConfig{"K3y!ab12", "iv-87654", "Fx9#rep1"};
inline constexpr const char* kSessionKey = "S3ss!on7";

using server::testing::FakeBackend;

// The start scene on a device folder of its own, against a backend the test names.
struct StartScreen : GameTest {
    tests::TempDir serverDir{"account-server"};
    std::unique_ptr<server::testing::ServerProcess> server;
    std::unique_ptr<FakeBackend> fake;
    backend::StringCipher cipher{kConfig};

    StartScreen() : GameTest("account") {
        RegisterAccountTypes(e().registry());
        RegisterModuleTypes(e().registry());
        RegisterScreenTypes(e().registry());
        // The screens' scenes hold a plane pool and two of the enemies' pools.
        RegisterPlaneTypes(e().registry());
        RegisterEnemyTypes(e().registry());
    }
    // The engine's connections close before the server goes, or it waits out their keep-alive.
    ~StartScreen() override { engine.reset(); }

    // The loopback backend, its catalogue's version replaced when given.
    void RealBackend(const std::optional<std::string>& version = std::nullopt,
                     const std::map<std::string, std::string>& serverSettings = {}) {
        std::filesystem::path catalogue;
        if (version) {
            std::ifstream in(LANEWING_SOURCE_DIR "/server/catalogue.json");
            auto json = nlohmann::json::parse(in, nullptr, true, true);
            json["version"] = *version;
            catalogue = serverDir / "catalogue.json";
            std::ofstream(catalogue) << json.dump();
        }
        server = std::make_unique<server::testing::ServerProcess>(serverDir.path(), kConfig, catalogue, serverSettings);
        UseBase(server->base());
    }
    // A backend of fixed bodies by path, in use from now on.
    FakeBackend& Fake(const std::map<std::string, std::string>& bodies) {
        fake = std::make_unique<FakeBackend>(bodies);
        UseBase(fake->base());
        return *fake;
    }
    void UseBase(const std::string& base) {
        engine::Settings s =
            engine::Settings::FromJson(R"({"cipherKey": "K3y!ab12", "cipherIv": "iv-87654", "replyKey": "Fx9#rep1"})");
        s.Set(std::string(ServerBaseSetting), base);
        engine::DeviceStores::Get().UseSettings(std::move(s));
        engine::DeviceStores::Get().UseDirectory(stores.path());
    }

    engine::SecurePrefs& store() { return engine::DeviceStores::Get().secure(); }
    backend::AccountValues values() { return backend::AccountValues(store()); }
    void Consent() { store().SetString(PrivacyAgreedKey, AgreedValue); }
    void StoreAccount(const std::string& objectId) {
        store().SetString(AccountIdKey, cipher.EncryptDefault(objectId));
        store().SetString(AccountNameKey, cipher.EncryptDefault("Pilot"));
        store().SetString(AccountExtraKey, cipher.EncryptDefault("default"));
    }
    void StoreSession(const char* key = kSessionKey) { store().SetString(SessionKeyKey, cipher.EncryptDefault(key)); }

    // The start scene's first frame; without `check` the gate sends no version check.
    void Open(bool check = true) {
        e().LoadSceneNow(std::string(OutScene));
        gate().zhudong = check;
        Step();
    }
    // Frames until nothing has been in flight for a few frames; each frame first waits for the
    // requests in flight, as the headless app does.
    void Settle() {
        engine::HttpService* http = e().GetService<engine::HttpService>();
        for (int quiet = 0, frame = 0; quiet < 5 && frame < 2000; ++frame) {
            bool busy = false;
            for (int wait = 0; http && http->client().inFlight() > 0 && wait < 5000; ++wait) {
                busy = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                http->client().Poll();
            }
            quiet = busy ? 0 : quiet + 1;
            Step();
        }
    }

    BaseHttp& gate() { return *e().Find(StartScreenObjectName)->GetComponent<BaseHttp>(); }
    TesselLogin& login() { return *e().Find(StartScreenObjectName)->GetComponent<TesselLogin>(); }
    bool loginButtonShown() { return gate().LoginBT->activeSelf(); }
    std::string message() { return login().msg->text; }
    bool messageOpen() {
        return e().Find("Popup")->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Shown");
    }
    engine::Animator& transition() { return *e().FindWithTag(TransitionTag)->GetComponent<engine::Animator>(); }
    std::optional<std::string> sessionKey() { return cipher.DecryptDefault(values().StoredSession()); }
};

}  // namespace game::account::testing
