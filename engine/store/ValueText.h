/*
 * Turns numbers into text and back with to_chars and from_chars, which ignore the locale, so
 * stored text reads the same under any regional setting.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Stored text forms of numbers: shortest round-trip decimal.
template <class T>
std::string NumberText(T value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string();
}

template <class T>
std::optional<T> ParseNumberText(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    T value{};
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be one number in range: as int, "42" gives 42, while "42 ", "+42" and
    // "4.2" give nullopt.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace engine
