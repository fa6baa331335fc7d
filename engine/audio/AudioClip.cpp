/*
 * Parses a WAV held in memory by walking its RIFF chunks, and resolves clip names found in data
 * through AudioService. The clip keeps the whole file for a backend to decode, and 16-bit PCM is
 * also unpacked into samples. Input it refuses raises DataError, whose text the codec hands to the
 * load context.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/audio/AudioService.h"

namespace engine {

namespace {
// Builds the little-endian value byte by byte, so host byte order and alignment don't matter.
// There is no bounds check: the caller must know that at + 3 is inside the buffer.
std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }
}  // namespace

AudioClip AudioClip::FromWav(std::string name, std::vector<std::uint8_t> bytes, const std::string& file) {
    // It always throws, so the checks below need no return after it.
    auto fail = [&](const std::string& why) -> void { throw DataError(file + ": " + why); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        fail("not a WAV file");
    AudioClip c;
    c.name_ = std::move(name);
    int format = 0, bits = 0, blockAlign = 0;
    bool haveFormat = false;
    size_t at = 12;
    for (;;) {
        if (at + 8 > bytes.size()) fail("no sound data");
        std::uint32_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        // The check above guarantees body <= bytes.size(), so the subtraction cannot wrap.
        if (size > bytes.size() - body) fail("a chunk runs past the end of the file");
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            if (size < 16) fail("the format chunk is too short");
            format = U16(bytes, body);
            c.channels_ = U16(bytes, body + 2);
            c.rate_ = int(U32(bytes, body + 4));
            blockAlign = U16(bytes, body + 12);
            bits = U16(bytes, body + 14);
            if (format == 0xFFFE && size >= 26) format = U16(bytes, body + 24);  // extensible: the sub-format
            // Refusing a blockAlign of 0 here also keeps the frame division below from dividing by
            // zero.
            if ((format != 1 && format != 3) || c.channels_ < 1 || c.rate_ < 1 || blockAlign < 1)
                fail("only PCM or float sound data can be read");
            haveFormat = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (!haveFormat) fail("the sound data comes before its format");
            // Integer division drops a partial last frame: 10 bytes at 4 per frame give 2 frames.
            c.frames_ = size / size_t(blockAlign);
            if (format == 1 && bits == 16) {
                c.samples_.resize(c.frames_ * size_t(c.channels_));
                for (size_t i = 0; i < c.samples_.size(); ++i) c.samples_[i] = std::int16_t(U16(bytes, body + 2 * i));
            }
            break;
        }
        // Chunks are padded to an even length: a 5-byte chunk with its body at 20 puts the next
        // header at 26.
        at = body + size + (size & 1);
    }
    c.bytes_ = std::move(bytes);
    return c;
}

void FieldCodec<AudioClipRef>::Read(const nlohmann::json& j, AudioClipRef& v, LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) detail::WrongType(ctx, "a sound name", j);
    try {
        v = AudioService::Get().LoadClip(j.get<std::string>());
    } catch (const DataError& e) {
        ctx.Fail(e.what());
    }
}

}  // namespace engine
