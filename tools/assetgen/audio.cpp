/*
 * Synthesises sounds into float sample buffers and writes them as 16-bit WAV data. Notes and
 * arbitrary signals are added on top of what a buffer already holds, so layers mix by summing and
 * may exceed 1. A note runs from oscillator through an optional low-pass to its envelope. Offset
 * removal shifts the peak, so levelling to a peak belongs after it; the writer clips whatever is
 * still out of range.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace yokus::assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Bytes go out low first, as WAV requires, whatever the byte order of the machine.
void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
    out.write(b, 4);
}

// Smooths the jump of a saw or square so it does not alias (polyBLEP).
double blep(double t, double dt) {
    // Within one step after the jump the correction climbs from -1 to 0. With dt 0 neither branch
    // is taken, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Within one step before the jump it climbs from 0 to 1, so a saw meets the jump at 0 from
    // both sides.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Sound silence(double seconds) {
    Sound s;
    s.samples.assign(static_cast<size_t>(std::lround(seconds * s.rate)) * s.channels, 0.0f);
    return s;
}

void normalise(Sound& s, float peak) {
    float m = 0;
    for (float v : s.samples) m = std::max(m, std::abs(v));
    // An empty or silent buffer has no peak to scale by; dividing by it would fill the samples
    // with invalid numbers.
    if (m <= 0) return;
    for (float& v : s.samples) v *= peak / m;
}

void removeOffset(Sound& s) {
    if (s.samples.empty()) return;
    double sum = 0;
    for (float v : s.samples) sum += v;
    const float mean = static_cast<float>(sum / s.samples.size());
    for (float& v : s.samples) v -= mean;
}

void fadeEnds(Sound& s, double seconds) {
    // At most half the buffer, so the two ramps never overlap in a very short sound. The default
    // 0.004 s at 22050 Hz is 88 samples.
    const size_t n = std::min(s.samples.size() / 2, static_cast<size_t>(seconds * s.rate));
    for (size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / n;
        s.samples[i] *= k;
        s.samples[s.samples.size() - 1 - i] *= k;
    }
}

void writeWav(const std::string& path, const Sound& s) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(path + ": cannot open for writing");
    const uint32_t dataBytes = static_cast<uint32_t>(s.samples.size() * 2);
    out.write("RIFF", 4);
    // 36 counts the header after this field: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's own header.
    put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);  // size of the PCM format block
    put16(out, 1);   // PCM
    put16(out, static_cast<uint16_t>(s.channels));
    put32(out, static_cast<uint32_t>(s.rate));
    put32(out, static_cast<uint32_t>(s.rate * s.channels * 2));  // bytes per second
    put16(out, static_cast<uint16_t>(s.channels * 2));           // bytes per frame
    put16(out, 16);                                              // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (float v : s.samples) {
        // Clamping comes before the conversion so that a sample of 1.2 becomes 32767 instead of
        // wrapping to a negative value.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    if (!out) throw std::runtime_error(path + ": write failed");
}

float oscillate(Wave w, double phase, double step) {
    // Keeps the fraction of the cycle, in 0..1 even for a negative phase.
    const double t = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * t));
        case Wave::Triangle: return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
        case Wave::Saw: return static_cast<float>(2.0 * t - 1.0 - blep(t, step));
        case Wave::Square:
        case Wave::Pulse: {
            const double width = w == Wave::Square ? 0.5 : 0.25;
            double v = t < width ? 1.0 : -1.0;
            v += blep(t, step);
            // Shifts the cycle so that the falling edge at width lands on 0, where blep expects a
            // jump: for width 0.25, t = 0.25 gives 1, which wraps to 0.
            double t2 = t + (1.0 - width);
            t2 -= std::floor(t2);
            v -= blep(t2, step);
            // A narrow pulse sits mostly low; centre it so it adds no offset.
            if (w == Wave::Pulse) v = (v + 0.5) * 0.8;
            // A pulse now runs between 1.2 and -0.4, whose mean is 0.25 × 1.2 - 0.75 × 0.4 = 0.
            return static_cast<float>(v);
        }
    }
    return 0.0f;
}

float Envelope::at(float t, float held) const {
    if (t < 0) return 0;
    auto levelWhileHeld = [&](float u) {
        // The strict comparisons also skip a stage of zero length, so neither division meets a
        // zero.
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0f - (1.0f - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held) return levelWhileHeld(t);
    // Release starts from the level actually reached, so a note let go halfway through its attack
    // falls from 0.5 without a jump.
    const float from = levelWhileHeld(held);
    const float r = (t - held) / std::max(release, 1e-4f);
    return r >= 1 ? 0.0f : from * (1.0f - r) * (1.0f - r);
}

void addNote(std::vector<float>& buf, int rate, const Note& n, bool wrap) {
    if (buf.empty()) return;
    const long first = std::lround(n.start * rate);
    const long count = std::lround(n.env.length(static_cast<float>(n.held)) * rate);
    double phase = 0;
    // The low-pass pole follows brightness: 1 leaves the wave open, 0 keeps mostly the fundamental.
    const float cutoff = n.freq * (1.5f + 30.0f * n.brightness * n.brightness);
    // The cap keeps the cutoff below half the sample rate: at 22050 Hz it is about 9922 Hz.
    LowPass tone(std::min(cutoff, rate * 0.45f), rate);
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        float f = n.freq;
        // The glide moves by equal ratios: 440 to 880 passes about 622 halfway. After the held
        // time the pitch stays at freqEnd through the release.
        if (n.freqEnd > 0) f = n.freq * std::pow(n.freqEnd / n.freq, std::min(1.0f, t / static_cast<float>(n.held)));
        if (n.vibrato > 0 && t > 0.12f)
            f *= std::pow(2.0f, n.vibrato * std::sin(static_cast<float>(kTwoPi) * 5.5f * t) / 12.0f);
        const double step = f / rate;
        float v = oscillate(n.wave, phase, step);
        // Adding up steps, rather than multiplying time by frequency, keeps the wave continuous
        // while glide or vibrato changes the pitch.
        phase += step;
        if (n.brightness < 1) v = tone(v);
        v *= n.env.at(t, static_cast<float>(n.held)) * n.gain;
        long idx = first + i;
        if (wrap) idx %= static_cast<long>(buf.size());
        if (idx >= 0 && idx < static_cast<long>(buf.size())) buf[idx] += v;
    }
}

void addSignal(std::vector<float>& buf, int rate, double start, double seconds, const std::function<float(double)>& f,
               bool wrap) {
    if (buf.empty()) return;
    const long first = std::lround(start * rate);
    const long count = std::lround(seconds * rate);
    const long size = static_cast<long>(buf.size());
    for (long i = 0; i < count; ++i) {
        long idx = first + i;
        // The remainder of a negative number is negative in C++, so size is added before the
        // second one: -3 in a buffer of 100 becomes 97.
        if (wrap) idx = ((idx % size) + size) % size;
        // f is called just for samples that land in the buffer, so a function with its own state
        // does not advance for dropped ones.
        if (idx >= 0 && idx < size) buf[idx] += f(static_cast<double>(i) / rate);
    }
}

// Note 69 is 440 Hz and 12 semitones double it, so 81 gives 880.
float midiHz(float m) { return 440.0f * std::pow(2.0f, (m - 69.0f) / 12.0f); }

// Xorshift would stay at 0 forever from a zero state, which is why the constructor replaces seed 0
// with 1. The same seed repeats the same noise.
float WhiteNoise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

LowPass::LowPass(float cutoffHz, int rate) : a_(1.0f - std::exp(-6.2831853f * cutoffHz / rate)) {}

// Moves the output a fixed fraction towards the input and remembers it, so each signal needs its
// own filter, called once per sample in time order.
float LowPass::operator()(float x) {
    y_ += a_ * (x - y_);
    return y_;
}

}  // namespace yokus::assetgen
