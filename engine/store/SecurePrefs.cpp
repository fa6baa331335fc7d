/*
 * Gives the same typed access as Prefs, but opens the KvStore with a pair of functions that seal
 * and open each value with AES-GCM. Both build their associated data through Associated, so
 * opening succeeds only with the name and kind used for sealing. The getters and setters do no
 * cryptography themselves: they convert numbers to and from text and leave the rest to the store.
 */
#include "engine/store/SecurePrefs.h"

#include <array>
#include <stdexcept>

#include "engine/crypto/AesGcm.h"
#include "engine/store/ValueText.h"

namespace engine {
namespace {

using crypto::Bytes;

// Binds a sealed value to its key and type.
Bytes Associated(std::string_view key, ValueKind kind) {
    // Changing this text or the byte layout below would make values already sealed fail to open.
    constexpr std::string_view kContext = "lanewing.prefs.v1";
    Bytes ad(kContext.begin(), kContext.end());
    // Context, zero byte and kind have a fixed length, 17 + 1 + 1 = 19 bytes, so the name can come
    // last without a length of its own.
    ad.push_back(0);
    ad.push_back(static_cast<std::uint8_t>(kind));
    ad.insert(ad.end(), key.begin(), key.end());
    return ad;
}

}  // namespace

SecurePrefs::SecurePrefs(std::unique_ptr<KvStore> store) : store_(std::move(store)) {}

std::unique_ptr<SecurePrefs> SecurePrefs::Open(const std::filesystem::path& file, std::span<const std::uint8_t> key,
                                               LogSink log, ProblemSink problems) {
    // Checked before the store is opened, so a key of the wrong length leaves the file untouched.
    if (key.size() != kKeySize) throw std::invalid_argument("secure store: the key must be 32 bytes");
    // Each codec keeps its own copy of the key.
    const auto keyCopy = std::make_shared<const Bytes>(key.begin(), key.end());
    // Holding the shared pointer by value keeps the key bytes alive after the caller's span has
    // gone.
    auto seal = [keyCopy](std::string_view name, ValueKind kind, std::span<const std::uint8_t> plain) {
        return crypto::AesGcmSeal(*keyCopy, Associated(name, kind), plain);
    };
    auto unseal = [keyCopy](std::string_view name, ValueKind kind, std::span<const std::uint8_t> sealed) {
        return crypto::AesGcmOpen(*keyCopy, Associated(name, kind), sealed);
    };
    return std::make_unique<SecurePrefs>(KvStore::Open(file, std::move(log), seal, unseal, std::move(problems)));
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view def) const {
    auto v = store_->Find(key, ValueKind::Text);
    return v ? std::move(*v) : std::string(def);
}

int SecurePrefs::GetInt(std::string_view key, int def) const {
    return ParseNumberText<int>(store_->Find(key, ValueKind::Int)).value_or(def);
}

float SecurePrefs::GetFloat(std::string_view key, float def) const {
    return ParseNumberText<float>(store_->Find(key, ValueKind::Float)).value_or(def);
}

std::optional<std::string> SecurePrefs::Find(std::string_view key) const { return store_->Find(key, ValueKind::Text); }

void SecurePrefs::SetString(std::string_view key, std::string_view v) { store_->Put(key, ValueKind::Text, v); }
void SecurePrefs::SetInt(std::string_view key, int v) { store_->Put(key, ValueKind::Int, NumberText(v)); }
void SecurePrefs::SetFloat(std::string_view key, float v) { store_->Put(key, ValueKind::Float, NumberText(v)); }

bool SecurePrefs::HasKey(std::string_view key) const { return store_->Has(key); }
void SecurePrefs::DeleteKey(std::string_view key) { store_->Erase(key); }
void SecurePrefs::DeleteAll() { store_->EraseAll(); }

}  // namespace engine
