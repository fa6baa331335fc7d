/*
 * Converts between bytes and Base64 text. Both directions rest on one alphabet string: the encoder
 * indexes it by 6-bit value, and the decoder uses a reverse table built from it at compile time.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace engine::crypto {
namespace {

// A character's position is its value, so the order must not change.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kInvalid = -1;

// Covers all 256 byte values, so the decoder can index it with any input byte once that is cast to
// unsigned char.
constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> table{};
    table.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Three bytes become 24 bits, read back as four 6-bit values: "Man" is 0x4D616E and gives
        // "TWFu".
        const std::uint32_t n = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One byte left over needs two characters and "==", two bytes need three and "=".
    const std::size_t rest = data.size() - i;
    if (rest == 1) {
        const std::uint32_t n = std::uint32_t{data[i]} << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // Two '=' at most count as padding; a third one stays among the data characters and is
        // rejected there.
        padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    }
    const std::size_t dataChars = text.size() - padding;

    Bytes out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const int v = kReverse[static_cast<unsigned char>(text[i])];
        if (v == kInvalid) {
            return std::nullopt;  // also catches '=' before the end
        }
        // Old bits fall off the top of `acc`, which is harmless: at most the lowest 12 are still
        // to be read.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        // For "TQ==" the values 19 and 16 make 1232 in 12 bits; shifting by 4 gives 77, 'M', and
        // leaves four zero bits.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // Leftover bits under the padding must be zero, or two texts would decode alike.
    if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) {
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::crypto
