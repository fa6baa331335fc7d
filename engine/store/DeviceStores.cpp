/*
 * Gives the current engine one service that loads the settings, opens the plain and the secure
 * store on first use, and keeps the device identifier. Both stores take their folder and profile
 * from the settings, so the settings are loaded before either opens. Note holds the count of
 * failures and the last problem; it is called here directly and is also the problem sink given to
 * both stores.
 */
#include "engine/store/DeviceStores.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include "engine/crypto/AesGcm.h"
#include "engine/store/StoreDirectory.h"
#include "engine/store/StoreKey.h"

namespace engine {

namespace {
LogSink EngineLog() {
    return [](std::string_view line) { Debug::Log(line); };
}

constexpr std::size_t kDeviceIdDigits = 32;

bool IsDeviceId(std::string_view text) {
    if (text.size() != kDeviceIdDigits) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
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

// Dropping both stores makes the next call reopen them under the new settings; references got
// earlier from plain() or secure() no longer hold.
void DeviceStores::UseSettings(Settings s) {
    settings_ = std::move(s);
    plain_.reset();
    secure_.reset();
}

void DeviceStores::UseDirectory(const std::filesystem::path& dir) {
    // Works on a copy of the current settings, so all other keys keep their values.
    Settings s = settings();
    s.Set("storeDir", dir.string());
    UseSettings(std::move(s));
}

void DeviceStores::Note(StoreProblem problem) {
    ++problemCount_;
    lastProblem_ = problem;
}

std::filesystem::path DeviceStores::Directory() {
    std::filesystem::path dir = StoreDirectory(settings());
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Note(ProblemOfErrno(ec.value()));
        throw StoreError(ProblemOfErrno(ec.value()),
                         "store: cannot make the folder " + dir.string() + ": " + ec.message());
    }
    return dir;
}

Prefs& DeviceStores::plain() {
    // If opening throws, plain_ stays null and the next call tries again.
    if (!plain_) {
        std::string profile = settings().Text("storeProfile", "default");
        plain_ =
            Prefs::Open(Directory() / (profile + ".plain.sqlite"), EngineLog(), [this](StoreProblem p) { Note(p); });
    }
    return *plain_;
}

SecurePrefs& DeviceStores::secure() {
    if (!secure_) {
        std::string profile = settings().Text("storeProfile", "default");
        std::filesystem::path file = Directory() / (profile + ".secure.sqlite");
        StoreKeyBytes key{};
        // LoadStoreKey is given no problem sink, so its failure is counted here before it goes on
        // to the caller.
        try {
            key = LoadStoreKey(settings(), file, EngineLog());
        } catch (const StoreError& e) {
            Note(e.problem());
            throw;
        }
        secure_ = SecurePrefs::Open(file, key, EngineLog(), [this](StoreProblem p) { Note(p); });
    }
    return *secure_;
}

std::string DeviceStores::DeviceId() {
    const std::filesystem::path file = Directory() / "device.id";
    std::string id;
    {
        std::ifstream in(file);
        // A first word that is not 32 hex digits, as in a file cut short, is replaced below.
        if (in >> id && IsDeviceId(id)) return id;
    }
    std::array<std::uint8_t, kDeviceIdDigits / 2> bytes{};
    if (!crypto::FillRandom(bytes)) throw std::runtime_error("no random bytes for the device identifier");
    id.clear();
    for (std::uint8_t b : bytes) {
        constexpr char kHex[] = "0123456789abcdef";
        // High half first: 0xA7 gives "a7", so 16 bytes make the 32 digits.
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    // Written whole under a temporary name, then renamed: a crash leaves the old file or none.
    const std::filesystem::path temp = file.string() + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // fsync comes before the rename, so the final name never points to data still unwritten.
    const bool written =
        fd >= 0 && ::write(fd, id.data(), id.size()) == static_cast<ssize_t>(id.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    std::error_code ec;
    if (!written || (std::filesystem::rename(temp, file, ec), ec)) {
        std::filesystem::remove(temp, ec);
        Debug::Log("device identifier not kept: the store folder is not writable");
    }
    // An identifier that could not be kept is still returned, but the next call makes another.
    return id;
}

}  // namespace engine
