#include "game/menus/setting.h"

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Application.h"
#include "engine/store/DeviceStores.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/Texts.h"

namespace game::menus {

namespace {

// The music player is the battle's class; the menus reach it through the registry by name.
constexpr std::string_view kMusicPlayerType = "BgMusic";
constexpr std::string_view kMusicPlayerReload = "LoadMusicSetting";

// Sets the volume of the object's audio source and, when switching on, has its music player
// read the switch again. False when the object or a component is missing: the caller stops.
bool ApplyTo(engine::GameObject* object, bool on) {
    engine::AudioSource* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return false;
    source->volume = on ? 1.0f : 0.0f;
    if (!on) return true;
    for (const auto& c : object->components()) {
        if (!c->IsAlive() || c->typeName() != kMusicPlayerType) continue;
        const engine::MethodInfo* reload = c->type()->FindMethod(kMusicPlayerReload);
        if (!reload) return false;
        reload->call(*c);
        return true;
    }
    return false;
}

}  // namespace

void setting::Start() { RefreshMusicSwitch(); }

void setting::RefreshMusicSwitch() {
    std::optional<std::string> stored = engine::DeviceStores::Get().secure().Find(SoundSettingKey);
    bool on;
    if (!stored || *stored == OffValue) on = false;
    else if (*stored == OnValue) on = true;
    else return;
    musciOpen->transform().SetLocalScale(on ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 1});
    if (!ApplyTo(engine::GameObject::Find(MusicObjectName), on)) return;
    ApplyTo(engine::GameObject::FindWithTag(NavigatorTag), on);
}

void setting::MusicManage() {
    engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
    std::optional<std::string> stored = store.Find(SoundSettingKey);
    engine::Debug::Log(std::string(SoundSettingLogPrefix) + stored.value_or(std::string(SoundSettingAbsentLog)));
    store.SetString(SoundSettingKey, stored == OffValue ? OnValue : OffValue);
    RefreshMusicSwitch();
}

void setting::ChangeZH() {
    engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
    store.DeleteAll();
    // The account screen's values belong to the account too: a switch leaves none behind.
    engine::DeviceStores::Get().plain().DeleteAll();
    store.SetString(SoundSettingKey, OnValue);
    // Without an account no screen but the start screen works: it asks for a login.
    engine::GameObject* navigator = engine::GameObject::FindWithTag(NavigatorTag);
    if (ScaneLoadSc* nav = navigator ? navigator->GetComponent<ScaneLoadSc>() : nullptr) nav->goOut();
}

void setting::Exit() { engine::Application::Quit(); }

}  // namespace game::menus
