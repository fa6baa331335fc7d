#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A text as one value of an address's query: letters, digits and "-_.~" stay, every other byte
// is %XX.
std::string PercentEncode(std::string_view text);
// The text back; nullopt for a % not followed by two hexadecimal digits.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace engine
