/*
 * Builds the complete WAV image in memory, header then samples, before touching the disk, then
 * writes it to a neighbouring temporary file that is renamed to the target once closed without
 * error.
 */
#include "tools/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace sfx {

namespace {
// Low byte first, as RIFF requires, whatever the host's byte order.
void Put16(std::vector<char>& b, std::uint16_t v) {
    b.push_back(char(v & 0xff));
    b.push_back(char(v >> 8));
}
void Put32(std::vector<char>& b, std::uint32_t v) {
    Put16(b, std::uint16_t(v & 0xffff));
    Put16(b, std::uint16_t(v >> 16));
}
void PutTag(std::vector<char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
}  // namespace

void WriteWav(const std::string& path, std::span<const float> samples, int rate) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<char> b;
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 100 samples give 200 data bytes and 236
    // here.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, std::uint32_t(rate));
    Put32(b, std::uint32_t(rate) * 2);
    Put16(b, 2);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    // Clamping first keeps the product within 16 bits: 2.0 becomes 32767 and -1.0 becomes -32767.
    for (float s : samples) Put16(b, std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));

    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(b.data(), std::streamsize(b.size()));
        out.close();
        // Tested after close(), whose final flush can fail too.
        if (!out) {
            std::remove(temp.c_str());
            throw std::runtime_error(path + ": cannot write the file");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": " + ec.message());
    }
}

}  // namespace sfx
