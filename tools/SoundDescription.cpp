#include "tools/SoundDescription.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace sfx {

namespace {

class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& message) const {
        std::string where = file_ + ": /";
        for (size_t i = 0; i < path_.size(); ++i) where += (i ? "/" : "") + path_[i];
        throw DescriptionError(where + ": " + message);
    }
    void Push(std::string part) { path_.push_back(std::move(part)); }
    void Pop() { path_.pop_back(); }

    void OnlyKeys(const nlohmann::json& j, std::initializer_list<const char*> keys) {
        if (!j.is_object()) Fail("expected an object");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
                Push(it.key());
                Fail("unknown field");
            }
    }
    double Number(const nlohmann::json& j, const char* key, double fallback, double lo, double hi) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        Push(key);
        if (!it->is_number()) Fail("expected a number");
        double v = it->get<double>();
        if (!(v >= lo && v <= hi)) {
            std::ostringstream m;
            m << "expected a number from " << lo << " to " << hi;
            Fail(m.str());
        }
        Pop();
        return v;
    }
    std::string Text(const nlohmann::json& j, const char* key, std::string fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        Push(key);
        if (!it->is_string()) Fail("expected a string");
        Pop();
        return it->get<std::string>();
    }
    bool Flag(const nlohmann::json& j, const char* key, bool fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        Push(key);
        if (!it->is_boolean()) Fail("expected true or false");
        Pop();
        return it->get<bool>();
    }

private:
    std::string file_;
    std::vector<std::string> path_;
};

Wave ReadWave(Reader& r, const std::string& w) {
    if (w == "sine") return Wave::Sine;
    if (w == "square") return Wave::Square;
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    if (w == "noise") return Wave::Noise;
    r.Push("wave");
    r.Fail("unknown wave '" + w + "' (sine, square, triangle, saw, noise)");
}

// Returns the sequence's end in seconds.
double ReadNotes(Reader& r, Voice& v, const std::string& text, double stepSeconds) {
    std::istringstream in(text);
    std::string token;
    double at = 0;
    int index = 0;
    bool holding = false;
    while (in >> token) {
        ++index;
        if (token == "|") continue;
        if (token == ".") {
            if (holding) v.notes.back().hold += stepSeconds;
        } else if (token == "-") {
            holding = false;
        } else {
            double f = v.freq;
            if (token != "x") {
                try {
                    f = NoteFrequency(token);
                } catch (const std::invalid_argument&) {
                    r.Push("notes");
                    r.Fail("step " + std::to_string(index) + " '" + token + "' is not a note, '.', '-', 'x' or '|'");
                }
            }
            v.notes.push_back({at, stepSeconds, f});
            holding = true;
        }
        at += stepSeconds;
    }
    return at;
}

}  // namespace

double NoteFrequency(const std::string& name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument(name);
    int semitone = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') ++semitone, ++i;
    else if (name[i] == 'b') --semitone, ++i;
    if (i >= name.size() || name.size() - i > 1 || name[i] < '0' || name[i] > '8') throw std::invalid_argument(name);
    int midi = (name[i] - '0' + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SoundDescription SoundDescription::Parse(const nlohmann::json& j, const std::string& file) {
    Reader r(file);
    r.OnlyKeys(j, {"rate", "gain", "tempo", "length", "loop", "voices"});
    SoundDescription d;
    d.rate = int(r.Number(j, "rate", 44100, 8000, 96000));
    d.gain = r.Number(j, "gain", 0.8, 0, 4);
    d.tempo = r.Number(j, "tempo", 120, 1, 1000);
    d.loop = r.Flag(j, "loop", false);
    double beat = 60.0 / d.tempo;

    auto voices = j.find("voices");
    r.Push("voices");
    if (voices == j.end() || !voices->is_array() || voices->empty()) r.Fail("expected a list of at least one voice");
    double soundEnd = 0, sequenceEnd = 0;
    for (size_t i = 0; i < voices->size(); ++i) {
        r.Push(std::to_string(i));
        const auto& vj = (*voices)[i];
        r.OnlyKeys(vj, {"wave", "duty", "freq", "sweep", "sweepCurve", "attack", "decay", "sustain", "release", "gain",
                        "lowpass", "seed", "start", "duration", "notes", "step"});
        Voice v;
        v.wave = ReadWave(r, r.Text(vj, "wave", "sine"));
        v.duty = r.Number(vj, "duty", 0.5, 0.01, 0.99);
        v.freq = r.Number(vj, "freq", v.wave == Wave::Noise ? 0 : 440, 0, 20000);
        v.sweep = r.Number(vj, "sweep", 0, 0, 20000);
        std::string curve = r.Text(vj, "sweepCurve", "exp");
        if (curve != "exp" && curve != "linear") {
            r.Push("sweepCurve");
            r.Fail("expected \"exp\" or \"linear\"");
        }
        v.sweepExp = curve == "exp";
        v.attack = r.Number(vj, "attack", 0.005, 0, 10);
        v.decay = r.Number(vj, "decay", 0.05, 0, 10);
        v.sustain = r.Number(vj, "sustain", 0.8, 0, 1);
        v.release = r.Number(vj, "release", 0.05, 0, 10);
        v.gain = r.Number(vj, "gain", 0.5, 0, 4);
        v.lowpass = r.Number(vj, "lowpass", 0, 0, 20000);
        v.seed = unsigned(r.Number(vj, "seed", double(i + 1), 1, 4294967295.0));
        if (vj.contains("notes")) {
            if (vj.contains("start") || vj.contains("duration"))
                r.Fail("a voice has either \"notes\" or \"start\"/\"duration\"");
            double step = r.Number(vj, "step", 0.5, 1.0 / 64, 64) * beat;
            sequenceEnd = std::max(sequenceEnd, ReadNotes(r, v, r.Text(vj, "notes", ""), step));
        } else {
            Note n;
            n.start = r.Number(vj, "start", 0, 0, 600);
            n.hold = r.Number(vj, "duration", 0.1, 0, 600);
            n.freq = v.freq;
            v.notes.push_back(n);
        }
        for (const Note& n : v.notes) soundEnd = std::max(soundEnd, n.start + n.hold + v.release);
        d.voices.push_back(std::move(v));
        r.Pop();
    }
    r.Pop();
    d.length = r.Number(j, "length", d.loop && sequenceEnd > 0 ? sequenceEnd : soundEnd, 0, 600);
    if (!(d.length * d.rate >= 1)) r.Fail("the sound has no length");
    return d;
}

SoundDescription SoundDescription::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DescriptionError(path + ": cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        throw DescriptionError(path + ": " + e.what());
    }
    return Parse(j, path);
}

}  // namespace sfx
