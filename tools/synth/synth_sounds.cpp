// Synthesises the game's sound effects and background music and writes them as
// 16-bit PCM mono WAV files under an assets folder:
//
//   synth_sounds <assets-dir>
//
// writes <assets-dir>/sounds/{Click,Dollar,Product1}.wav and <assets-dir>/music/Bgm.wav.
// The output is fully deterministic (the only noise source is a fixed-seed
// generator of our own), so regenerating gives byte-identical files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;
constexpr double kEffectPeakDb = -3.0;
// The product plop fires for every item a machine puts out, so it sits lower
// to land at the same loudness as the click instead of above it.
constexpr double kProductPeakDb = -6.0;
constexpr double kMusicPeakDb = -6.0;

using Buffer = std::vector<double>;

// xorshift32: tiny and identical on every platform, unlike the standard
// distributions whose output is implementation-defined.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // Uniform in [-1, 1).
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// Standard second-order (biquad) filter sections.
class Biquad {
  public:
    static Biquad BandPass(double rate, double freq, double q) {
        const double w = kTwoPi * freq / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        return Biquad(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w), 1.0 - alpha);
    }
    static Biquad HighPass(double rate, double freq) {
        const double w = kTwoPi * freq / rate;
        const double alpha = std::sin(w) / (2.0 * std::sqrt(0.5));
        const double c = std::cos(w);
        return Biquad((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
    }
    double Process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

int Samples(double seconds, int rate) {
    return static_cast<int>(std::lround(seconds * rate));
}

// 0 -> 1 along half a cosine; smoother than a linear ramp, so fades never click.
double RaisedCosine(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * x);
}

double MidiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Effects: strip any DC with a gentle high-pass, then fade both ends so the
// first and last samples are exactly zero.
void FinishEffect(Buffer& buf, int rate, double fadeInSec, double fadeOutSec) {
    Biquad hp = Biquad::HighPass(rate, 25.0);
    for (double& s : buf) s = hp.Process(s);
    const int n = static_cast<int>(buf.size());
    const int in = std::max(1, Samples(fadeInSec, rate));
    const int out = std::max(1, Samples(fadeOutSec, rate));
    for (int i = 0; i < n; ++i) {
        const double gIn = RaisedCosine(static_cast<double>(i) / in);
        const double gOut = RaisedCosine(static_cast<double>(n - 1 - i) / out);
        buf[i] *= gIn * gOut;
    }
}

void Normalise(Buffer& buf, double peakDb) {
    double peak = 0.0;
    for (double s : buf) peak = std::max(peak, std::abs(s));
    if (peak <= 0.0) return;
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (double& s : buf) s *= gain;
}

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& path, const Buffer& buf, int rate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buf.size() * 2);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);        // fmt chunk size
    PutLe(out, 1, 2);         // PCM
    PutLe(out, 1, 2);         // mono
    PutLe(out, rate, 4);      // sample rate
    PutLe(out, rate * 2, 4);  // byte rate
    PutLe(out, 2, 2);         // block align
    PutLe(out, 16, 2);        // bits per sample
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (double s : buf) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    out.flush();
    return static_cast<bool>(out);
}

// ---------------------------------------------------------------- effects

// A soft UI tick: a quickly falling sine blip over a small wooden body and a
// breath of filtered noise at the very start.
Buffer MakeClick() {
    const int rate = kEffectRate;
    Buffer buf(Samples(0.060, rate));
    Noise noise(0x0C11C4u);
    Biquad bp = Biquad::BandPass(rate, 3200.0, 1.2);
    double phase = 0.0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double freq = 760.0 + 640.0 * std::exp(-t / 0.006);
        phase += kTwoPi * freq / rate;
        const double attack = 1.0 - std::exp(-t / 0.0004);
        const double blip = std::sin(phase) * std::exp(-t / 0.007);
        const double body = 0.45 * std::sin(kTwoPi * 330.0 * t) * std::exp(-t / 0.012);
        const double tick = 0.35 * bp.Process(noise.Next()) * std::exp(-t / 0.0015);
        buf[i] = attack * (blip + body) + tick;
    }
    FinishEffect(buf, rate, 0.0005, 0.010);
    Normalise(buf, kEffectPeakDb);
    return buf;
}

