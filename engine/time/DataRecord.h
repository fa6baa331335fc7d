#pragma once

#include <string_view>

#include "engine/data/DataCache.h"
#include "engine/time/Engine.h"

namespace engine {

// A record of the current engine's data files, read once (DataCache); throws DataError for a bad
// file.
template <class R>
const R& DataRecord(std::string_view file, std::string_view member) {
    return Engine::Current().assets().data().Get<R>(file, member);
}

}  // namespace engine
