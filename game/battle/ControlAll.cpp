#include "game/battle/ControlAll.h"

#include <array>
#include <charconv>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/net/HttpService.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "game/backend/AccountValues.h"
#include "game/backend/BackendError.h"
#include "game/backend/CipherConfig.h"
#include "game/backend/Fields.h"
#include "game/backend/LoadoutCache.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/RequestRoutine.h"
#include "game/backend/Texts.h"
#include "game/battle/Texts.h"
#include "game/battle/TutengChoose.h"
#include "game/menus/ERROR.h"
#include "game/menus/List.h"
#include "game/menus/TJ.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"

namespace game {

namespace {

constexpr std::size_t kProfileFields = 11;
constexpr std::size_t kNextKeyField = 4;
constexpr std::size_t kBuffField = 9;
constexpr int kFrameRateCap = 300;
constexpr float kStep = 0.02f;
constexpr float kGlideStep = 0.06f;
constexpr float kGlideOverlay = 0.7f;
constexpr float kDelayAfterTouch = 2;
constexpr float kSpawnDelay = 0.1f;
constexpr float kMinX = -2.15f, kMaxX = 2.15f, kMinY = -4.78f, kMaxY = 4.74f;

// The four loadout slots: category, and where the template goes.
constexpr std::array<std::string_view, 4> kCategories{backend::PlaneCategory, backend::ShieldCategory,
                                                      backend::WeaponCategory, backend::WingmanCategory};


backend::AccountValues Values() { return backend::AccountValues(engine::DeviceStores::Get().secure()); }

// A whole number with an optional sign and nothing else.
int ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw backend::BackendError("reply field is not a whole number");
    return value;
}

template <class T>
T& ComponentOn(std::string_view objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) throw engine::MissingObject("no '" + std::string(objectName) + "' in the scene");
    return *c;
}

}  // namespace

void ControlAll::Start() {
    battle = &GameManager::GetInstance();
    try {
        RequestLoadout();
    } catch (const std::exception& e) {
        // No request could be built (no session key, no settings): the player is told, and the
        // rest of the start step still runs.
        engine::Debug::Log(std::string(battle::LoadoutNotSentLog) + e.what());
        engine::World::Current().Guard(this, "ShowError", [this] { ShowError(); });
    }
    TuJian = engine::GameObject::FindWithTag(menus::CodexTag);
    engine::Time::SetTimeScale(1);
    battle->FIRE = false;
    engine::Time::SetTargetFrameRate(kFrameRateCap);
}

void ControlAll::RequestLoadout() {
    const backend::CipherConfig config = backend::DeviceCipher();
    backend::BackendRequest request = backend::MakeProfileRequest(config, Values().Inputs(config));
    StartCoroutine(LoadoutRequestRoutine(std::move(request)));
}

engine::Routine ControlAll::LoadoutRequestRoutine(backend::BackendRequest request) {
    return backend::RequestRoutine(backend::EngineHttp(), backend::DeviceCipher(), std::move(request),
                                   {.onReply = [this](const backend::BackendReply& reply) { ApplyReply(reply); },
                                    .onNetworkError = [this](std::string_view) { ShowError(); },
                                    .onForcedExit = [this] { ForcedExit(); }});
}

void ControlAll::ApplyReply(const backend::BackendReply& reply) {
    try {
        const backend::CipherConfig config = backend::DeviceCipher();
        backend::AccountValues values = Values();
        values.DeleteLoadoutCache();
        if (!reply.decoded) throw backend::BackendError("reply does not decode");
        const std::vector<std::string> fields = backend::SplitFields(*reply.decoded, '&');
        if (fields.size() < kProfileFields) throw backend::BackendError(std::string(backend::TooFewFieldsError));
        const backend::LoadoutSlots slots = backend::LoadoutFromReplyFields(fields);
        float* levels[] = {&battle->PlaneLevel, &battle->HuDunLevel, &battle->FuwuqiLevel, &battle->LiaojiLevel};
        for (std::size_t i = 0; i < kCategories.size(); ++i) *levels[i] = static_cast<float>(ParseInt(slots[i]->frj));
        ParseInt(fields[5]);
        ParseInt(fields[6]);
        const int buff = ParseInt(fields[kBuffField]);
        values.WriteLoadoutCache(slots);
        // A short next key costs this battle nothing: the old key stays and the loadout goes on.
        try {
            values.StoreNextSessionKey(config, fields[kNextKeyField]);
        } catch (const backend::BackendError& e) {
            engine::Debug::Log(std::string(battle::NextKeyKeptLog) + e.what());
        }
        switch (buff) {
            case 1: battle->AllDep += 0.08f; break;
            case 2: battle->EnemyDep -= 0.2f; break;
            case 3:
                battle->EnemyDep -= 0.15f;
                battle->AllDep += 0.1f;
                break;
            default: break;
        }
        ComponentOn<TutengChoose>(battle::TotemBadgeName).ShowTotem(buff);
        ComponentOn<engine::Animator>(battle::TotemBadgeName).SetTrigger(battle::TotemShowTrigger);
        ComponentOn<TutengChoose>(battle::TotemPanelName).ShowTotemPanel(buff);
        ResolveLoadoutTemplates();
    } catch (const std::exception&) {
        ShowError();
    }
}

