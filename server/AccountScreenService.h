#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/backend/CipherConfig.h"
#include "server/http/HttpReply.h"
#include "server/store/Store.h"

namespace server {

// The older account screen's own protocol: the version, a name and password login (the first
// login of a name registers it), the save download and upload, and the enter notice. Passwords
// are kept only as salted PBKDF2 hashes.
class AccountScreenService {
public:
    AccountScreenService(game::backend::CipherConfig config, std::string version, store::Store& store);

    // Null when the target is none of this protocol's paths.
    std::optional<http::HttpReply> Handle(std::string_view target);

private:
    http::HttpReply Login(std::string_view target);
    http::HttpReply Download(std::string_view target);
    http::HttpReply Upload(std::string_view target);
    http::HttpReply Enter(std::string_view target);
    // The decrypted values between the pieces of an address, or null when one is missing or
    // does not decrypt.
    std::optional<std::string> Value(std::string_view target, std::string_view piece, std::string_view next) const;
    bool Registered(const std::optional<std::string>& name) const;

    game::backend::CipherConfig config_;
    std::string version_;
    store::Store& store_;
};

}  // namespace server
