#include "engine/core/LoadContext.h"

namespace engine {

std::string LoadContext::Where() const {
    std::string w = file;
    w += ": /";
    for (size_t i = 0; i < path_.size(); ++i) {
        if (i) w += '/';
        w += path_[i];
    }
    return w;
}

void LoadContext::Fail(std::string_view message) const { throw DataError(Where() + ": " + std::string(message)); }

}  // namespace engine
