// The older account screen against the loopback server's side of its protocol: the version,
// the login that registers a name, the save download and default upload, the enter notice.
#include <gtest/gtest.h>

#include <httplib.h>

#include "engine/ui/InputField.h"
#include "game/account/AccountScreen.h"
#include "game/backend/ItemKinds.h"
#include "game/catalogue/Items.h"
#include "server/store/Store.h"
#include "tests/game/account/StartFixture.h"

namespace game::account {
namespace {

using testing::StartScreen;

constexpr const char* kPassword = "hunter2-secret";

struct AccountScreenRun : StartScreen {
    AccountScreen* screen = nullptr;

    // A screen of `clientVersion` on a backend of `serverVersion`, its first frame run.
    // The screen is gone once the home scene is active.
    void Open(const std::string& serverVersion = "1", const std::string& clientVersion = "1") {
        RealBackend(serverVersion);
        engine::World& world = engine::World::Current();
        world.BeginBuild();
        engine::GameObject& root = e().CreateGameObject("AccountScreen");
        engine::GameObject& panel = e().CreateGameObject(std::string(AccountScreenPanelName), &root.transform());
        engine::GameObject& name = e().CreateGameObject("Name", &panel.transform());
        engine::GameObject& pwd = e().CreateGameObject("Pwd", &panel.transform());
        engine::GameObject& msg = e().CreateGameObject("Message", &panel.transform());
        screen = &root.AddComponent<AccountScreen>();
        screen->NewVersion = clientVersion;
        screen->bt = &panel;
        screen->Name = &name.AddComponent<engine::InputField>();
        screen->Pwd = &pwd.AddComponent<engine::InputField>();
        screen->msg = &msg.AddComponent<engine::Text>();
        world.EndBuild({&root, &panel, &name, &pwd, &msg}, true);
        Step();
        Settle();
    }
    void Type(const std::string& name, const std::string& password) {
        screen->Name->text = name;
        screen->Pwd->text = password;
    }
    // A press and every exchange it leads to.
    void Press() {
        screen->PressLogin();
        Settle();
    }
    std::string shown() const { return screen->msg->text; }
    engine::Prefs& plain() { return engine::DeviceStores::Get().plain(); }
};

TEST_F(AccountScreenRun, AFirstLoginRegistersGetsTheDefaultSaveUploadedAndEntersHome) {
    Open();
    EXPECT_TRUE(screen->versionOk);
    Type("ace", kPassword);
    Press();
    EXPECT_EQ(e().activeSceneName(), HomeScene);
    EXPECT_EQ(plain().GetString(AccountScreenNameKey, ""), "ace");
    EXPECT_EQ(plain().GetInt(AccountScreenLoggedInKey, 0), 1);
    // The default save went up and came back down again before the enter notice.
    const auto save = backend::ParseLoadoutCache(plain().GetString(LoadoutCacheKey, ""));
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(LogLinesWith(AccountScreenEnterLog), 1);
    EXPECT_EQ(LogLinesWith(kPassword), 0);
    // Neither the device nor the server keeps the password itself. The engine and its
    // connections go first, so that the server stops at once and its database can be read.
    const std::string cached = plain().GetString(LoadoutCacheKey, "");
    engine.reset();
    server.reset();
    const auto user =
        server::store::OpenStore((serverDir / "server.db").string())->Transact([](server::store::Transaction& tx) {
            return tx.FindScreenUser("ace");
        });
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->hash.find(kPassword), std::string::npos);
    EXPECT_EQ(user->save, cached);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stores.path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find(kPassword), std::string::npos) << entry.path();
    }
}

// The default save is the item catalogue's starter loadout, the parts a new account gets from
// the backend too.
TEST_F(AccountScreenRun, TheDefaultSaveHoldsTheCataloguesStarterParts) {
    Open();
    Type("ace", kPassword);
    Press();
    const auto save = backend::ParseLoadoutCache(plain().GetString(LoadoutCacheKey, ""));
    ASSERT_TRUE(save.has_value());
    ASSERT_GE(save->size(), backend::SlotCategories.size());
    for (std::size_t i = 0; i < backend::SlotCategories.size(); ++i) {
        ASSERT_TRUE((*save)[i]) << i;
        EXPECT_EQ(*(*save)[i], backend::MakeLoadoutRecord(catalogue::Items().loadout[i], backend::SlotCategories[i],
                                                          DefaultLoadoutLevel, OnValue));
    }
}

