#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/time/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/catalogue/Items.h"

namespace game::account {

// An older self-contained login screen of its own protocol: version check, name and password
// login, the save download (or a default save uploaded), the enter notice, then the home scene
// loaded in the background meanwhile. Kept out of the scenes a player reaches, and it stores no
// password: it sends the typed one (EncryptDefault only, in the address) and forgets it.
//
// Delayed calls by name: 2 s after start getVergion (a second look at the version); 1 s after
// a full press toFirst (the button may be pressed again); 2 s after a login HidePanel; 1 s after
// the default save LogSaveState; 1 s after a timeout toFirst.
class AccountScreen : public engine::Behaviour {
public:
    std::string NewVersion;
    std::string PCsave;
    engine::ObjectRef<engine::GameObject> bt;
    engine::ObjectRef<engine::InputField> Name;
    engine::ObjectRef<engine::InputField> Pwd;
    engine::ObjectRef<engine::Text> msg;
    std::string version;
    bool versionOk = false;
    bool firstPress = true;
    bool downloadRetry = true;
    bool createDefault = true;
    bool accountUnknown = false;

    void Awake() override;
    void Start() override;
    void getVergion();
    void PressLogin();
    void GetHttp();
    void ForgetLogin();
    void toFirst();
    void ShowPanel();
    void HidePanel();
    void PanelCloseAnimation();
    void Chaoshi();
    void RestartAndroid();
    void LogSaveState();

    const std::shared_ptr<engine::AsyncOperation>& homeLoad() const { return homeLoad_; }

    static void Reflect(engine::Reflection<AccountScreen>& r) {
        r.readsData(&catalogue::ReadItems)
            .field("NewVersion", &AccountScreen::NewVersion)
            .field("PCsave", &AccountScreen::PCsave)
            .field("bt", &AccountScreen::bt)
            .field("Name", &AccountScreen::Name)
            .field("Pwd", &AccountScreen::Pwd)
            .field("msg", &AccountScreen::msg)
            .method("getVergion", &AccountScreen::getVergion)
            .method("PressLogin", &AccountScreen::PressLogin)
            .method("GetHttp", &AccountScreen::GetHttp)
            .method("ForgetLogin", &AccountScreen::ForgetLogin)
            .method("toFirst", &AccountScreen::toFirst)
            .method("ShowPanel", &AccountScreen::ShowPanel)
            .method("HidePanel", &AccountScreen::HidePanel)
            .method("PanelCloseAnimation", &AccountScreen::PanelCloseAnimation)
            .method("Chaoshi", &AccountScreen::Chaoshi)
            .method("RestartAndroid", &AccountScreen::RestartAndroid)
            .method("LogSaveState", &AccountScreen::LogSaveState);
    }

private:
    void StartSteps();
    void FillForm();
    void OnLogin(const std::string& reply);
    void LoginAccepted();
    void DownloadSave();
    void OnSave(const std::string& body);
    void CreateDefaultLoadout();
    void SendEnter();
    void EnterHome();
    void Say(std::string_view text);
    void VersionMessage(std::string_view update);
    void SetPanelTrigger(std::string_view trigger);
    // A GET of the screen's own protocol; `then` gets the body, a network error only a log line
    // (and the network message where `onError` is given).
    void Send(std::string address, std::function<void(const std::string&)> then, std::function<void()> onError = {});
    engine::Routine Exchange(std::string address, std::function<void(const std::string&)> then,
                             std::function<void()> onError);
    std::string Base() const;
    std::string Fill() const;
    std::string Seal(std::string_view text) const;

    std::string name_, password_, device_;
    std::string lastReply_;
    std::shared_ptr<engine::AsyncOperation> homeLoad_;
};

}  // namespace game::account