// A struck bell: slightly inharmonic partials, each with a detuned twin so the
// ring shimmers a little, the upper ones dying away faster.
double Bell(double freq, double t) {
    struct Partial {
        double ratio, amp, decay;
    };
    static constexpr Partial kPartials[] = {
        {1.0, 1.0, 0.20}, {2.0, 0.40, 0.11}, {2.76, 0.28, 0.07}, {4.07, 0.10, 0.04}};
    if (t < 0.0) return 0.0;
    const double attack = 1.0 - std::exp(-t / 0.0008);
    double s = 0.0;
    for (const Partial& p : kPartials) {
        const double f = freq * p.ratio;
        const double env = p.amp * std::exp(-t / p.decay);
        s += env * (std::sin(kTwoPi * f * t) + 0.5 * std::sin(kTwoPi * f * 1.003 * t));
    }
    return attack * s;
}

// Cash "ka-ching": a short metallic clack, then two coin chimes rising a fourth
// (G6, then C7 with E7 above it).
Buffer MakeDollar() {
    const int rate = kEffectRate;
    Buffer buf(Samples(0.400, rate));
    Noise noise(0xD011A5u);
    Biquad bp = Biquad::BandPass(rate, 3600.0, 1.6);
    const double strike1 = 0.040, strike2 = 0.105;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double clack = 0.9 * bp.Process(noise.Next()) * std::exp(-t / 0.007) +
                             0.15 * std::sin(kTwoPi * 4300.0 * t) * std::exp(-t / 0.010);
        const double ching = 0.55 * Bell(MidiToHz(91), t - strike1) + 0.60 * Bell(MidiToHz(96), t - strike2) +
                             0.35 * Bell(MidiToHz(100), t - strike2);
        buf[i] = clack + ching;
    }
    FinishEffect(buf, rate, 0.0005, 0.060);
    Normalise(buf, kEffectPeakDb);
    return buf;
}

// A rounded "plop" like a drop into batter: a sine gliding up a few notes with
// a soft onset and quick decay. It plays all the time, so no bright partials.
Buffer MakeProduct() {
    const int rate = kEffectRate;
    Buffer buf(Samples(0.150, rate));
    double phase = 0.0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double freq = 330.0 + 290.0 * (1.0 - std::exp(-t / 0.020));
        phase += kTwoPi * freq / rate;
        const double env = (1.0 - std::exp(-t / 0.003)) * std::exp(-t / 0.028);
        buf[i] = env * (std::sin(phase) + 0.12 * std::sin(2.0 * phase));
    }
    FinishEffect(buf, rate, 0.002, 0.020);
    Normalise(buf, kProductPeakDb);
    return buf;
}

// ------------------------------------------------------------------ music

constexpr double kBpm = 96.0;
constexpr double kBeat = 60.0 / kBpm;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;

// The loop is a ring: every note is added modulo its length, so the tails of the
// last bar ring on into the first and the seam is as smooth as any other spot.
class Loop {
  public:
    Loop(int rate, int samples) : rate_(rate), buf_(samples, 0.0) {}

    // Adds voice(t) for t in [0, length) seconds starting at the given beat; the
    // last 'fadeSec' seconds are faded to zero so a cut-off tail never clicks.
    void Add(double beat, double length, double fadeSec, const std::function<double(double)>& voice) {
        const int start = Samples(beat * kBeat, rate_);
        const int count = Samples(length, rate_);
        const int fade = std::max(1, Samples(fadeSec, rate_));
        const int n = static_cast<int>(buf_.size());
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate_;
            const double g = RaisedCosine(static_cast<double>(count - 1 - i) / fade);
            buf_[(start + i) % n] += g * voice(t);
        }
    }
    Buffer& Data() { return buf_; }

  private:
    int rate_;
    Buffer buf_;
};

