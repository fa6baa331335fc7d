#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/BackendRequest.h"
#include "game/backend/CipherConfig.h"
#include "game/backend/RequestInputs.h"
#include "game/backend/Texts.h"

namespace server::testing {

// The client half of the protocol with the device's stored values kept in memory: builds
// requests with game/backend's builders, opens replies with its chains.
class ProtocolClient {
public:
    using Transport = std::function<std::string(const std::string& address)>;

    ProtocolClient(game::backend::CipherConfig config, std::string base, Transport send);

    std::string storedId;
    std::string storedName;
    std::string sessionValue{game::backend::SessionDefault};

    void SetAccount(std::string_view objectId, std::string_view name);
    // The account the server's account service gives `device`, as the start screen stores it.
    void SignUp(std::string_view device, std::string_view name = "Pilot");
    game::backend::RequestInputs Inputs() const;
    std::optional<std::string> SessionKey() const;
    const game::backend::CipherConfig& config() const { return config_; }

    std::string SendRaw(const game::backend::BackendRequest& request) const { return send_(request.Address()); }
    std::optional<std::string> Exchange(const game::backend::BackendRequest& request) const;
    // The identity exchange; stores the body as the session value when it opens to 8 characters.
    std::optional<std::string> Login();
    // Stores EncryptDefault(key) as the session value.
    void StoreKey(std::string_view key);

    // Session requests with their own values in SealPlainValue form, unless given as plain.
    game::backend::BackendRequest Session(game::backend::RequestKind kind, const std::vector<std::string>& sealed,
                                          std::optional<std::string> plainThird = std::nullopt) const;

private:
    game::backend::CipherConfig config_;
    std::string base_;
    Transport send_;
};

}  // namespace server::testing
