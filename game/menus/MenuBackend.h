#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"
#include "game/backend/AccountValues.h"
#include "game/backend/BackendRequest.h"
#include "game/backend/CipherConfig.h"
#include "game/backend/ReplyHandlers.h"
#include "game/backend/RequestInputs.h"
#include "game/backend/Texts.h"

// What every screen that talks to the backend shares: the engine's HTTP client, the configured
// cipher texts, the stored account values, and the popups that replies open.
namespace game::menus {

// The engine's HTTP client, its service added on first use.
engine::HttpClient& Http();
backend::CipherConfig Cipher();
backend::AccountValues Values();

// A menu's send: builds its request from the configured cipher and the stored inputs and starts
// the shared routine (over the engine's client) on `owner`. A request that cannot be built is not
// sent: one log line, `notSentLog` and the reason, and false.
using BuildRequest =
    std::function<backend::BackendRequest(const backend::CipherConfig&, const backend::RequestInputs&)>;
bool StartRequest(engine::Behaviour& owner, const BuildRequest& build, backend::ReplyHandlers handlers,
                  std::string_view notSentLog = backend::RequestNotSentLog);

// Stores a reply's next session key. A key that is not 8 bytes, which no request could be
// sealed with, keeps the stored one and writes one line (NextKeyKeptLog): the reply goes on.
void StoreNextKey(std::string_view key);

// A whole number with an optional sign and nothing else; nullopt for any other text.
std::optional<int> ParseWhole(std::string_view text);
std::optional<std::int64_t> ParseWhole64(std::string_view text);
// As ParseWhole, throwing BackendError: for reply handlers whose every error ends them.
int RequireWhole(std::string_view text);

// The component T on the object of that name; throws MissingObject when either is missing.
template <class T>
T& ComponentOn(std::string_view objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    if (!go) throw engine::MissingObject("no '" + std::string(objectName) + "' in the scene");
    return engine::Require<T>(*go);
}

// The forced-exit notice on the popup tagged PopupTag; throws MissingObject without one.
void ShowForcedExit();
// The error popup named ErrorPopupName; throws MissingObject without one. Called while a failed
// store write is handled, it shows nothing: the failure notice tells what is wrong with the device.
void ShowErrorPopup();
// The text in the message popup tagged PopupTag, opened; throws MissingObject without one.
void ShowInPopup(std::string_view text);
// NetworkErrorText there.
void ShowNetworkError();

}  // namespace game::menus
