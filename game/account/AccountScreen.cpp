/*
 * Runs the login screen as a chain of HTTP GETs in which each reply starts the next step. Start
 * asks for the version and begins loading the home scene, held back until the end. PressLogin
 * sends name and password once the version has matched, OnLogin judges the reply, and an accepted
 * login goes on through DownloadSave, OnSave and SendEnter to EnterHome, which lets the scene in.
 * When no save comes, a default one is uploaded and its reply enters OnLogin again. The steps
 * share the plain device store and the version fields, which change only when a reply arrives.
 */
#include "game/account/AccountScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/PlatformBridge.h"
#include "engine/store/DeviceStores.h"
#include "game/account/LoginReply.h"
#include "game/account/Texts.h"
#include "game/backend/ItemKinds.h"
#include "game/backend/LoadoutCache.h"
#include "game/backend/RequestKind.h"
#include "game/backend/RequestRoutine.h"
#include "game/backend/StringCipher.h"

namespace game::account {

namespace {

constexpr float kSecondCheckDelay = 2;
constexpr float kPressDelay = 1;
constexpr float kAcceptedDelay = 2;
constexpr float kDefaultSaveDelay = 1;
constexpr float kTimeoutDelay = 1;
// A download body shorter than this, 0 to 4 bytes, counts as "no save" and is not decrypted.
constexpr std::size_t kNoSaveBelow = 5;
// Splits the two version messages: a version text of 6 or more characters, such as "1.2.30", asks
// for an update, while "1.2" or an empty text asks to retry.
constexpr std::size_t kUpdateVersionLength = 6;

engine::Prefs& Plain() { return engine::DeviceStores::Get().plain(); }

// Returns a reference into the field itself, so a caller that needs the text later must copy it.
const std::string& Typed(const engine::ObjectRef<engine::InputField>& field) { return field->text; }

}  // namespace

void AccountScreen::Awake() {
    engine::Prefs& store = Plain();
    store.SetString(AccountScreenVersionKey, NewVersion);
    NewVersion = store.GetString(AccountScreenVersionKey, NewVersion);
    // Base() reads this key for each request, so the configured server must be stored before the
    // first one is sent.
    store.SetString(ServerBaseKey, engine::DeviceStores::Get().settings().Text(ServerBaseSetting, AccountScreenBase));
    store.SetFloat(AccountScreenTimeKey, 0.0f);
    store.DeleteKey(AccountScreenStaleKey);
    // An older installation kept the password; it is not kept anywhere now.
    store.DeleteKey(AccountScreenPasswordKey);
}

void AccountScreen::Start() {
    Plain().SetInt(AccountScreenStepKey, 0);
    Plain().DeleteKey(AccountScreenStateKey);
    NewVersion = Plain().GetString(AccountScreenVersionKey, NewVersion);
    StartSteps();
}

void AccountScreen::StartSteps() {
    homeLoad_ = engine::SceneManager::LoadSceneAsync(std::string(HomeScene));
    // Keeps the loaded scene waiting in the background; EnterHome sets this to true.
    homeLoad_->allowSceneActivation = false;
    // The string must match the name given in Reflect, so renaming the method means changing both.
    Invoke("getVergion", kSecondCheckDelay);
    getVergion();
}

std::string AccountScreen::Base() const { return Plain().GetString(ServerBaseKey, AccountScreenBase); }

std::string AccountScreen::Seal(std::string_view text) const {
    return backend::StringCipher(backend::DeviceCipher()).EncryptDefault(text);
}

// Gives a random number as sealed text: 42.5 becomes "42.500000" and is then encrypted.
std::string AccountScreen::Fill() const { return Seal(std::to_string(engine::Random::Range(1.0f, 999999.0f))); }

void AccountScreen::Send(std::string address, std::function<void(const std::string&)> then,
                         std::function<void()> onError) {
    StartCoroutine(Exchange(std::move(address), std::move(then), std::move(onError)));
}

// The parameters are taken by value because the coroutine goes on after Send has returned;
// references would dangle across the co_await.
engine::Routine AccountScreen::Exchange(std::string address, std::function<void(const std::string&)> then,
                                        std::function<void()> onError) {
    // The path only: the values (a password among them) never reach the log.
    const std::string base = Base();
    // The clamp keeps substr from throwing when the address is shorter than the base. With a base
    // of 20 characters and an address of 50, the tail is the last 30.
    const std::string tail = address.substr(std::min(base.size(), address.size()));
    engine::Debug::Log(std::string(RequestLogPrefix) + base + std::string(backend::PathOf(tail)));
    const engine::HttpResult result = co_await backend::EngineHttp().Get(std::move(address));
    // Status 0 means that no HTTP reply came. Any other status, an error status too, hands its
    // body to the handler, which has to judge it by its content.
    if (result.status == 0) {
        engine::Debug::Log(AccountScreenNetworkLog);
        if (onError) onError();
        co_return;
    }
    then(result.body);
}

// Returns before the answer is there, so code right after a call still sees the previous version
// and versionOk. A body that can't be decrypted gives an empty version, and a network error leaves
// both fields as they were.
void AccountScreen::getVergion() {
    Send(Base() + std::string(AccountVersionPath), [this](const std::string& body) {
        version = backend::StringCipher(backend::DeviceCipher()).DecryptDefault(body).value_or(std::string());
        versionOk = version == NewVersion;
    });
}

void AccountScreen::FillForm() {
    // A device that never logged in keeps the typed name, or it could never log in at all.
    if (auto saved = Plain().GetString(AccountScreenNameKey, EmptyText); !saved.empty()) Name->text = std::move(saved);
    // No password is saved: the field keeps what the player typed.
}

void AccountScreen::Say(std::string_view text) { msg->text = std::string(text); }

// firstPress blocks a second press while a login is under way. It is cleared only when the version
// matches, and toFirst sets it again after 1 s.
void AccountScreen::PressLogin() {
    if (!firstPress) return;
    getVergion();
    // This tests the result of an earlier check, as the one just sent has not been answered yet.
    if (versionOk) {
        firstPress = false;
        Invoke("toFirst", kPressDelay);
        Say(EmptyText);
        // Done before the check for empty fields, so a saved name counts as input.
        FillForm();
        device_ = engine::DeviceStores::Get().DeviceId();
        if (device_.empty()) device_ = std::string(DeviceIdDefault);
        // A fresh device has no flag yet, and may log in.
        const bool loggedOut = Plain().GetInt(AccountScreenLoggedInKey, 1) == 0;
        if (Typed(Name).empty() || Typed(Pwd).empty()) {
            Say(MissingInputText);
            ShowPanel();
        } else if (loggedOut) {
            Say(accountUnknown ? AccountUnknownText : LoggedOutText);
            ShowPanel();
        } else {
            Say(LoggingInText);
            engine::Debug::Log(AccountScreenLoginLog);
            GetHttp();
        }
        return;
    }
    FillForm();
    ShowPanel();
    if (version.size() >= kUpdateVersionLength) {
        Say(UpdateText);
        StartSteps();
    } else {
        Say(RetryText);
        getVergion();
    }
}

// Chooses the message by the version already held; the check sent here only serves the next press.
void AccountScreen::VersionMessage(std::string_view update) {
    FillForm();
    ShowPanel();
    getVergion();
    Say(version.size() >= kUpdateVersionLength ? update : RetryText);
}

void AccountScreen::GetHttp() {
    Say(SendingText);
    // Copied, so that OnLogin stores the name that was sent even if the player edits the field
    // meanwhile.
    name_ = Typed(Name);
    password_ = Typed(Pwd);
    if (!versionOk) {
        engine::Debug::Log(std::string(AccountScreenSaveLogPrefix) + "version " + version);
        VersionMessage(UpdateAgainText);
        return;
    }
    [[maybe_unused]] const std::string unused = Fill();
    // The address is complete before the request starts, so password_ can be cleared straight
    // after this call.
    Send(
        Base() + std::string(AccountLoginPath) + Seal(name_) + std::string(AccountPasswordPiece) + Seal(password_) +
            std::string(IdentityTail) + Seal(device_),
        [this](const std::string& reply) { OnLogin(reply); },
        [this] {
            ShowPanel();
            Say(ScreenNetworkText);
        });
    // The typed password is needed no longer.
    password_.clear();
}

// Receives the replies of both the login and the default save's upload. An accepted upload
// therefore downloads the save once more.
void AccountScreen::OnLogin(const std::string& reply) {
    lastReply_ = reply;
    const auto refuse = [this](std::string_view text) {
        Plain().SetInt(AccountScreenLoggedInKey, 0);
        Say(text);
        ShowPanel();
    };
    switch (LoginReplyOf(reply)) {
        case LoginReply::Accepted:
            // The second version check may have answered while the login was under way, so the
            // match is tested again before anything is stored.
            if (!versionOk) {
                VersionMessage(UpdateText);
                return;
            }
            Say(SuccessText);
            // Must come before LoginAccepted, because the download, upload and enter requests read
            // the name from the store.
            Plain().SetString(AccountScreenNameKey, name_);
            Plain().SetInt(AccountScreenLoggedInKey, 1);
            LoginAccepted();
            break;
        case LoginReply::UnknownAccount:
            refuse(AccountUnknownText);
            accountUnknown = true;
            break;
        case LoginReply::WrongPassword: refuse(WrongPasswordText); break;
        case LoginReply::Locked: refuse(AccountLockedText); break;
        case LoginReply::BadRequest: refuse(BadLoginText); break;
        case LoginReply::Other: break;
    }
}

void AccountScreen::LoginAccepted() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(SuccessTrigger);
    Invoke("HidePanel", kAcceptedDelay);
    DownloadSave();
}

