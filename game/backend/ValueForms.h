#pragma once

#include <string>
#include <string_view>

#include "game/backend/CipherConfig.h"
#include "game/backend/SessionSnapshot.h"

// The forms in which request values travel. Every form ends in an EncryptDefault layer.
namespace game::backend {

// EncryptDefault^3(Encrypt(v, SessionKey)). Throws BackendError without a usable session key.
std::string SealValue(const CipherConfig& config, const SessionSnapshot& session, std::string_view v);
// SealValue(EncryptDefault(x)).
std::string SealPlainValue(const CipherConfig& config, const SessionSnapshot& session, std::string_view x);
// EncryptDefault^3(stored session value); needs no key, so it always yields a text.
std::string SessionValue(const CipherConfig& config, const SessionSnapshot& session);
// EncryptDefault^3(stored text): the account values of the loadout download.
std::string TripleForm(const CipherConfig& config, std::string_view stored);

}  // namespace game::backend
