#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/TempDir.h"
#include "tools/SoundDescription.h"
#include "tools/Synth.h"
#include "tools/Wav.h"

using namespace sfx;

namespace {

SoundDescription Parse(const char* text) { return SoundDescription::Parse(nlohmann::json::parse(text), "d.json"); }

float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(Sfx, SineHasItsLengthPitchAndLevel) {
    auto d = Parse(R"({"rate": 8000, "gain": 1, "voices": [{"wave": "sine", "freq": 440, "duration": 0.5,
                       "attack": 0, "decay": 0, "sustain": 1, "release": 0, "gain": 0.5}]})");
    EXPECT_DOUBLE_EQ(d.length, 0.5);
    auto s = Render(d);
    ASSERT_EQ(s.size(), 4000u);
    EXPECT_NEAR(Peak(s), 0.5f, 0.01f);
    int rising = 0;
    for (size_t i = 1; i < s.size(); ++i) rising += s[i - 1] < 0 && s[i] >= 0;
    EXPECT_NEAR(rising, 220, 1);  // 440 Hz for half a second
}

TEST(Sfx, DefaultLengthsCoverReleaseOrTheLoop) {
    EXPECT_DOUBLE_EQ(Parse(R"({"voices": [{"start": 0.1, "duration": 0.2, "release": 0.05}]})").length, 0.35);
    // 120 beats a minute, eight half-beat steps: 2 s, whatever the release.
    EXPECT_DOUBLE_EQ(Parse(R"({"loop": true, "voices": [{"notes": "C4 . - - E4 - G4 .", "release": 1}]})").length, 2.0);
    EXPECT_DOUBLE_EQ(Parse(R"({"length": 3, "voices": [{"duration": 0.1}]})").length, 3.0);
}

TEST(Sfx, NotesHoldRestAndLoopTailsWrapToTheStart) {
    auto d = Parse(R"({"rate": 8000, "tempo": 60, "loop": true, "voices": [{"wave": "square",
                       "notes": "- - - A4", "step": 0.25, "attack": 0, "decay": 0, "sustain": 1, "release": 0.5}]})");
    ASSERT_EQ(d.voices[0].notes.size(), 1u);
    EXPECT_DOUBLE_EQ(d.voices[0].notes[0].start, 0.75);
    EXPECT_DOUBLE_EQ(d.voices[0].notes[0].hold, 0.25);
    auto s = Render(d);
    ASSERT_EQ(s.size(), 8000u);
    EXPECT_GT(Peak(s, 0, 400), 0.1f);   // the release sounds over the first rests
    EXPECT_EQ(Peak(s, 4400, 6000), 0);  // and is over before the note comes round again
    auto held = Parse(R"({"voices": [{"notes": "C4 . . E4 - x", "freq": 100}]})");
    ASSERT_EQ(held.voices[0].notes.size(), 3u);
    EXPECT_DOUBLE_EQ(held.voices[0].notes[0].hold, 0.75);
    EXPECT_DOUBLE_EQ(held.voices[0].notes[2].freq, 100);
}

TEST(Sfx, NoteNames) {
    EXPECT_DOUBLE_EQ(NoteFrequency("A4"), 440);
    EXPECT_NEAR(NoteFrequency("C4"), 261.626, 1e-3);
    EXPECT_NEAR(NoteFrequency("Bb1"), 58.270, 1e-3);
    EXPECT_NEAR(NoteFrequency("C#5"), 554.365, 1e-3);
    for (const char* bad : {"H4", "C", "C44", "c4", "C#", "C9"})
        EXPECT_THROW(NoteFrequency(bad), std::invalid_argument) << bad;
}

TEST(Sfx, SameDescriptionSameSamples) {
    const char* text = R"({"voices": [{"wave": "noise", "freq": 900, "sweep": 60, "lowpass": 2000, "duration": 0.2}]})";
    auto a = Render(Parse(text));
    EXPECT_EQ(a, Render(Parse(text)));
    EXPECT_GT(Peak(a), 0.1f);
}

struct Bad {
    const char* json;
    const char* message;
};

TEST(Sfx, BadDescriptionsNameThePath) {
    const Bad cases[] = {
        {R"({"voices": []})", "d.json: /voices: expected a list of at least one voice"},
        {R"({"voice": []})", "d.json: /voice: unknown field"},
        {R"({"voices": [{"wave": "pulse"}]})", "/voices/0/wave: unknown wave 'pulse'"},
        {R"({"voices": [{"notes": "C4 H4"}]})", "/voices/0/notes: step 2 'H4' is not a note"},
        {R"({"voices": [{"notes": "C4", "duration": 1}]})", "/voices/0: a voice has either"},
        {R"({"rate": 100, "voices": [{}]})", "/rate: expected a number from 8000 to 96000"},
        {R"({"voices": [{"sustain": "high"}]})", "/voices/0/sustain: expected a number"},
        {R"({"voices": [{"duration": 0, "release": 0}]})", "d.json: /: the sound has no length"},
    };
    for (const Bad& c : cases) {
        try {
            Parse(c.json);
            ADD_FAILURE() << c.json;
        } catch (const DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Sfx, ToolWritesWavesAndNothingOnError) {
    tests::TempDir dir{"sfx"};
    std::ofstream(dir / "ping.json") << R"(// a comment
        {"voices": [{"freq": 880, "duration": 0.1, "release": 0}]})";
    std::ofstream(dir / "bad.json") << R"({"voices": [{"wave": "nope"}]})";
    std::string tool = LANEWING_SFX;
    std::string out = (dir / "out").string();
    EXPECT_EQ(std::system((tool + " -o " + out + " " + (dir / "ping.json").string()).c_str()), 0);
    ASSERT_TRUE(std::filesystem::exists(dir / "out/ping.wav"));
    EXPECT_EQ(std::filesystem::file_size(dir / "out/ping.wav"), 44u + 2u * 4410u);
    EXPECT_NE(std::system((tool + " -o " + out + " " + (dir / "bad.json").string() + " 2>/dev/null").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "out/bad.wav"));
    EXPECT_NE(std::system((tool + " 2>/dev/null").c_str()), 0);
    for (const auto& e : std::filesystem::directory_iterator(dir / "out")) EXPECT_NE(e.path().extension(), ".part");
}

}  // namespace
