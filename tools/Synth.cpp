#include "tools/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sfx {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Small deterministic noise source: the same description gives the same file everywhere.
class Noise {
public:
    explicit Noise(unsigned seed) : s_(seed ? seed : 1) {}
    double Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return double(s_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t s_;
};

double Envelope(const Voice& v, double t, double hold) {
    auto level = [&](double x) {
        if (x < v.attack) return x / v.attack;
        x -= v.attack;
        if (x < v.decay) return 1.0 - (1.0 - v.sustain) * x / v.decay;
        return v.sustain;
    };
    if (t < hold) return level(t);
    if (v.release <= 0) return 0.0;
    double r = (t - hold) / v.release;
    return r >= 1 ? 0.0 : level(hold) * (1 - r);
}

double Frequency(const Voice& v, const Note& n, double t) {
    if (v.sweep <= 0 || n.hold <= 0 || v.freq <= 0) return n.freq;
    double target = n.freq * v.sweep / v.freq;  // a note sweeps by the voice's ratio
    double f = std::min(t / n.hold, 1.0);
    return v.sweepExp ? n.freq * std::pow(target / n.freq, f) : n.freq + (target - n.freq) * f;
}

}  // namespace

std::vector<float> Render(const SoundDescription& d) {
    const size_t total = size_t(std::llround(d.length * d.rate));
    std::vector<double> mix(total, 0.0);
    const double dt = 1.0 / d.rate;
    for (const Voice& v : d.voices) {
        Noise noise(v.seed);
        const double alpha = v.lowpass > 0 ? 1 - std::exp(-kTwoPi * v.lowpass / d.rate) : 1;
        for (const Note& n : v.notes) {
            size_t first = size_t(std::llround(n.start * d.rate));
            size_t count = size_t(std::ceil((n.hold + v.release) * d.rate));
            double phase = 0, held = noise.Next(), filtered = 0;
            for (size_t i = 0; i < count; ++i) {
                size_t at = first + i;
                if (at >= total) {
                    if (!d.loop) break;
                    at %= total;  // the tail of a loop sounds over its start
                }
                double t = double(i) * dt;
                double f = Frequency(v, n, t);
                double p = phase - std::floor(phase);
                double s = 0;
                switch (v.wave) {
                    case Wave::Sine: s = std::sin(kTwoPi * p); break;
                    case Wave::Square: s = p < v.duty ? 1 : -1; break;
                    case Wave::Triangle: s = 4 * std::fabs(p - 0.5) - 1; break;
                    case Wave::Saw: s = 2 * p - 1; break;
                    case Wave::Noise:
                        // Pitched noise holds each value for one period; white noise when freq is 0.
                        if (f <= 0 || phase + f * dt >= std::floor(phase) + 1) held = noise.Next();
                        s = held;
                        break;
                }
                phase += f * dt;
                filtered += alpha * (s - filtered);
                mix[at] += filtered * Envelope(v, t, n.hold) * v.gain;
            }
        }
    }
    std::vector<float> out(total);
    for (size_t i = 0; i < total; ++i) out[i] = float(std::clamp(mix[i] * d.gain, -1.0, 1.0));
    return out;
}

}  // namespace sfx
