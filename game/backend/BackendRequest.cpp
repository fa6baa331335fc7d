#include "game/backend/BackendRequest.h"

#include "game/backend/BackendError.h"
#include "game/backend/Texts.h"

namespace game::backend {

BackendRequest::BackendRequest(RequestKind kind, std::string_view base, std::span<const std::string> values,
                               std::optional<std::string> sessionKey)
    : kind_(kind), address_(base), logAddress_(base), sessionKey_(std::move(sessionKey)) {
    const auto& info = Describe(kind);
    if (values.size() != info.values) throw BackendError(std::string(ValueCountError));
    for (std::size_t i = 0; i < info.pieces.size(); ++i) {
        address_ += info.pieces[i];
        logAddress_ += info.pieces[i];
        if (i < values.size()) address_ += values[i];
    }
}

}  // namespace game::backend
