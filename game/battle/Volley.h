#pragma once

namespace game {

// Runs one volley or routine body; an error ends it without a word (the caller's countdown and
// schedule go on as if it had run). Returns whether it ran to the end, for callers that count
// what failed.
template <class F>
bool RunQuietly(F&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace game
