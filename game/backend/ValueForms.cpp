/*
 * Wraps request values in cipher layers: SealPlainValue adds a default layer and calls SealValue,
 * which adds the session-key layer and ends in TripleForm, as SessionValue does directly.
 */
#include "game/backend/ValueForms.h"

#include "game/backend/BackendError.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"

namespace game::backend {

std::string SealValue(const CipherConfig& config, const SessionSnapshot& session, std::string_view v) {
    if (!session.SessionKey) throw BackendError(std::string(NoSessionKeyError));
    const StringCipher cipher(config);
    return TripleForm(config, cipher.Encrypt(v, *session.SessionKey));
}

std::string SealPlainValue(const CipherConfig& config, const SessionSnapshot& session, std::string_view x) {
    return SealValue(config, session, StringCipher(config).EncryptDefault(x));
}

std::string SessionValue(const CipherConfig& config, const SessionSnapshot& session) {
    return TripleForm(config, session.sessionValue);
}

std::string TripleForm(const CipherConfig& config, std::string_view stored) {
    const StringCipher cipher(config);
    // Each layer encrypts the Base64 text of the one inside, so an 8-byte text grows to 24, 44 and
    // then 64 characters.
    return cipher.EncryptDefault(cipher.EncryptDefault(cipher.EncryptDefault(stored)));
}

}  // namespace game::backend