TEST_F(AccountScreenRun, AKnownNameWithAnotherPasswordIsRefused) {
    Open();
    // Registered by a first login elsewhere.
    httplib::Client http(server->base());
    http.set_url_encode(false);
    const std::string login = std::string(AccountLoginPath) + cipher.EncryptDefault("ace") +
                              std::string(AccountPasswordPiece) + cipher.EncryptDefault(kPassword) +
                              std::string(IdentityTail) + cipher.EncryptDefault("other-device");
    ASSERT_EQ(http.Get(login)->body, AccountOkReply);

    Type("ace", "not-it");
    Press();
    EXPECT_EQ(shown(), WrongPasswordText);
    EXPECT_EQ(plain().GetInt(AccountScreenLoggedInKey, 1), 0);
    EXPECT_NE(e().activeSceneName(), HomeScene);
    EXPECT_FALSE(plain().HasKey(LoadoutCacheKey));
}

TEST_F(AccountScreenRun, AnOutdatedClientIsToldToUpdateAndSendsNoLogin) {
    Open("2.0.0.7", "1");
    EXPECT_EQ(screen->version, "2.0.0.7");
    EXPECT_FALSE(screen->versionOk);
    Type("ace", kPassword);
    Press();
    EXPECT_EQ(shown(), UpdateText);
    EXPECT_EQ(LogLinesWith(AccountScreenLoginLog), 0);
    EXPECT_FALSE(plain().HasKey(AccountScreenNameKey));
}

// The server's side on its own: what it answers to requests the screen would not send.
TEST_F(AccountScreenRun, TheServerRefusesBrokenValuesAndNeverReplacesASaveByName) {
    Open();
    httplib::Client http(server->base());
    http.set_url_encode(false);
    const auto get = [&](const std::string& target) { return http.Get(target)->body; };
    const auto seal = [&](const std::string& text) { return cipher.EncryptDefault(text); };
    const std::string login = std::string(AccountLoginPath) + seal("ace") + std::string(AccountPasswordPiece);
    EXPECT_EQ(get(login + "%%%" + std::string(IdentityTail) + seal("d")), BadLoginReply);
    EXPECT_EQ(get(login + seal("") + std::string(IdentityTail) + seal("d")), BadLoginReply);
    EXPECT_EQ(get(login + seal(kPassword)), BadLoginReply) << "no device";
    EXPECT_EQ(get(login + seal(kPassword) + std::string(IdentityTail) + seal("d")), AccountOkReply);

    backend::LoadoutSlots slots;
    slots[0] = backend::MakeLoadoutRecord("lttj5", PlaneCategory, "7", OnValue);
    const auto upload = [&](const std::string& save, const std::string& name) {
        return get(std::string(SaveUploadPath) + seal(save) + std::string(SaveUploadNamePiece) + seal(name) +
                   std::string(RandomPiece) + seal("1") + std::string(SaveUploadTailPiece) + seal("2"));
    };
    const std::string first = backend::SerializeLoadoutCache(slots);
    EXPECT_EQ(upload(first, "nobody"), AccountUnknownReply);
    EXPECT_EQ(upload("not a save", "ace"), BadLoginReply);
    EXPECT_EQ(upload(first, "ace"), AccountOkReply);
    slots[0] = backend::MakeLoadoutRecord("lttj5", PlaneCategory, "90", OnValue);
    EXPECT_EQ(upload(backend::SerializeLoadoutCache(slots), "ace"), AccountOkReply);
    const auto download = [&](const std::string& name) {
        return get(std::string(SaveDownloadPath) + seal(name) + std::string(RandomPiece) + seal("3") + seal("3"));
    };
    EXPECT_EQ(cipher.DecryptDefault(download("ace")), first);
    EXPECT_EQ(download("nobody"), "");
    EXPECT_EQ(get(std::string(EnterPath) + seal("ace") + std::string(EnterFlagPiece) + "1"), AccountOkReply);
}

}  // namespace
}  // namespace game::account
