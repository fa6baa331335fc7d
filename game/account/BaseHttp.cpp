/*
 * Runs the start screen's version check and the announcement download that follows it. Both
 * requests are built by OperationRequest and sent through menus::StartRequest, and their callbacks
 * lead back into this object: the version reply goes to OnVersion, which calls
 * AnnouncementPrefetch only on a match. The cached announcements and their shown flag live in the
 * device's secure store.
 */
#include "game/account/BaseHttp.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Time.h"
#include "game/account/Popup.h"
#include "game/account/Texts.h"
#include "game/backend/AccountValues.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/RequestKind.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/tanchuang.h"

namespace game::account {

namespace {

constexpr float kPrefetchFollowUp = 1;

// Takes the text only if all of it is one number that fits a long long: "12" gives 12, while "1.2"
// stops at the dot and gives nullopt, as do empty and overflowing texts.
std::optional<long long> WholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The operation request of the version check and the announcements, with this operation.
menus::BuildRequest OperationRequest(backend::RequestKind kind, std::string_view operation) {
    // The lambda owns a copy of the operation, so the builder does not depend on the text behind
    // the view after this call.
    return [kind, operation = std::string(operation)](const backend::CipherConfig& config,
                                                      const backend::RequestInputs& in) {
        return backend::MakeOperationRequest(kind, config, in, operation, in.storedId, in.storedName);
    };
}

}  // namespace

void BaseHttp::Start() {
    engine::Time::SetTimeScale(1);
    if (zhudong) GetLevel();
}

void BaseHttp::GetLevel() {
    menus::PlayTransition(true);
    const backend::AccountValues values(engine::DeviceStores::Get().secure());
    if (values.AccountId() == NotLoggedIn) {
        ShowLoginButton();
        return;
    }
    const bool sent =
        menus::StartRequest(*this, OperationRequest(backend::RequestKind::VersionCheckRequest, Caozuo),
                            {.onReply = [this](const backend::BackendReply& reply) { OnVersion(reply.decoded); },
                             // A stalled or absent server: say so, and let the player try the login again.
                             .onNetworkError =
                                 [this](std::string_view) {
                                     Show(NetworkErrorText);
                                     ShowLoginButton();
                                 },
                             .onForcedExit = [] { menus::tanchuang::Find().FH(); }});
    if (!sent) {
        Show(ServerProblemText);
        ShowLoginButton();
    }
}

void BaseHttp::OnVersion(const std::optional<std::string>& s) {
    if (s == SettlementScene) return;
    if (s == CurV) {
        try {
            // The button is shown first, so an exception from the prefetch ends as a log warning
            // and the player can still log in.
            ShowLoginButton();
            AnnouncementPrefetch();
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string(ReplyErrorLogPrefix) + e.what());
        }
        return;
    }
    if (!s) {
        Show(ServerProblemText);
        return;
    }
    // Reached only for a decoded text that differs from CurV. With CurV "12", a reply of "11"
    // reports a server problem and "13" asks for an update.
    const auto theirs = WholeNumber(*s), ours = WholeNumber(CurV);
    if (!theirs || !ours) return;
    Show(*theirs < *ours ? ServerProblemText : UpdateRequiredText);
}

void BaseHttp::AnnouncementPrefetch() {
    engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
    const auto cache = store.Find(AnnouncementCacheKey);
    // The flag is reset on each call, but the request goes out only while no text is cached, which
    // also ends the repeat call scheduled below.
    store.SetString(AnnouncementShownKey, NotShownValue);
    if (cache) return;
    menus::StartRequest(*this, OperationRequest(backend::RequestKind::AnnouncementRequest, AnnouncementCacheKey),
                        {.onReply = [this](const backend::BackendReply& reply) {
                            // A reply that does not decode stores nothing and schedules nothing,
                            // so the next call asks again.
                            if (!reply.decoded) return;
                            engine::DeviceStores::Get().secure().SetString(AnnouncementCacheKey, *reply.decoded);
                            Invoke("AnnouncementPrefetch", kPrefetchFollowUp);
                        }});
}

void BaseHttp::gogogo() { menus::ScaneLoadSc::Find().goHome(); }

void BaseHttp::ShowLoginButton() { LoginBT->SetActive(true); }

void BaseHttp::Show(std::string_view text) { ShowMessage(*msg, *MSG, text); }

}  // namespace game::account
