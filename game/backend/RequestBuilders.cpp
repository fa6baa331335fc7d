#include "game/backend/RequestBuilders.h"

#include <vector>

#include "game/backend/ValueForms.h"

namespace game::backend {

BackendRequest MakeIdentityRequest(const RequestInputs& in) {
    const std::vector<std::string> values{in.storedId, in.storedName};
    return BackendRequest(RequestKind::IdentityRequest, in.base, values);
}

BackendRequest MakeOperationRequest(RequestKind kind, const CipherConfig& config, const RequestInputs& in,
                                    std::string_view operation, std::string_view idText, std::string_view nameText) {
    const std::vector<std::string> values{SealPlainValue(config, in.session, operation),
                                          SealPlainValue(config, in.session, idText), SessionValue(config, in.session),
                                          SealPlainValue(config, in.session, nameText)};
    return BackendRequest(kind, in.base, values, in.session.SessionKey);
}

BackendRequest MakeProfileRequest(const CipherConfig& config, const RequestInputs& in) {
    return MakeSessionRequest(RequestKind::ProfileRequest, config, in, {});
}

BackendRequest MakeLoadoutDownloadRequest(const CipherConfig& config, const RequestInputs& in) {
    const std::vector<std::string> values{TripleForm(config, in.storedId), TripleForm(config, in.storedName),
                                          SessionValue(config, in.session)};
    return BackendRequest(RequestKind::LoadoutDownloadRequest, in.base, values, in.session.SessionKey);
}

BackendRequest MakeSessionRequest(RequestKind kind, const CipherConfig& config, const RequestInputs& in,
                                  std::span<const std::string> ownValues) {
    std::vector<std::string> values{SealValue(config, in.session, in.storedId),
                                    SealValue(config, in.session, in.storedName), SessionValue(config, in.session)};
    values.insert(values.end(), ownValues.begin(), ownValues.end());
    return BackendRequest(kind, in.base, values, in.session.SessionKey);
}

}  // namespace game::backend
