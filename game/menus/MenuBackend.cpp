#include "game/menus/MenuBackend.h"

#include <charconv>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/net/HttpService.h"
#include "engine/store/DeviceStores.h"
#include "engine/store/StoreError.h"
#include "engine/time/Engine.h"
#include "game/backend/BackendError.h"
#include "game/backend/RequestRoutine.h"
#include "game/menus/ERROR.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"

namespace game::menus {

namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

engine::HttpClient& Http() { return backend::EngineHttp(); }

backend::CipherConfig Cipher() { return backend::DeviceCipher(); }

backend::AccountValues Values() { return backend::AccountValues(engine::DeviceStores::Get().secure()); }

bool StartRequest(engine::Behaviour& owner, const BuildRequest& build, backend::ReplyHandlers handlers,
                  std::string_view notSentLog) {
    try {
        const backend::CipherConfig config = Cipher();
        backend::BackendRequest request = build(config, Values().Inputs(config));
        owner.StartCoroutine(backend::RequestRoutine(Http(), config, std::move(request), std::move(handlers)));
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(notSentLog) + e.what());
        return false;
    }
}

void StoreNextKey(std::string_view key) {
    try {
        Values().StoreNextSessionKey(Cipher(), key);
    } catch (const backend::BackendError& e) {
        engine::Debug::LogWarning(std::string(NextKeyKeptLog) + e.what());
    }
}

std::optional<int> ParseWhole(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseWhole64(std::string_view text) { return Parse<std::int64_t>(text); }

int RequireWhole(std::string_view text) {
    const std::optional<int> value = ParseWhole(text);
    if (!value) throw backend::BackendError("reply field is not a whole number");
    return *value;
}

void ShowForcedExit() { engine::Require<tanchuang>(engine::GameObject::FindWithTag(PopupTag), "popup").FH(); }

void ShowInPopup(std::string_view text) {
    tanchuang& popup = tanchuang::Find();
    popup.msg->text = std::string(text);
    popup.Open();
}

void ShowNetworkError() { ShowInPopup(NetworkErrorText); }

void ShowErrorPopup() {
    // A failed store write is the device's problem, not the reply's: the failure notice says so.
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const engine::StoreError&) {
            return;
        } catch (...) {}
    }
    engine::Require<ERROR>(engine::GameObject::Find(ErrorPopupName), "error popup").ShowError();
}

}  // namespace game::menus
