#include "game/account/yinsi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpResult.h"
#include "engine/render/Application.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Time.h"
#include "game/account/Texts.h"
#include "game/backend/RequestRoutine.h"
#include "game/backend/StringCipher.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/tanchuang.h"

namespace game::account {

void yinsi::Start() {
    if (engine::DeviceStores::Get().secure().GetString(PrivacyAgreedKey, NotShownValue) == AgreedValue) Tongyi();
}

void yinsi::Tongyi() {
    engine::Time::SetTimeScale(1);
    engine::DeviceStores::Get().secure().SetString(PrivacyAgreedKey, AgreedValue);
    gameObject().SetActive(false);
}

void yinsi::Jvjue() { engine::Application::Quit(); }

namespace {

// The page's text in the message popup, so that it opens without a browser too.
engine::Routine ShowPolicy(std::string address) {
    const engine::HttpResult page = co_await backend::EngineHttp().Get(std::move(address));
    if (!page.ok) {
        menus::ShowInPopup(page.status == 0 ? NetworkErrorText : ServerProblemText);
        co_return;
    }
    // A page is longer than a message: smaller print, so that it fits the popup.
    menus::ShowInPopup(std::string(PolicyPrintOpen) + page.body + std::string(PolicyPrintClose));
}

}  // namespace

void yinsi::Open() {
    engine::Debug::Log(PrivacyPageLog);
    const std::string stored = engine::DeviceStores::Get().secure().GetString(ServerBaseKey, EmptyText);
    const auto base = backend::StringCipher(backend::DeviceCipher()).DecryptDefault(stored);
    const std::string address = base.value_or(std::string()) + std::string(PrivacyPagePiece);
    engine::Application::OpenURL(address);
    // On the popup: this dialog may be inactive (consent given), and its routines would not run.
    menus::tanchuang& popup = menus::tanchuang::Find();
    popup.StartCoroutine(ShowPolicy(address));
}

}  // namespace game::account
