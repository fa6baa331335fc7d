#include "tests/server/ProtocolClient.h"

#include <nlohmann/json.hpp>

#include "game/backend/ReplyDecoding.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/StringCipher.h"
#include "game/backend/ValueForms.h"

namespace server::testing {

namespace backend = game::backend;

ProtocolClient::ProtocolClient(backend::CipherConfig config, std::string base, Transport send)
    : config_(std::move(config)), base_(std::move(base)), send_(std::move(send)) {}

void ProtocolClient::SetAccount(std::string_view objectId, std::string_view name) {
    const backend::StringCipher cipher(config_);
    storedId = cipher.EncryptDefault(objectId);
    storedName = cipher.EncryptDefault(name);
}

void ProtocolClient::SignUp(std::string_view device, std::string_view name) {
    const auto reply = send_(base_ + std::string(backend::AccountServiceLoginPath) + std::string(device));
    SetAccount(nlohmann::json::parse(reply).at(std::string(backend::AccountObjectIdMember)).get<std::string>(), name);
}

backend::RequestInputs ProtocolClient::Inputs() const {
    return backend::RequestInputs{base_, storedId, storedName,
                                  backend::SessionSnapshot::FromStored(config_, sessionValue)};
}

std::optional<std::string> ProtocolClient::SessionKey() const {
    return backend::StringCipher(config_).DecryptDefault(sessionValue);
}

std::optional<std::string> ProtocolClient::Exchange(const backend::BackendRequest& request) const {
    return backend::DecodeReply(config_, request, send_(request.Address()));
}

std::optional<std::string> ProtocolClient::Login() {
    const auto request = backend::MakeIdentityRequest(Inputs());
    const auto body = send_(request.Address());
    auto decoded = backend::DecodeReply(config_, request, body);
    if (decoded && decoded->size() == 8) sessionValue = body;
    return decoded;
}

void ProtocolClient::StoreKey(std::string_view key) {
    sessionValue = backend::StringCipher(config_).EncryptDefault(key);
}

backend::BackendRequest ProtocolClient::Session(backend::RequestKind kind, const std::vector<std::string>& sealed,
                                                std::optional<std::string> plainThird) const {
    const auto in = Inputs();
    std::vector<std::string> own;
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        if (i == 2 && plainThird) own.push_back(*plainThird);
        own.push_back(backend::SealPlainValue(config_, in.session, sealed[i]));
    }
    return backend::MakeSessionRequest(kind, config_, in, own);
}

}  // namespace server::testing
