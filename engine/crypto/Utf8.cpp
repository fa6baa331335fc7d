#include "engine/crypto/Utf8.h"

#include <string_view>

namespace engine::crypto {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

// Length of the sequence a lead byte announces, 0 for a byte that never leads.
std::size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The second byte's range depends on the lead: it rules out overlongs, surrogates and
// code points above U+10FFFF.
bool SecondByteOk(std::uint8_t lead, std::uint8_t second) {
    switch (lead) {
        case 0xE0: return second >= 0xA0 && second <= 0xBF;
        case 0xED: return second >= 0x80 && second <= 0x9F;
        case 0xF0: return second >= 0x90 && second <= 0xBF;
        case 0xF4: return second >= 0x80 && second <= 0x8F;
        default: return IsContinuation(second);
    }
}

}  // namespace

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        const std::size_t length = SequenceLength(lead);
        if (length == 1) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Take bytes while they can still continue a valid sequence.
        std::size_t taken = 1;
        while (taken < length && i + taken < bytes.size()) {
            const std::uint8_t b = bytes[i + taken];
            const bool fits = taken == 1 ? SecondByteOk(lead, b) : IsContinuation(b);
            if (!fits) break;
            ++taken;
        }
        if (taken == length) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
        } else {
            out += kReplacement;
        }
        i += taken;
    }
    return out;
}

}  // namespace engine::crypto
