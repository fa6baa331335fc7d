#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/time/Engine.h"

namespace engine {

// The user record of the external account service: an object id and named profile fields.
struct AccountUser {
    std::string objectId;
    std::map<std::string, std::string, std::less<>> fields;

    // Throws std::out_of_range naming the field when the record has no such field.
    const std::string& Field(std::string_view name) const;
};

// A failed login: the service's whole-number code and its message.
struct AccountServiceError {
    int code = 0;
    std::string message;
};

// Exactly one of the two is set.
struct AccountLoginResult {
    std::optional<AccountUser> user;
    std::optional<AccountServiceError> error;
};

// The external account login service. Init may be called any number of times; Login completes
// on the main thread, in the frame loop, with a user record or a coded error.
class AccountService : public Service {
public:
    static constexpr int kNetworkErrorCode = -1;  // no reply arrived
    static constexpr int kBadReplyCode = -2;      // a reply that is not a user record or an error

    virtual void Init(std::string_view clientId, std::string_view clientToken, std::string_view serverAddress,
                      int region) = 0;
    // For routines: `AccountLoginResult r = co_await service.Login();`
    virtual Await<AccountLoginResult> Login() = 0;
    // The account the next Login signs into, for services that let a player choose one by name
    // (or create it); empty: the service's own choice. Others ignore it.
    virtual void ChooseAccount(std::string_view /*name*/) {}
};

}  // namespace engine
