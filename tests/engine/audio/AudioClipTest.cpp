/*
 * Checks sound data at two levels: the game's own clips loaded through the audio service, and
 * small WAV files built in memory and given straight to the parser. The first part measures length
 * and loudness of the samples. The second goes through sample formats, chunk order and damaged
 * files, where the error has to name the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/AudioService.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

struct Clips : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
};

struct Made {
    const char* name;
    double seconds;
};

// The build renders every assets/sounds/src description; each has its length and is audible.
TEST_F(Clips, GeneratedSoundsHaveTheirLengthAndAreNotSilent) {
    // The two music lengths are left as quotients because 16 x 60 / 140 is about 6.857 s and has
    // no short decimal form; the other comes to 6 s.
    const Made made[] = {{"shot", 0.07},           {"hit", 0.12},     {"explosion", 0.65}, {"pickup", 0.2675},
                         {"crystal", 0.1825},      {"warning", 1.85}, {"button", 0.04},    {"battle", 16 * 60.0 / 140},
                         {"boss", 16 * 60.0 / 160}};
    for (const Made& m : made) {
        SCOPED_TRACE(m.name);
        AudioClipRef c = AudioService::Get().LoadClip(m.name);
        // The length may be off by one sample frame at most, since a clip holds a whole number of
        // them.
        EXPECT_NEAR(c->length(), m.seconds, 1.0 / c->frequency());
        // An empty clip has to stop the test here, as the mean below divides by the number of
        // samples.
        ASSERT_FALSE(c->samples().empty());
        double sum = 0;
        int peak = 0;
        for (std::int16_t s : c->samples()) {
            // Squares are summed as double: a single one can reach about 2^30, so an int would
            // overflow after a few loud samples.
            sum += double(s) * s;
            peak = std::max(peak, std::abs(int(s)));
        }
        // The peak must exceed 6553, a fifth of full scale, and the root mean square about 1092, a
        // thirtieth. The second limit catches a clip that is one click followed by silence.
        EXPECT_GT(peak, 32767 / 5);
        EXPECT_GT(std::sqrt(sum / double(c->samples().size())), 32767 / 30.0);
        EXPECT_LT(peak, 32767);  // and not clipped
    }
    EXPECT_EQ(AudioService::Get().LoadClip("shot"), AudioService::Get().LoadClip("shot"));  // read once
}

// Builds a WAV file byte by byte. The size written in the data chunk and the number of bytes that
// follow are separate, so a test can promise 1000 bytes and deliver 10; dataFirst puts the data
// ahead of the format chunk.
std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                              std::uint32_t dataBytes, std::uint32_t actualBytes, bool dataFirst = false) {
    std::vector<std::uint8_t> b;
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    // WAV numbers are little-endian, lowest byte first.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(std::uint8_t(v));
        b.push_back(std::uint8_t(v >> 8));
    };
    auto data = [&] {
        tag("data");
        u32(dataBytes);
        // The bytes count 0, 1, 2 and so on, wrapping after 255. Read as 16 bits, the first sample
        // is bytes 0 and 1, or 0x0100.
        for (std::uint32_t i = 0; i < actualBytes; ++i) b.push_back(std::uint8_t(i));
    };
    tag("RIFF");
    u32(0);
    tag("WAVE");
    tag("LIST");  // a chunk to skip, odd-sized and padded
    u32(3);
    // Three bytes of content and one of padding: a reader that moved on by the stated 3 would look
    // for the next chunk one byte too early.
    b.insert(b.end(), {1, 2, 3, 0});
    if (dataFirst) data();
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(std::uint16_t(channels * bits / 8));
    u16(bits);
    if (!dataFirst) data();
    return b;
}

TEST(ClipData, ReadsPcmAndFloat) {
    // Two channels of 16 bits make 4 bytes a frame, so 32000 bytes are 8000 frames, or 1 s at 8000
    // Hz.
    AudioClip stereo = AudioClip::FromWav("s", Wav(1, 2, 8000, 16, 8000 * 4, 8000 * 4), "s.wav");
    EXPECT_EQ(stereo.channels(), 2);
    EXPECT_EQ(stereo.frames(), 8000u);
    EXPECT_FLOAT_EQ(stereo.length(), 1.0f);
    EXPECT_EQ(stereo.samples().size(), 16000u);
    EXPECT_EQ(stereo.samples()[0], 0x0100);
    // Format 3 is floating point. 2000 bytes at 4 a frame are 500 frames, or 0.5 s at 1000 Hz;
    // samples() holds 16-bit data only and stays empty.
    AudioClip f = AudioClip::FromWav("f", Wav(3, 1, 1000, 32, 2000, 2000), "f.wav");
    EXPECT_FLOAT_EQ(f.length(), 0.5f);
    EXPECT_TRUE(f.samples().empty());
}

TEST(ClipData, BadFilesNameTheFile) {
    struct Bad {
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    std::vector<std::uint8_t> noData = Wav(1, 1, 8000, 16, 0, 0);
    // With no sound bytes the data chunk is just its tag and size, the last 8 bytes of the file.
    noData.erase(noData.end() - 8, noData.end());  // no data chunk at all
    const Bad cases[] = {
        {text, "x.wav: not a WAV file"},
        {Wav(1, 1, 8000, 16, 1000, 10), "x.wav: a chunk runs past the end of the file"},
        {Wav(2, 1, 8000, 16, 10, 10), "x.wav: only PCM or float sound data can be read"},
        {Wav(1, 0, 8000, 16, 10, 10), "x.wav: only PCM or float"},
        {Wav(1, 1, 8000, 16, 10, 10, true), "x.wav: the sound data comes before its format"},
        {noData, "x.wav: no sound data"},
    };
    for (const Bad& c : cases) {
        try {
            AudioClip::FromWav("x", c.bytes, "x.wav");
            ADD_FAILURE() << c.message;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
