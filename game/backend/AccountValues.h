#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/CipherConfig.h"
#include "game/backend/LoadoutCache.h"
#include "game/backend/RequestInputs.h"

namespace engine {
class SecurePrefs;
}

namespace game::backend {

// The account values of the encrypted store, each read with its default. Reads and writes go
// straight to the store; nothing is cached.
class AccountValues {
public:
    explicit AccountValues(engine::SecurePrefs& store) : store_(store) {}

    std::string AccountId() const;         // stored form; NotLoggedIn when absent
    std::string AccountName() const;       // stored form; AccountNameDefault
    std::string AccountExtra() const;      // stored form; AccountExtraDefault
    std::string StoredSession() const;     // EncryptDefault(SessionKey); SessionDefault
    std::string StoredBase() const;        // EncryptDefault(address); EmptyText
    std::string LoadoutCacheText() const;  // NoLoadout

    // Everything a request builder needs, read once: the decrypted base, the stored id and
    // name, and the session value with its key.
    RequestInputs Inputs(const CipherConfig& config) const;

    void StoreServerBase(const CipherConfig& config, std::string_view address);
    // The identity reply's body is already EncryptDefault(SessionKey): stored as it is.
    void StoreIdentityReply(std::string_view body);
    // Stores EncryptDefault(key). Throws BackendError (storing nothing) for a key that is not
    // 8 bytes, which no request could be sealed with.
    void StoreNextSessionKey(const CipherConfig& config, std::string_view key);

    void WriteLoadoutCache(const LoadoutSlots& slots);
    void DeleteLoadoutCache();
    // nullopt when absent or not of the record array's shape.
    std::optional<std::vector<std::optional<LoadoutRecord>>> ReadLoadoutCache() const;

private:
    engine::SecurePrefs& store_;
};

}  // namespace game::backend
