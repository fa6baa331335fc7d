/*
 * Turns tagged text into styled runs in one pass from left to right. Plain characters gather in
 * pending, and a recognised tag flushes them under the current style before changing it. A stack
 * of earlier styles lets a closing tag go back to what was in force before its opening tag.
 */
#include "engine/render/RichText.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

enum class Tag { Color, Bold, Size };

std::optional<Color> ParseHex(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    // Alpha stays 1 for the short form: "#ff8000" gives 1, 128/255, 0, 1.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        unsigned v = 0;
        auto [p, ec] = std::from_chars(s.data() + 1 + i, s.data() + 3 + i, v, 16);
        // The end pointer check refuses a pair with only one hex digit, such as "1g".
        if (ec != std::errc() || p != s.data() + 3 + i) return std::nullopt;
        parts[i / 2] = float(v) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    std::vector<std::pair<Tag, TextStyle>> stack;  // the style before each open tag
    TextStyle style = base;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        // Joins text of equal style across tags that changed nothing: "a<b></b>c" gives the single
        // run "ac".
        if (!runs.empty() && runs.back().style == style) runs.back().text += pending;
        else runs.push_back({pending, style});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        // The tag runs to the first '>', so a stray '<' takes in a later tag: in "1 < 2 <b>x"
        // everything up to that '>' stays text.
        std::size_t close = text.find('>', i);
        if (close == std::string_view::npos) {
            pending += text.substr(i);
            break;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        TextStyle next = style;
        std::optional<Tag> opens;
        if (tag == "b") {
            next.bold = true;
            opens = Tag::Bold;
        } else if (tag.starts_with("color=")) {
            if (auto c = ParseHex(tag.substr(6))) {
                next.color = *c;
                opens = Tag::Color;
            }
        } else if (tag.starts_with("size=")) {
            std::string_view n = tag.substr(5);
            int v = 0;
            auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
            if (ec == std::errc() && p == n.data() + n.size() && v > 0 && v <= 1000) {
                next.size = v;
                opens = Tag::Size;
            }
        } else if (tag == "/b" || tag == "/color" || tag == "/size") {
            Tag want = tag == "/b" ? Tag::Bold : tag == "/color" ? Tag::Color : Tag::Size;
            // Only the innermost open tag can be closed; in "<b><size=30>x</b>" the "</b>" stays
            // text.
            if (!stack.empty() && stack.back().first == want) {
                flush();
                style = stack.back().second;
                stack.pop_back();
                handled = true;
            }
        }
        if (opens) {
            flush();
            stack.emplace_back(*opens, style);
            style = next;
            handled = true;
        }
        if (!handled) pending += text.substr(i, close - i + 1);
        i = close + 1;
    }
    flush();
    return runs;
}

}  // namespace engine
