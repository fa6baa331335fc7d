#pragma once

#include <cstddef>
#include <string_view>

namespace server {

// UTF-8 of `least` to `most` characters, none a control character: text a request may have the
// database keep as it stands (PostgreSQL takes no zero byte and no broken UTF-8).
inline bool IsKeptText(std::string_view text, std::size_t most, std::size_t least = 1) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size() || c < 0x20 || c == 0x7f) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += length;
        ++characters;
    }
    return characters >= least && characters <= most;
}

}  // namespace server
