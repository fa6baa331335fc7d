/*
 * Signs the player in and, on request, downloads the loadout. Click goes either straight to
 * GetHttp with the stored account or through loginAsync, ServiceLoginRoutine and StoreAccount,
 * which ends in the same GetHttp; the reply goes to OnIdentity. loginRunning_ is handed along this
 * path: the routine clears it once the service has answered, and GetHttp sets it again for the
 * identity request. OnIdentity and OnLoadout turn exceptions into a log warning and a message to
 * the player.
 */
#include "game/account/TesselLogin.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/store/DeviceStores.h"
#include "game/account/AccountServiceOf.h"
#include "game/account/BaseHttp.h"
#include "game/account/Popup.h"
#include "game/account/Texts.h"
#include "game/backend/AccountValues.h"
#include "game/backend/BackendError.h"
#include "game/backend/Fields.h"
#include "game/backend/LoadoutCache.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/StringCipher.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/ScaneLoadSc.h"

namespace game::account {

namespace {

constexpr float kReArmDelay = 3;
// The smallest field count at which index NextKey exists; OnLoadout rejects shorter replies before
// it reads that field.
constexpr std::size_t kLoadoutFields = backend::profile_field::NextKey + 1;

backend::AccountValues Values() { return backend::AccountValues(engine::DeviceStores::Get().secure()); }

const engine::Settings& DeviceSettings() { return engine::DeviceStores::Get().settings(); }

// Strips spaces and tabs at both ends only: for two spaces, "ann" and one space, the first kept
// index is 2 and the last 4, so 4 - 2 + 1 = 3 characters remain. A blank text gives an empty
// string.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

}  // namespace

void TesselLogin::Start() {
    // A serverBase that is already set wins over the setting. The result is written at each start,
    // so it replaces the address stored by an earlier run.
    if (serverBase.empty()) serverBase = DeviceSettings().Text(ServerBaseSetting, "");
    Values().StoreServerBase(menus::Cipher(), serverBase);
}

void TesselLogin::Click() {
    // clickArmed spaces out quick presses, while loginRunning_ covers a login that takes longer
    // than the re-arm delay.
    if (!clickArmed || loginRunning_) return;
    clickArmed = false;
    // Drops a re-arm that may still be pending, so that it cannot cut the new delay short.
    CancelInvoke("cancelClickOK");
    Invoke("cancelClickOK", kReArmDelay);

    const engine::Settings& settings = DeviceSettings();
    AccountServiceOf().Init(settings.Text(AccountClientIdSetting, ""), settings.Text(AccountClientTokenSetting, ""),
                            settings.Text(AccountServiceSetting, serverBase), AccountServiceRegion);

    engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
    // Stored consent can only switch the flag on, so a YinsiOK from this run counts without it. A
    // press refused here leaves clickArmed false until the delay has passed.
    if (store.GetString(PrivacyAgreedKey, NotShownValue) == AgreedValue) privacyAgreed = true;
    if (!privacyAgreed) {
        Show(PrivacyRequiredText);
        return;
    }
    menus::PlayTransition(true);
    // Without the cached text, the AnnouncementPrefetch that follows a matching version check
    // fetches the announcements anew.
    store.DeleteKey(AnnouncementCacheKey);
    const backend::AccountValues values = Values();
    const std::string id = values.AccountId();
    const std::string name = values.AccountName();
    [[maybe_unused]] const std::string extra = values.AccountExtra();
    if (id != NotLoggedIn) {
        GetHttp(id, name);
        return;
    }
    engine::Debug::Log(ServiceLoginLog);
    loginAsync();
}

void TesselLogin::cancelClickOK() { clickArmed = true; }

void TesselLogin::YinsiOK() { privacyAgreed = true; }

void TesselLogin::loginAsync() {
    loginRunning_ = true;
    AccountServiceOf().ChooseAccount(accountName ? Trimmed(accountName->text) : std::string());
    StartCoroutine(ServiceLoginRoutine());
}

engine::Routine TesselLogin::ServiceLoginRoutine() {
    const engine::AccountLoginResult result = co_await AccountServiceOf().Login();
    loginRunning_ = false;  // the identity request that follows a success runs as its own login
    // A failed login is shown, never only logged: the player can press again once it re-arms.
    if (result.error) {
        // No reply at all: the HTTP client has named the address on the terminal already.
        const bool unreachable = result.error->code == engine::AccountService::kNetworkErrorCode;
        const std::string line =
            std::string(ServiceErrorLogPrefix) + std::to_string(result.error->code) + ": " + result.error->message;
        if (unreachable) engine::Debug::Log(line);
        else engine::Debug::LogWarning(line);
        if (result.error->code == ServiceErrorForget) {
            engine::Debug::LogWarning(ForgetAccountLog);
            ForgetAccount();
        }
        Show(unreachable ? NetworkErrorText : IdentityFailedText);
        co_return;
    }
    try {
        const engine::AccountUser& user = *result.user;
        engine::Debug::Log(ServiceLoginOkLog);
        const std::string& fieldA = user.Field(DeviceSettings().Text(AccountUserFieldASetting, DefaultUserFieldA));
        const std::string& fieldB = user.Field(DeviceSettings().Text(AccountUserFieldBSetting, DefaultUserFieldB));
        // Writing the label comes before StoreAccount, so an exception here stores no account and
        // sends no identity request.
        Info->text = std::string(InfoCaptionId) + user.objectId + std::string(InfoCaptionA) + fieldA +
                     std::string(InfoCaptionB) + fieldB;
        StoreAccount(user.objectId, fieldA, fieldB);
    } catch (const std::exception& e) {
        // A record without the configured fields, or a scene without the label.
        engine::Debug::LogWarning(std::string(ServiceRecordLogPrefix) + e.what());
        Show(IdentityFailedText);
    }
}

void TesselLogin::StoreAccount(const std::string& id, const std::string& fieldA, const std::string& fieldB) {
    const backend::StringCipher cipher(menus::Cipher());
    engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
    store.SetString(AccountIdKey, cipher.EncryptDefault(id));
    store.SetString(AccountNameKey, cipher.EncryptDefault(fieldA));
    store.SetString(AccountExtraKey, cipher.EncryptDefault(fieldB));
    engine::Debug::Log(AccountStoredLog);
    // GetHttp expects the encrypted form, since Click passes it the values as read from the store.
    GetHttp(cipher.EncryptDefault(id), cipher.EncryptDefault(fieldA));
}

// With the keys gone, AccountId falls back to NotLoggedIn, so the next Click that passes the gates
// takes the service login again.
void TesselLogin::ForgetAccount() {
    engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
    store.DeleteKey(AccountIdKey);
    store.DeleteKey(AccountNameKey);
    store.DeleteKey(AccountExtraKey);
}

void TesselLogin::GetHttp(const std::string& id, const std::string& name) {
    loginRunning_ = true;
    const bool sent = menus::StartRequest(*this,
                                          [&](const backend::CipherConfig&, backend::RequestInputs in) {
                                              // The inputs are this builder's own copy, so the id
                                              // and name are replaced for this request alone, and
                                              // the address and session stay as given.
                                              in.storedId = id;
                                              in.storedName = name;
                                              return backend::MakeIdentityRequest(in);
                                          },
                                          {.onReply =
                                               [this](const backend::BackendReply& reply) {
                                                   loginRunning_ = false;
                                                   OnIdentity(reply.decoded, reply.body);
                                               },
                                           .onNetworkError =
                                               [this](std::string_view) {
                                                   loginRunning_ = false;
                                                   Show(NetworkErrorText);
                                               }});
    // Cleared here for a request that was not sent; while the flag stays set, Click returns at
    // once.
    if (!sent) loginRunning_ = false;
}

void TesselLogin::OnIdentity(const std::optional<std::string>& decoded, const std::string& body) {
    try {
        if (!decoded) throw backend::BackendError("identity reply does not decode");
        // The length of the decoded text tells the cases apart: a code means the account was
        // refused, a session key that it was accepted.
        if (decoded->size() == backend::session_key::CodeLength) {
            Show(IdentityCodeText);
        } else if (decoded->size() == backend::session_key::Length) {
            // Stores the body as received, not the decoded text, because a stored session is read
            // back through the cipher. This comes before GetLevel so that the session is in the
            // store when the version check starts.
            Values().StoreIdentityReply(body);
            engine::Require<BaseHttp>(engine::GameObject::Find(StartScreenObjectName), "start screen").GetLevel();
        }
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(ReplyErrorLogPrefix) + e.what());
        Show(IdentityFailedText);
    }
}