// Wooden mallet: the fundamental rings, the tuned overtones near 4x and 10x
// give the knock and die quickly.
double Marimba(double freq, double t) {
    const double attack = 1.0 - std::exp(-t / 0.0015);
    return attack * (std::exp(-t / 0.50) * std::sin(kTwoPi * freq * t) +
                     0.22 * std::exp(-t / 0.09) * std::sin(kTwoPi * freq * 3.93 * t) +
                     0.06 * std::exp(-t / 0.025) * std::sin(kTwoPi * freq * 9.2 * t));
}

// Round plucked bass, a little second harmonic so it reads on small speakers.
double Bass(double freq, double t) {
    const double attack = 1.0 - std::exp(-t / 0.008);
    const double env = attack * std::exp(-t / 0.9);
    return env * (std::sin(kTwoPi * freq * t) + 0.30 * std::sin(kTwoPi * 2.0 * freq * t) +
                  0.08 * std::sin(kTwoPi * 3.0 * freq * t));
}

// Warm pad: three slightly detuned copies of a soft, few-harmonic tone under a
// slow swell, held for 'hold' seconds.
double Pad(double freq, double t, double hold) {
    constexpr double kDetune[] = {1.0, 1.0016, 0.9984};
    const double env = RaisedCosine(t / 0.45) * (t < hold ? 1.0 : RaisedCosine(1.0 - (t - hold) / 0.7));
    double s = 0.0;
    for (double d : kDetune) {
        const double f = freq * d;
        s += std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2.0 * f * t) +
             0.08 * std::sin(kTwoPi * 3.0 * f * t);
    }
    return env * s / 3.0;
}

// Soft electric-piano stab for the off-beat comping.
double Keys(double freq, double t) {
    const double attack = 1.0 - std::exp(-t / 0.004);
    return attack * std::exp(-t / 0.28) *
           (std::sin(kTwoPi * freq * t) + 0.35 * std::exp(-t / 0.08) * std::sin(kTwoPi * 2.0 * freq * t));
}

struct Note {
    double beat;  // onset, in beats from the bar's start
    int midi;
    double accent;
};