void AccountScreen::DownloadSave() {
    const std::string fill = Fill();
    Send(Base() + std::string(SaveDownloadPath) + Seal(Plain().GetString(AccountScreenNameKey, EmptyText)) +
             std::string(RandomPiece) + fill + fill,
         [this](const std::string& body) { OnSave(body); });
}

// The two flags bound the loop over missing saves: the first short body repeats the download, the
// second uploads a default save, and a third ends the chain.
void AccountScreen::OnSave(const std::string& body) {
    if (body.size() < kNoSaveBelow) {
        PCsave = std::string(NoSaveMarker);
        if (downloadRetry) {
            downloadRetry = false;
            DownloadSave();
        } else if (createDefault) {
            createDefault = false;
            CreateDefaultLoadout();
        }
        return;
    }
    const auto save = backend::StringCipher(backend::DeviceCipher()).DecryptDefault(body);
    if (!save) return;
    PCsave = *save;
    // Stored decrypted, in the same place where CreateDefaultLoadout puts its serialized slots.
    Plain().SetString(LoadoutCacheKey, PCsave);
    SendEnter();
}

void AccountScreen::CreateDefaultLoadout() {
    backend::LoadoutSlots slots;
    // Slot i pairs category i with catalogue item i, so the catalogue's loadout needs at least as
    // many entries as SlotCategories.
    for (std::size_t i = 0; i < backend::SlotCategories.size(); ++i)
        slots[i] = backend::MakeLoadoutRecord(catalogue::Items().loadout[i], backend::SlotCategories[i],
                                              DefaultLoadoutLevel, OnValue);
    const std::string save = backend::SerializeLoadoutCache(slots);
    Plain().SetString(LoadoutCacheKey, save);
    const std::string fill = Fill(), tail = Fill();
    Send(Base() + std::string(SaveUploadPath) + Seal(save) + std::string(SaveUploadNamePiece) +
             Seal(Plain().GetString(AccountScreenNameKey, EmptyText)) + std::string(RandomPiece) + fill +
             std::string(SaveUploadTailPiece) + tail + tail + tail + tail,
         [this](const std::string& reply) { OnLogin(reply); });
    // PCsave still holds the no-save marker here. The log says "present" only if the upload and
    // the new download both finish within that second.
    Invoke("LogSaveState", kDefaultSaveDelay);
}

