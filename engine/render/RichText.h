#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
    Color color;
    bool bold = false;
    int size = 24;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

// Splits text into runs of one style. Understands <color=#rrggbb> (or #rrggbbaa), <b> and
// <size=N> with their closing tags, nested; anything else, or a closing tag that does not
// match the open one, stays text as written. A tag left open lasts to the end.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

}  // namespace engine