void ControlAll::ShowError() const { ComponentOn<menus::ERROR>(menus::ErrorPopupName).ShowError(); }

void ControlAll::ForcedExit() const { menus::tanchuang::Find().FH(); }

std::vector<std::optional<backend::LoadoutRecord>> ControlAll::ReadStoredLoadout() const {
    auto records = Values().ReadLoadoutCache();
    if (!records) throw backend::BackendError("stored loadout is not a record array");
    return std::move(*records);
}

void ControlAll::ResolveLoadoutTemplates() {
    const auto records = ReadStoredLoadout();
    engine::Template* slots[] = {&plane, &hudun, &fuwuq, &liaoj};
    std::array<bool, 4> found{};
    for (const auto& record : records) {
        try {
            if (!record || record->frk != backend::OnValue) continue;
            for (std::size_t i = 0; i < kCategories.size(); ++i) {
                if (record->fri != kCategories[i]) continue;
                engine::Transform* entry = TuJian->GetComponent<menus::TJ>()->FindPart(record->frh, record->fri);
                if (!entry) break;
                menus::List* list = entry->gameObject().GetComponent<menus::List>();
                if (!list) break;
                engine::Template t = list->GetEntryView().prefab;
                if (!t) break;
                *slots[i] = std::move(t);
                found[i] = true;
            }
        } catch (const std::exception&) {
            continue;
        }
        // Only a template for every one of the four slots makes a spawn.
        if (found[0] && found[1] && found[2] && found[3]) {
            findAll = true;
            Invoke("InitAll", kSpawnDelay);
            return;
        }
    }
}

void ControlAll::InitAll() {
    if (!findAll) return;
    findAll = false;
    const engine::Vector3 at = transform().position();
    const std::array<std::pair<engine::Template*, engine::ObjectRef<engine::GameObject>*>, 4> parts{{
        {&plane, &planeNow}, {&hudun, &hudunNow}, {&fuwuq, &fuwuqiNow}, {&liaoj, &liaojiNow}}};
    constexpr std::array<std::string_view, 4> names{battle::PlaneTypeCode, battle::ShieldTypeCode,
                                                    battle::WeaponTypeCode, battle::WingmanTypeCode};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        engine::GameObject& part = engine::Instantiate(*parts[i].first);
        part.name = std::string(names[i]);
        part.transform().SetPosition(at);
        *parts[i].second = &part;
    }
    engine::GameObject* holder = engine::GameObject::FindWithTag(battle::LoadoutHolderTag);
    if (!holder) throw engine::MissingObject("no loadout holder in the scene");
    for (const auto& [t, now] : parts) (*now)->transform().SetParent(&holder->transform(), true);
}

void ControlAll::OnMouseDown() { StartCoroutine(DragRoutine()); }

void ControlAll::OnMouseUp() { StartCoroutine(ReleaseRoutine()); }

engine::Routine ControlAll::DragRoutine() {
    if (!(battle->lastHP > 0)) co_return;
    dragging = true;
    glideDelay = kDelayAfterTouch;
    engine::Time::SetTimeScale(1);
    SetOverlayAlpha(1 - engine::Time::timeScale());
    const engine::ObjectRef<engine::Camera> camera = engine::Camera::main();
    screenPoint = camera->WorldToScreenPoint(transform().position());
    auto finger = [&] {
        const engine::Vector3 m = engine::Input::mousePosition();
        return camera->ScreenToWorldPoint({m.x, m.y, screenPoint.z});
    };
    grabOffset = transform().position() - finger();
    while (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 target = finger() + grabOffset;
        transform().SetPosition(
            {engine::Mathf::Clamp(target.x, kMinX, kMaxX), engine::Mathf::Clamp(target.y, kMinY, kMaxY), target.z});
        co_await engine::WaitForFixedUpdate();
    }
    grabOffset = screenPoint = {};
}

engine::Routine ControlAll::ReleaseRoutine() {
    dragging = false;
    co_await engine::WaitForFixedUpdate();
}

void ControlAll::FixedUpdate() {
    if (dragging) return;
    // Only while the player lives: before the parts have added their health, and after game
    // over, a glide to a standstill could never be undone.
    if (!(battle->lastHP > 0)) return;
    if (glideDelay > 0) {
        glideDelay -= kStep;
        return;
    }
    float scale = engine::Time::timeScale() - kGlideStep;
    if (scale < 0) scale = 0;
    engine::Time::SetTimeScale(scale);
    SetOverlayAlpha(kGlideOverlay - scale);
}

void ControlAll::SetOverlayAlpha(float alpha) {
    auto* overlay = transform().GetChild(0).gameObject().GetComponent<engine::SpriteRenderer>();
    if (!overlay) throw engine::MissingObject("the overlay (child 0) has no sprite");
    overlay->color = {1, 1, 1, alpha};
}

}  // namespace game