Buffer MakeBgm() {
    const int rate = kMusicRate;
    const int total = Samples(kBars * kBeatsPerBar * kBeat, rate);
    Loop loop(rate, total);

    // F major: Fmaj7 Dm7 Gm7 C7 | Fmaj7 Am7 Bbmaj7 C7, back to the top.
    struct Chord {
        int root;
        int fifth;
        std::vector<int> voicing;
    };
    const std::vector<Chord> chords = {
        {41, 48, {53, 57, 60, 64}}, {38, 45, {53, 57, 60, 62}}, {43, 50, {55, 58, 62, 65}},
        {36, 43, {52, 55, 58, 60}}, {41, 48, {53, 57, 60, 64}}, {45, 52, {55, 57, 60, 64}},
        {46, 53, {57, 58, 62, 65}}, {36, 43, {52, 55, 58, 64}},
    };
    // One tune per bar: onset beat, note, accent.
    const std::vector<std::vector<Note>> melody = {
        {{0.0, 72, 1.0}, {1.0, 69, 0.75}, {1.5, 72, 0.8}, {2.0, 77, 0.95}, {3.0, 76, 0.8}},
        {{0.0, 74, 1.0}, {1.5, 72, 0.75}, {2.0, 69, 0.9}},
        {{0.0, 70, 1.0}, {1.0, 74, 0.75}, {1.5, 77, 0.8}, {2.0, 79, 0.95}, {3.0, 77, 0.8}},
        {{0.0, 76, 1.0}, {1.5, 74, 0.75}, {2.0, 72, 0.9}},
        {{0.0, 69, 0.9}, {0.5, 72, 0.75}, {1.0, 77, 0.9}, {2.0, 76, 0.8}, {2.5, 77, 0.75}, {3.0, 81, 0.95}},
        {{0.0, 79, 1.0}, {1.5, 76, 0.75}, {2.0, 72, 0.9}},
        {{0.0, 74, 1.0}, {1.0, 77, 0.8}, {2.0, 81, 0.95}, {3.0, 79, 0.8}, {3.5, 77, 0.75}},
        {{0.0, 76, 1.0}, {1.0, 74, 0.8}, {1.5, 72, 0.75}, {2.0, 70, 0.85}, {3.0, 67, 0.8}},
    };

    const double barSec = kBeatsPerBar * kBeat;
    for (int bar = 0; bar < kBars; ++bar) {
        const double at = bar * kBeatsPerBar;
        const Chord& chord = chords[bar];

        for (int midi : chord.voicing) {
            const double f = MidiToHz(midi);
            loop.Add(at, barSec + 0.8, 0.1, [f, barSec](double t) { return 0.085 * Pad(f, t, barSec); });
        }
        // Off-beat stabs on 2 and 4, an octave-lifted top of the chord.
        for (double beat : {1.0, 3.0}) {
            for (std::size_t v = 1; v < chord.voicing.size(); ++v) {
                const double f = MidiToHz(chord.voicing[v] + 12);
                loop.Add(at + beat, 1.2, 0.15, [f](double t) { return 0.045 * Keys(f, t); });
            }
        }
        // Bass: root on 1, fifth on 3, a soft pickup root on the "and" of 4.
        const struct {
            double beat;
            int midi;
            double len;
            double amp;
        } bassNotes[] = {
            {0.0, chord.root, 2.0, 0.34}, {2.0, chord.fifth, 1.5, 0.28}, {3.5, chord.root + 12, 0.5, 0.16}};
        for (const auto& b : bassNotes) {
            const double f = MidiToHz(b.midi);
            const double amp = b.amp;
            loop.Add(at + b.beat, b.len * kBeat, 0.06, [f, amp](double t) { return amp * Bass(f, t); });
        }
        for (const Note& n : melody[bar]) {
            const double f = MidiToHz(n.midi);
            const double amp = 0.30 * n.accent;
            loop.Add(at + n.beat, 2.6, 0.3, [f, amp](double t) { return amp * Marimba(f, t); });
        }
    }

    // Taking out the mean keeps the ring periodic, unlike a filter would.
    Buffer& buf = loop.Data();
    double mean = 0.0;
    for (double s : buf) mean += s;
    mean /= static_cast<double>(buf.size());
    for (double& s : buf) s -= mean;
    Normalise(buf, kMusicPeakDb);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets-dir>\n", argc > 0 ? argv[0] : "synth_sounds");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    struct Output {
        std::filesystem::path path;
        Buffer samples;
        int rate;
    };
    const Output outputs[] = {
        {root / "sounds" / "Click.wav", MakeClick(), kEffectRate},
        {root / "sounds" / "Dollar.wav", MakeDollar(), kEffectRate},
        {root / "sounds" / "Product1.wav", MakeProduct(), kEffectRate},
        {root / "music" / "Bgm.wav", MakeBgm(), kMusicRate},
    };
    for (const Output& o : outputs) {
        std::error_code ec;
        std::filesystem::create_directories(o.path.parent_path(), ec);
        if (ec) {
            std::fprintf(stderr, "synth_sounds: cannot create %s: %s\n", o.path.parent_path().c_str(),
                         ec.message().c_str());
            return 1;
        }
        if (!WriteWav(o.path, o.samples, o.rate)) {
            std::fprintf(stderr, "synth_sounds: cannot write %s\n", o.path.c_str());
            return 1;
        }
        std::printf("%s: %.3f s at %d Hz\n", o.path.c_str(), static_cast<double>(o.samples.size()) / o.rate,
                    o.rate);
    }
    return 0;
}