// The reply's content is ignored: any HTTP answer opens the home scene, and only a network error
// holds it back.
void AccountScreen::SendEnter() {
    const std::string fill = Fill();
    Send(Base() + std::string(EnterPath) + Seal(Plain().GetString(AccountScreenNameKey, EmptyText)) +
             std::string(EnterFlagPiece) + "1" + std::string(RandomPiece) + fill + fill,
         [this](const std::string&) { EnterHome(); });
}

void AccountScreen::EnterHome() {
    Plain().DeleteKey(AccountScreenEnterKey);
    engine::Debug::Log(AccountScreenEnterLog);
    if (homeLoad_) homeLoad_->allowSceneActivation = true;
}

void AccountScreen::ForgetLogin() {
    Name->text.clear();
    Pwd->text.clear();
    Plain().SetInt(AccountScreenLoggedInKey, 0);
}

void AccountScreen::toFirst() { firstPress = true; }

// Looks the panel up by name on each call and does nothing if the panel or its animator is
// missing.
void AccountScreen::SetPanelTrigger(std::string_view trigger) {
    engine::GameObject* panel = engine::GameObject::Find(AccountScreenPanelName);
    engine::Animator* animator = panel ? panel->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->SetTrigger(trigger);
}

void AccountScreen::ShowPanel() {
    bt->SetActive(true);
    SetPanelTrigger(PanelOpenTrigger);
}

void AccountScreen::HidePanel() {
    PanelCloseAnimation();
    bt->SetActive(false);
}

void AccountScreen::PanelCloseAnimation() { SetPanelTrigger(PanelCloseTrigger); }

// Shows the timeout and frees the button after 1 s. It cancels no request, so a late reply still
// reaches OnLogin.
void AccountScreen::Chaoshi() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(FailureTrigger);
    Say(TimeoutText);
    ShowPanel();
    Invoke("toFirst", kTimeoutDelay);
}

void AccountScreen::RestartAndroid() { engine::PlatformBridge::Restart(); }

void AccountScreen::LogSaveState() {
    engine::Debug::Log(std::string(AccountScreenSaveLogPrefix) + (PCsave == NoSaveMarker ? "none" : "present"));
}

}  // namespace game::account
