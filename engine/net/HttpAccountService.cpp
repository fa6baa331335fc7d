/*
 * Logs a user in over HTTP and turns the reply into a user record or a coded error. Login starts a
 * request and returns at once, leaving the call and its shared state in pending_; OnBeforeRoutines
 * later resolves the states of finished calls. The address is put together from what Init stored,
 * so Init has to come before Login.
 */
#include "engine/net/HttpAccountService.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/net/PercentEncoding.h"

namespace engine {

const std::string& AccountUser::Field(std::string_view name) const {
    const auto it = fields.find(name);
    if (it == fields.end()) throw std::out_of_range("the user record has no field " + std::string(name));
    return it->second;
}

HttpAccountService::HttpAccountService(HttpClient& http, std::string deviceId, Protocol protocol)
    : http_(http), deviceId_(std::move(deviceId)), protocol_(std::move(protocol)) {}

void HttpAccountService::Init(std::string_view, std::string_view, std::string_view serverAddress, int) {
    // The loopback service needs neither the client identifier, its token nor a region.
    serverAddress_ = std::string(serverAddress);
}

Await<AccountLoginResult> HttpAccountService::Login() {
    ++logins_;
    // Shared by the awaiting side and pending_, so the result has a place to go whichever lets go
    // first.
    auto state = std::make_shared<AsyncState<AccountLoginResult>>();
    std::string address = serverAddress_ + protocol_.loginPath + deviceId_;
    // Encoded so that a space or an & in the name cannot change the address around it.
    if (!accountName_.empty()) address += protocol_.namePiece + PercentEncode(accountName_);
    pending_.push_back({http_.Start(address), state});
    return Await<AccountLoginResult>(std::move(state));
}

// Runs after the client's poll in the same step (services run in the order they were added,
// and the HTTP service comes first), so a reply resumes its routine in the frame it arrived.
void HttpAccountService::OnBeforeRoutines() {
    // Resolving and erasing happen in one pass, so a finished call is not resolved twice.
    std::erase_if(pending_, [this](Pending& p) {
        if (!p.call->done()) return false;
        const HttpResult& r = p.call->result();
        p.state->Resolve(r.status == 0
                             ? AccountLoginResult{std::nullopt, AccountServiceError{kNetworkErrorCode, r.error}}
                             : Read(r.status, r.body));
        return true;
    });
}

AccountLoginResult HttpAccountService::Read(long status, std::string_view body) const {
    const auto bad = [&] {
        return AccountLoginResult{
            std::nullopt, AccountServiceError{kBadReplyCode, "unreadable reply, status " + std::to_string(status)}};
    };
    // The last argument turns exceptions off; broken text gives a discarded value, which is no
    // object and so a bad reply.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return bad();
    // Looked for before the status is judged, so an error sent with status 400 keeps its own code.
    if (const auto code = json.find(protocol_.codeMember); code != json.end()) {
        if (!code->is_number_integer()) return bad();
        const auto message = json.find(protocol_.messageMember);
        return {std::nullopt, AccountServiceError{code->get<int>(), message != json.end() && message->is_string()
                                                                        ? message->get<std::string>()
                                                                        : std::string()}};
    }
    const auto id = json.find(protocol_.objectIdMember);
    // A status of 200 without a string id still counts as a bad reply.
    if (status < 200 || status >= 300 || id == json.end() || !id->is_string()) return bad();
    AccountUser user{id->get<std::string>(), {}};
    // Values that are not strings are left out, so Field throws for them as for missing ones.
    for (const auto& [name, value] : json.items())
        if (name != protocol_.objectIdMember && value.is_string()) user.fields.emplace(name, value.get<std::string>());
    return {std::move(user), std::nullopt};
}

}  // namespace engine