void TesselLogin::RequestLoadoutDownload() {
    // Without an account there is nothing to download: the backend could only refuse it.
    if (Values().AccountId() == NotLoggedIn) {
        Show(SignInFirstText);
        return;
    }
    menus::StartRequest(*this, backend::MakeLoadoutDownloadRequest,
                        {.onReply = [this](const backend::BackendReply& reply) { OnLoadout(reply.decoded); },
                         .onNetworkError = [this](std::string_view) { Show(NetworkErrorText); }});
}

void TesselLogin::OnLoadout(const std::optional<std::string>& decoded) {
    try {
        backend::AccountValues values = Values();
        // Deleted before the checks, so a bad reply leaves no loadout cached rather than an
        // outdated one.
        values.DeleteLoadoutCache();
        if (!decoded) throw backend::BackendError("loadout reply does not decode");
        const auto fields = backend::SplitFields(*decoded, backend::profile_field::Separator);
        if (fields.size() < kLoadoutFields) throw backend::BackendError(std::string(TooFewFieldsError));
        values.WriteLoadoutCache(backend::LoadoutFromReplyFields(fields));
        menus::StoreNextKey(fields[backend::profile_field::NextKey]);
        // Goes last, so an exception from storing the loadout or the key keeps the player here
        // with a message.
        menus::ScaneLoadSc::Find().goHome();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(ReplyErrorLogPrefix) + e.what());
        Show(ServerProblemText);
    }
}

void TesselLogin::Show(std::string_view text) { ShowMessage(*msg, *MSG, text); }

}  // namespace game::account
