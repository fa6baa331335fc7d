#pragma once

#include "engine/core/ErrorCounts.h"

namespace game {

// Runs one volley or routine body; an error ends it (the caller's countdown and schedule go on
// as if it had run) and is counted at `where`. Returns whether it ran to the end, for callers
// that count what failed.
template <class F>
bool RunQuietly(F&& body, engine::CodeSite where = engine::CodeSite::Here()) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        engine::Swallowed(where);
        return false;
    }
}

}  // namespace game
