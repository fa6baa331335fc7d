/*
 * Moves the player between scenes under a lock, clickReady, that the first accepted click closes
 * and a delayed CanCD opens again. The plain go methods share GoTo, while gogoWujin first checks
 * the stamina shown on screen. Both paths start the transition before the asynchronous load, and
 * load nothing when no transition can play.
 */
#include "game/menus/ScaneLoadSc.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Require.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"

namespace game::menus {

namespace {

constexpr float kReArmDelay = 1;
constexpr float kEndlessReArmDelay = 30;

// A whole number, allowing blanks around it.
std::optional<int> ParseWholeNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses leftovers: " 12 " gives 12, but "12/30" gives nothing, as does a
    // number too large for int.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void ScaneLoadSc::goHome() { GoTo(HomeScene); }
void ScaneLoadSc::goCangku() { GoTo(WarehouseScene); }
void ScaneLoadSc::goJiesuan() { GoTo(SettlementScene); }
void ScaneLoadSc::goOut() { GoTo(OutScene); }
void ScaneLoadSc::CanCD() { clickReady = true; }

void ScaneLoadSc::GoTo(std::string_view scene) {
    if (!clickReady) return;
    clickReady = false;
    Invoke("CanCD", kReArmDelay);
    // The lock is closed by now, so stopping here still refuses clicks until CanCD runs.
    if (!transition || !PlayTransition(true)) return;
    load_ = engine::SceneManager::LoadSceneAsync(std::string(scene));
}

void ScaneLoadSc::gogoWujin() {
    if (!clickReady) return;
    // The count comes from the label's text, so what the player sees decides; nothing here deducts
    // stamina.
    const engine::Text& stamina =
        engine::Require<engine::Text>(engine::GameObject::FindWithTag(StaminaTag), "stamina label");
    std::optional<int> count = ParseWholeNumber(stamina.text);
    if (!count) return;
    if (*count <= 0) {
        msg->text = std::string(NoStaminaText);
        engine::Require<tanchuang>(*MSG, "message object").Open();
        return;
    }
    // Locked only after the stamina checks: an unreadable label or a count of 0 leaves navigation
    // open for another click.
    clickReady = false;
    Invoke("CanCD", kEndlessReArmDelay);
    if (!PlayTransition(false)) return;
    load_ = engine::SceneManager::LoadSceneAsync(std::string(EndlessScene));
}

ScaneLoadSc& ScaneLoadSc::Find() {
    return engine::Require<ScaneLoadSc>(engine::GameObject::FindWithTag(NavigatorTag), "navigator");
}

bool PlayTransition(bool withMaxLevelEnd) {
    engine::GameObject* cover = engine::GameObject::FindWithTag(TransitionTag);
    // A missing object and an object without an animator are treated alike, so callers have one
    // failure to handle.
    engine::Animator* animator = cover ? cover->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        engine::Debug::LogWarning(NoTransitionLog);
        return false;
    }
    if (withMaxLevelEnd) animator->SetTrigger(MaxLevelEndTrigger);
    animator->SetTrigger(TransitionTrigger);
    return true;
}

}  // namespace game::menus
