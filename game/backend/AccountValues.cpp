/*
 * Reads and writes the account, session, backend address and loadout entries of the device's
 * secure store. The getters return the stored text undecoded, or a default. Inputs decrypts the
 * address and has the session read with the cipher settings, while the id and name go into a
 * request in their stored form.
 */
#include "game/backend/AccountValues.h"

#include "engine/store/SecurePrefs.h"
#include "game/backend/BackendError.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"

namespace game::backend {

std::string AccountValues::AccountId() const { return store_.GetString(AccountIdKey, NotLoggedIn); }
std::string AccountValues::AccountName() const { return store_.GetString(AccountNameKey, AccountNameDefault); }
std::string AccountValues::AccountExtra() const { return store_.GetString(AccountExtraKey, AccountExtraDefault); }
std::string AccountValues::StoredSession() const { return store_.GetString(SessionKeyKey, SessionDefault); }
std::string AccountValues::StoredBase() const { return store_.GetString(ServerBaseKey, EmptyText); }
std::string AccountValues::LoadoutCacheText() const { return store_.GetString(LoadoutCacheKey, NoLoadout); }

RequestInputs AccountValues::Inputs(const CipherConfig& config) const {
    // An address that does not decrypt becomes an empty string, so the inputs are built all the
    // same.
    auto base = StringCipher(config).DecryptDefault(StoredBase()).value_or(std::string());
    return RequestInputs{std::move(base), AccountId(), AccountName(),
                         SessionSnapshot::FromStored(config, StoredSession())};
}

void AccountValues::StoreServerBase(const CipherConfig& config, std::string_view address) {
    store_.SetString(ServerBaseKey, StringCipher(config).EncryptDefault(address));
}

// Takes the reply body as it arrived, unlike StoreNextSessionKey, which gets a plain key and
// encrypts it for the same entry.
void AccountValues::StoreIdentityReply(std::string_view body) { store_.SetString(SessionKeyKey, body); }

void AccountValues::StoreNextSessionKey(const CipherConfig& config, std::string_view key) {
    // Checked before the write, so a key of the wrong length leaves the stored one in place.
    if (key.size() != session_key::Length) throw BackendError(std::string(BadSessionKeyError));
    store_.SetString(SessionKeyKey, StringCipher(config).EncryptDefault(key));
}

void AccountValues::WriteLoadoutCache(const LoadoutSlots& slots) {
    store_.SetString(LoadoutCacheKey, SerializeLoadoutCache(slots));
}

void AccountValues::DeleteLoadoutCache() { store_.DeleteKey(LoadoutCacheKey); }

// With nothing cached, the parser is given NoLoadout.
std::optional<std::vector<std::optional<LoadoutRecord>>> AccountValues::ReadLoadoutCache() const {
    return ParseLoadoutCache(LoadoutCacheText());
}

}  // namespace game::backend
