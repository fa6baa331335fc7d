/*
 * Runs the player's side of a battle, from loadout to touch control. Start sends the profile
 * request; its reply goes through ApplyReply, which sets levels and bonuses, stores the loadout
 * and resolves the four templates, and InitAll spawns them shortly afterwards. Touch works
 * separately: DragRoutine moves this object while the button is held, and after release
 * FixedUpdate slows the global time scale to 0. The dragging flag and glideDelay link the two, and
 * both act only while the battle's lastHP is above 0.
 */
#include "game/battle/ControlAll.h"

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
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
#include "game/backend/ReplyFields.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/RequestRoutine.h"
#include "game/backend/Texts.h"
#include "game/battle/Texts.h"
#include "game/battle/TutengChoose.h"
#include "game/menus/LoadoutTemplates.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/TJ.h"
#include "game/menus/Texts.h"

namespace game {

using menus::Cipher;
using menus::ComponentOn;
using menus::RequireWhole;
using menus::Values;

namespace {

namespace profile_field = backend::profile_field;
// The battle reads the profile up to the points.
constexpr std::size_t kProfileFields = profile_field::Points + 1;
constexpr int kFrameRateCap = 300;
constexpr float kStep = 0.02f;
constexpr float kGlideStep = 0.06f;
constexpr float kGlideOverlay = 0.7f;
constexpr float kDelayAfterTouch = 2;
constexpr float kSpawnDelay = 0.1f;
// Limits for this object's position while dragging, in world units.
constexpr float kMinX = -2.15f, kMaxX = 2.15f, kMinY = -4.78f, kMaxY = 4.74f;

}  // namespace

void ControlAll::Start() {
    battle = &GameManager::GetInstance();
    // No request could be built (no session key, no settings): the player is told, and the
    // rest of the start step still runs.
    if (!RequestLoadout()) engine::World::Current().Guard(this, "ShowError", [this] { ShowError(); });
    // ResolveLoadoutTemplates uses this object without a null check, so it has to be found before
    // a reply is applied.
    TuJian = engine::GameObject::FindWithTag(menus::CodexTag);
    // The glide in FixedUpdate can take this global scale down to 0, so the battle sets it back to
    // full speed itself.
    engine::Time::SetTimeScale(1);
    battle->FIRE = false;
    engine::Time::SetTargetFrameRate(kFrameRateCap);
}

bool ControlAll::RequestLoadout() {
    return menus::StartRequest(*this, backend::MakeProfileRequest,
                               {.onReply = [this](const backend::BackendReply& reply) { ApplyReply(reply); },
                                .onNetworkError = [](std::string_view) { menus::ShowNetworkError(); },
                                .onForcedExit = [] { menus::ShowForcedExit(); }},
                               battle::LoadoutNotSentLog);
}

void ControlAll::ApplyReply(const backend::BackendReply& reply) {
    try {
        backend::AccountValues values = Values();
        // The old record goes first, so a reply that fails below cannot leave an earlier loadout
        // behind in the cache.
        values.DeleteLoadoutCache();
        const std::vector<std::string> fields = backend::DecodedFields(reply, profile_field::Separator, kProfileFields);
        const backend::LoadoutSlots slots = backend::LoadoutFromReplyFields(fields);
        // The order must match the reply's slots: plane, shield, weapon, wingman.
        float* levels[] = {&battle->PlaneLevel, &battle->HuDunLevel, &battle->FuwuqiLevel, &battle->LiaojiLevel};
        for (std::size_t i = 0; i < std::size(levels); ++i)
            *levels[i] = static_cast<float>(RequireWhole(slots[i]->frj));
        // The results are dropped on purpose: these calls only reject a reply whose values are not
        // whole numbers, before the cache and the next key are written.
        RequireWhole(fields[profile_field::Gold]);
        RequireWhole(fields[profile_field::Zuanshi]);
        const int buff = RequireWhole(fields[profile_field::Buff]);
        values.WriteLoadoutCache(slots);
        menus::StoreNextKey(fields[profile_field::NextKey]);
        // The bonuses are added to the current values, so applying two replies adds both. With
        // buff 3, EnemyDep drops by 0.15 and AllDep rises by 0.1; an unlisted number changes
        // nothing.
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
        // Reads the loadout back from the cache, so it has to come after WriteLoadoutCache.
        ResolveLoadoutTemplates();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(backend::ReplyErrorLogPrefix) + e.what());
        ShowError();
    }
}

void ControlAll::ShowError() const { menus::ShowErrorPopup(); }

std::vector<std::optional<backend::LoadoutRecord>> ControlAll::ReadStoredLoadout() const {
    auto records = Values().ReadLoadoutCache();
    // An unreadable cache is an error here, whereas a single entry in the returned list may still
    // be empty.
    if (!records) throw backend::BackendError("stored loadout is not a record array");
    return std::move(*records);
}

