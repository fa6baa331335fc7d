#include "game/backend/RequestBuilders.h"

#include <vector>

#include "game/backend/ValueForms.h"

namespace game::backend {

BackendRequest MakeIdentityRequest(const RequestInputs& in) {
    std::vector<std::string> values(identity_value::Count);
    values[identity_value::Id] = in.storedId;
    values[identity_value::Name] = in.storedName;
    return BackendRequest(RequestKind::IdentityRequest, in.base, values);
}

BackendRequest MakeOperationRequest(RequestKind kind, const CipherConfig& config, const RequestInputs& in,
                                    std::string_view operation, std::string_view idText, std::string_view nameText) {
    namespace v = operation_value;
    std::vector<std::string> values(v::Count);
    values[v::Operation] = SealPlainValue(config, in.session, operation);
    values[v::Id] = SealPlainValue(config, in.session, idText);
    values[v::Session] = SessionValue(config, in.session);
    values[v::Name] = SealPlainValue(config, in.session, nameText);
    return BackendRequest(kind, in.base, values, in.session.SessionKey);
}

BackendRequest MakeProfileRequest(const CipherConfig& config, const RequestInputs& in) {
    return MakeSessionRequest(RequestKind::ProfileRequest, config, in, {});
}

BackendRequest MakeLoadoutDownloadRequest(const CipherConfig& config, const RequestInputs& in) {
    namespace v = session_value;
    std::vector<std::string> values(v::Count);
    values[v::Id] = TripleForm(config, in.storedId);
    values[v::Name] = TripleForm(config, in.storedName);
    values[v::Session] = SessionValue(config, in.session);
    return BackendRequest(RequestKind::LoadoutDownloadRequest, in.base, values, in.session.SessionKey);
}

BackendRequest MakeSessionRequest(RequestKind kind, const CipherConfig& config, const RequestInputs& in,
                                  std::span<const std::string> ownValues) {
    namespace v = session_value;
    std::vector<std::string> values(v::Count);
    values[v::Id] = SealValue(config, in.session, in.storedId);
    values[v::Name] = SealValue(config, in.session, in.storedName);
    values[v::Session] = SessionValue(config, in.session);
    values.insert(values.end(), ownValues.begin(), ownValues.end());
    return BackendRequest(kind, in.base, values, in.session.SessionKey);
}

}  // namespace game::backend
