#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/AccountService.h"
#include "engine/net/HttpClient.h"

namespace engine {

// An account service reached over HTTP: the login is a GET of the server address, the login
// path and this device's identifier (then the name piece and the chosen account's name, percent-
// encoded, when one is chosen); the reply is a JSON object holding the object id member and the
// profile fields, or the error code and message members. Texts come from the game.
class HttpAccountService : public AccountService {
public:
    struct Protocol {
        std::string loginPath;       // what follows the server address, up to the device text
        std::string objectIdMember;  // member of the user's object id
        std::string codeMember;      // members of an error reply
        std::string messageMember;
        std::string namePiece;  // what precedes a chosen account's name
    };

    // The client must outlive the service and be polled each frame (the engine's HttpService).
    HttpAccountService(HttpClient& http, std::string deviceId, Protocol protocol);

    void Init(std::string_view clientId, std::string_view clientToken, std::string_view serverAddress,
              int region) override;
    Await<AccountLoginResult> Login() override;
    void ChooseAccount(std::string_view name) override { accountName_ = std::string(name); }
    void OnBeforeRoutines() override;

    // What a reply body means; an HTTP error status with an error object is still that error.
    AccountLoginResult Read(long status, std::string_view body) const;
    int logins() const { return logins_; }

private:
    struct Pending {
        std::shared_ptr<const HttpCall> call;
        std::shared_ptr<AsyncState<AccountLoginResult>> state;
    };

    HttpClient& http_;
    std::string deviceId_;
    Protocol protocol_;
    std::string serverAddress_;
    std::string accountName_;
    std::vector<Pending> pending_;
    int logins_ = 0;
};

}  // namespace engine
