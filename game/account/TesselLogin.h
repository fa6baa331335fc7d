#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game::account {

// The start scene's login. Click signs the player in: the first time through the external
// account service, later from the account stored on the device; either way an identity request
// starts the session and hands over to the start screen's version check. At every start it
// stores the configured backend address; RequestLoadoutDownload fetches the four equipped parts
// and opens the home scene.
//
// Click:
//   0. nothing while a login runs (the service's or the identity request): one at a time;
//   1. disarmed; cancelClickOK by name after 3 s re-arms it, whatever the outcome;
//   2. account service initialised; privacy gate (stored consent or YinsiOK);
//   3. transition, announcement cache dropped, then the identity request with the stored
//      account, or loginAsync (service login, StoreAccount, identity request);
//   4. identity reply of 8 characters: session stored, BaseHttp.GetLevel on StartScreenObjectName.
class TesselLogin : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> Info;
    // Empty: the setting `serverBase` (LANEWING_SERVER_BASE) at start.
    std::string serverBase;
    engine::ObjectRef<engine::Text> msg;
    engine::ObjectRef<engine::Animator> MSG;
    bool clickArmed = true;
    bool privacyAgreed = false;
    // The account a service login signs into, by name (created the first time); empty: this
    // device's own. How a switch of account reaches another account.
    engine::ObjectRef<engine::InputField> accountName;

    void Start() override;
    void Click();
    void cancelClickOK();
    void YinsiOK();
    void GetHttp(const std::string& id, const std::string& name);
    void StoreAccount(const std::string& id, const std::string& fieldA, const std::string& fieldB);
    void ForgetAccount();
    void loginAsync();
    void RequestLoadoutDownload();

    static void Reflect(engine::Reflection<TesselLogin>& r) {
        r.field("Info", &TesselLogin::Info)
            .field("serverBase", &TesselLogin::serverBase)
            .field("msg", &TesselLogin::msg)
            .field("MSG", &TesselLogin::MSG)
            .field("accountName", &TesselLogin::accountName)
            .method("Click", &TesselLogin::Click)
            .method("cancelClickOK", &TesselLogin::cancelClickOK)
            .method("YinsiOK", &TesselLogin::YinsiOK)
            .method("RequestLoadoutDownload", &TesselLogin::RequestLoadoutDownload);
    }

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void OnIdentity(const std::optional<std::string>& decoded, const std::string& body);
    void OnLoadout(const std::optional<std::string>& decoded);

private:
    engine::Routine ServiceLoginRoutine();
    void Show(std::string_view text);

    bool loginRunning_ = false;  // from the service login or identity request until its answer
};

}  // namespace game::account