void ControlAll::ResolveLoadoutTemplates() {
    const auto records = ReadStoredLoadout();
    const auto found = menus::FindLoadoutTemplates(*TuJian->GetComponent<menus::TJ>(), records);
    if (!found) {
        // Without its four parts there is no ship and no battle to fight: the error popup says so
        // and its button leads out of the battle.
        engine::Debug::Log(battle::UnknownPartLog);
        ShowError();
        return;
    }
    plane = (*found)[0];
    hudun = (*found)[1];
    fuwuq = (*found)[2];
    liaoj = (*found)[3];
    // Arms InitAll, which does nothing while this is false.
    findAll = true;
    Invoke("InitAll", kSpawnDelay);
}

void ControlAll::InitAll() {
    if (!findAll) return;
    // Cleared before spawning, so a second call cannot create another set of parts.
    findAll = false;
    const auto parts = SpawnLoadout({plane, hudun, fuwuq, liaoj}, transform().position());
    planeNow = parts[0];
    hudunNow = parts[1];
    fuwuqiNow = parts[2];
    liaojiNow = parts[3];
}

std::array<engine::GameObject*, 4> SpawnLoadout(const menus::LoadoutTemplates& templates, engine::Vector3 at) {
    // Index i names the part made from templates[i], so both lists must keep the order plane,
    // shield, weapon, wingman.
    constexpr std::array<std::string_view, 4> names{battle::PlaneTypeCode, battle::ShieldTypeCode,
                                                    battle::WeaponTypeCode, battle::WingmanTypeCode};
    std::array<engine::GameObject*, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        engine::GameObject& part = engine::Instantiate(templates[i]);
        part.name = std::string(names[i]);
        part.transform().SetPosition(at);
        parts[i] = &part;
    }
    engine::GameObject* holder = engine::GameObject::FindWithTag(battle::LoadoutHolderTag);
    if (!holder) throw engine::MissingObject("no loadout holder in the scene");
    for (engine::GameObject* part : parts) part->transform().SetParent(&holder->transform(), true);
    return parts;
}

void ControlAll::OnMouseDown() { StartCoroutine(DragRoutine()); }

void ControlAll::OnMouseUp() { StartCoroutine(ReleaseRoutine()); }

engine::Routine ControlAll::DragRoutine() {
    // A touch is ignored once the player has no health, which also keeps it from restarting time
    // after game over.
    if (!(battle->lastHP > 0)) co_return;
    dragging = true;
    glideDelay = kDelayAfterTouch;
    engine::Time::SetTimeScale(1);
    // The scale was just set to 1, so this gives alpha 0 and hides the overlay.
    SetOverlayAlpha(1 - engine::Time::timeScale());
    const engine::ObjectRef<engine::Camera> camera = engine::Camera::main();
    // Its z is this object's depth from the camera; finger() reuses it so that the converted touch
    // lands at the same depth.
    screenPoint = camera->WorldToScreenPoint(transform().position());
    auto finger = [&] {
        const engine::Vector3 m = engine::Input::mousePosition();
        return camera->ScreenToWorldPoint({m.x, m.y, screenPoint.z});
    };
    // Keeps the grab point fixed, so the ship does not jump to the finger. With the ship at x 1.0
    // and the finger at 0.4 the offset is 0.6; moving the finger to 2.0 asks for 2.6, which is
    // clamped to 2.15.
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
    // Hands control to FixedUpdate, which begins to count down the delay that the drag had set.
    dragging = false;
    co_await engine::WaitForFixedUpdate();
}

void ControlAll::FixedUpdate() {
    if (dragging) return;
    // Only while the player lives: before the parts have added their health, and after game
    // over, a glide to a standstill could never be undone.
    if (!(battle->lastHP > 0)) return;
    // After a touch, the delay of 2 loses 0.02 a step, so time keeps full speed for about 100
    // steps before the glide starts.
    if (glideDelay > 0) {
        glideDelay -= kStep;
        return;
    }
    // Falls by 0.06 a step: from 1 it takes 17 steps, the last one cut off at 0.
    float scale = engine::Time::timeScale() - kGlideStep;
    if (scale < 0) scale = 0;
    engine::Time::SetTimeScale(scale);
    // The overlay darkens as time slows: at scale 0.94 the alpha is -0.24, it rises above 0 once
    // the scale is below 0.7, and it ends at 0.7 when time stands still.
    SetOverlayAlpha(kGlideOverlay - scale);
}

void ControlAll::SetOverlayAlpha(float alpha) {
    // Child 0 must carry the sprite renderer. The tint stays white, so only the transparency
    // changes.
    engine::Require<engine::SpriteRenderer>(transform().GetChild(0).gameObject(), "overlay (child 0)").color = {1, 1, 1,
                                                                                                                alpha};
}

}  // namespace game
