#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

// A sound read from a WAV file (PCM or float, any rate and channel count).
class AudioClip {
public:
    // Throws DataError naming `file` when the bytes are not a WAV it can read.
    static AudioClip FromWav(std::string name, std::vector<std::uint8_t> bytes, const std::string& file);

    const std::string& name() const { return name_; }
    int frequency() const { return rate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    float length() const { return float(double(frames_) / rate_); }
    const std::vector<std::uint8_t>& wav() const { return bytes_; }
    // Interleaved samples of a 16-bit PCM file; empty for other formats.
    std::span<const std::int16_t> samples() const { return samples_; }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::int16_t> samples_;
    int rate_ = 1;
    int channels_ = 1;
    std::size_t frames_ = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// In data a clip is named: assets/sounds/NAME.wav, or NAME.wav made by the build from
// assets/sounds/src/NAME.json.
template <>
struct FieldCodec<AudioClipRef> {
    static void Read(const nlohmann::json& j, AudioClipRef& v, LoadContext& ctx);
};

}  // namespace engine
