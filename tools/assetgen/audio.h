// Sample buffers, the WAV writer and the few synthesis pieces that every sound uses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace yokus::assetgen {

constexpr int kSampleRate = 22050;

// Mono samples in -1..1.
struct Sound {
    int rate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;
};

Sound silence(double seconds);
// Scales so the loudest sample reaches `peak`.
void normalise(Sound& s, float peak = 0.9f);
// Subtracts the mean, so a loop carries no constant offset.
void removeOffset(Sound& s);
// Short fades at both ends so a one-shot sound starts and stops without a click.
void fadeEnds(Sound& s, double seconds = 0.004);
// 16-bit PCM WAV; throws std::runtime_error with the path on failure.
void writeWav(const std::string& path, const Sound& s);

enum class Wave { Sine, Triangle, Square, Saw, Pulse };

// Band-limited oscillator; phase in cycles, step = frequency / rate.
float oscillate(Wave w, double phase, double step);

// Attack / decay / sustain level / release, in seconds.
struct Envelope {
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.08f;
    // Level at time t of a note held for `held` seconds.
    float at(float t, float held) const;
    float length(float held) const { return held + release; }
};

struct Note {
    double start = 0;               // seconds
    double held = 0.2;              // seconds before the release starts
    float freq = 440, freqEnd = 0;  // freqEnd 0: constant pitch, else a glide over the note
    Wave wave = Wave::Sine;
    Envelope env;
    float gain = 0.3f;
    float vibrato = 0;     // depth in semitones, at 5.5 Hz after a short delay
    float brightness = 1;  // 0..1: one-pole low-pass from dull to open
};

// Adds the note into buf; with wrap its tail continues at the start (seamless loops).
void addNote(std::vector<float>& buf, int rate, const Note& n, bool wrap);

float midiHz(float midiNote);

// Adds f(t) for t in [0, seconds) starting at `start`; with wrap the tail
// continues at the beginning of the buffer.
void addSignal(std::vector<float>& buf, int rate, double start, double seconds, const std::function<float(double)>& f,
               bool wrap);

// Deterministic white noise in -1..1.
class WhiteNoise {
public:
    explicit WhiteNoise(uint32_t seed) : state_(seed ? seed : 1) {}
    float next();

private:
    uint32_t state_;
};

// One-pole filters for shaping noise and tone colour.
class LowPass {
public:
    LowPass(float cutoffHz, int rate);
    float operator()(float x);

private:
    float a_, y_ = 0;
};

}  // namespace yokus::assetgen
