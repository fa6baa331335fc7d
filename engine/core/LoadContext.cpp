/*
 * Builds the place text for load errors, such as "a.json: /objects/0", and throws it with the
 * message.
 */
#include "engine/core/LoadContext.h"

namespace engine {

std::string LoadContext::Where() const {
    std::string w;
    w.reserve(file.size() + 3 + path_.size());
    w += file;
    w += ": /";
    w += path_;
    return w;
}

void LoadContext::Fail(std::string_view message) const { throw DataError(Where() + ": " + std::string(message)); }

}  // namespace engine
