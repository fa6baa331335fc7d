#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace sfx {

// A description that cannot be used: the message names the file and the JSON path.
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One sounding of a voice: seconds from the start, held for `hold`, then released.
struct Note {
    double start = 0;
    double hold = 0;
    double freq = 0;
};

struct Voice {
    Wave wave = Wave::Sine;
    double duty = 0.5;     // square: the high part of a period
    double freq = 440;     // Hz of a single sound and of "x" steps; noise: 0 is white
    double sweep = 0;      // Hz reached at the end of the hold (scaled per note); 0: none
    bool sweepExp = true;  // exponential or linear sweep
    double attack = 0.005, decay = 0.05, sustain = 0.8, release = 0.05;
    double gain = 0.5;
    double lowpass = 0;  // Hz of a one-pole low-pass; 0: none
    unsigned seed = 1;   // noise
    std::vector<Note> notes;
};

// A sound effect or music loop described in JSON (assets/sounds/src/NAME.json):
//   {"rate": 44100, "gain": 0.8, "tempo": 120, "length": s, "loop": false,
//    "voices": [{"wave": "square", "duty": 0.25, "freq": 880, "sweep": 220, "sweepCurve": "exp",
//                "attack": 0.005, "decay": 0.05, "sustain": 0.5, "release": 0.1, "gain": 0.5,
//                "lowpass": 3000, "seed": 1,
//                "start": 0, "duration": 0.1,                  // one sound, or
//                "notes": "C4 E4 . - G4 | x", "step": 0.5}]}  // steps of `step` beats
// In "notes", a note name (C4, F#3, Bb5) sounds, "." holds the previous one a step longer, "-"
// rests, "x" sounds at the voice's own freq, "|" is only for the reader. The length defaults to
// the end of the last release; with "loop" it defaults to the end of the longest sequence, and
// whatever sounds past the end is folded onto the start so the loop is seamless.
struct SoundDescription {
    int rate = 44100;
    double gain = 0.8;
    double tempo = 120;
    double length = 0;  // seconds, after Parse always > 0
    bool loop = false;
    std::vector<Voice> voices;

    static SoundDescription Parse(const nlohmann::json& j, const std::string& file);  // throws DescriptionError
    static SoundDescription Load(const std::string& path);                            // throws DescriptionError
};

// MIDI-style note name to Hz (A4 = 440); throws std::invalid_argument.
double NoteFrequency(const std::string& name);

}  // namespace sfx
