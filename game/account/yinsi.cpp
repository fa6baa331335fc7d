#include "game/account/yinsi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Application.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Time.h"
#include "game/account/Texts.h"
#include "game/backend/RequestRoutine.h"
#include "game/backend/StringCipher.h"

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

void yinsi::Open() {
    engine::Debug::Log(PrivacyPageLog);
    const std::string stored = engine::DeviceStores::Get().secure().GetString(ServerBaseKey, EmptyText);
    const auto base = backend::StringCipher(backend::DeviceCipher()).DecryptDefault(stored);
    engine::Application::OpenURL(base.value_or(std::string()) + std::string(PrivacyPagePiece));
}

}  // namespace game::account
