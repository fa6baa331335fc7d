#include "engine/store/DeviceStores.h"

#include "engine/store/StoreDirectory.h"
#include "engine/store/StoreKey.h"

namespace engine {

namespace {
LogSink EngineLog() {
    return [](std::string_view line) { Debug::Log(line); };
}
}  // namespace

DeviceStores& DeviceStores::Get() {
    Engine& e = Engine::Current();
    if (auto* s = e.GetService<DeviceStores>()) return *s;
    return e.AddService(std::make_unique<DeviceStores>());
}

const Settings& DeviceStores::settings() {
    if (!settings_) settings_ = Settings::Load(EngineLog());
    return *settings_;
}

void DeviceStores::UseSettings(Settings s) {
    settings_ = std::move(s);
    plain_.reset();
    secure_.reset();
}

void DeviceStores::UseDirectory(const std::filesystem::path& dir) {
    Settings s = settings();
    s.Set("storeDir", dir.string());
    UseSettings(std::move(s));
}

std::filesystem::path DeviceStores::Directory() {
    std::filesystem::path dir = StoreDirectory(settings());
    std::filesystem::create_directories(dir);
    return dir;
}

Prefs& DeviceStores::plain() {
    if (!plain_) {
        std::string profile = settings().Text("storeProfile", "default");
        plain_ = Prefs::Open(Directory() / (profile + ".plain.sqlite"), EngineLog());
    }
    return *plain_;
}

SecurePrefs& DeviceStores::secure() {
    if (!secure_) {
        std::string profile = settings().Text("storeProfile", "default");
        std::filesystem::path file = Directory() / (profile + ".secure.sqlite");
        StoreKeyBytes key = LoadStoreKey(settings(), file, EngineLog());
        secure_ = SecurePrefs::Open(file, key, EngineLog());
    }
    return *secure_;
}

}  // namespace engine
