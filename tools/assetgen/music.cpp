// The three music loops: a small sequencer writes drums, bass, chords and a
// melody built from repeated motifs. Every note's tail wraps to the start of
// the buffer, so the end of a track flows into its beginning.
#include <array>
#include <cmath>
#include <vector>

#include "audio.h"
#include "families.h"
#include "noise.h"
#include "output.h"

namespace yokus::assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};

struct Song {
    float bpm;
    int key;                  // MIDI note of the tonic, octave of the melody
    std::vector<int> chords;  // scale degree (0..6) of each bar's chord
    Wave lead;
    float leadBrightness;
    bool sixteenthHats;
    bool arpeggio;  // chords as running arpeggio instead of offbeat stabs
    uint32_t seed;
};

// MIDI note of scale step `step` (may be negative or above 6) above the tonic.
int scaleNote(int key, int step) {
    const int octave = static_cast<int>(std::floor(step / 7.0));
    return key + 12 * octave + kMajor[static_cast<size_t>(step - 7 * octave)];
}

struct Mix {
    std::vector<float> drums, bass, keys, lead;
    int rate = kSampleRate;
};

void kick(Mix& m, double at, float gain) {
    addSignal(
        m.drums, m.rate, at, 0.35,
        [gain](double t) {
            const double phase = kTwoPi * (45 * t + 105 * (1 - std::exp(-t * 28)) / 28);
            return static_cast<float>(gain * std::exp(-t * 9) * std::sin(phase));
        },
        true);
}

void snare(Mix& m, double at, float gain, uint32_t seed) {
    WhiteNoise white(seed);
    LowPass lp(5000, m.rate);
    addSignal(
        m.drums, m.rate, at, 0.2,
        [=](double t) mutable {
            const float n = lp(white.next());
            return static_cast<float>(
                gain * (0.55 * std::exp(-t * 22) * n + 0.4 * std::exp(-t * 35) * std::sin(kTwoPi * 190 * t)));
        },
        true);
}

void hat(Mix& m, double at, float gain, bool open, uint32_t seed) {
    WhiteNoise white(seed);
    LowPass lp(7000, m.rate);
    const double decay = open ? 9 : 55;
    addSignal(
        m.drums, m.rate, at, open ? 0.3 : 0.06,
        [=](double t) mutable {
            const float n = white.next();
            return static_cast<float>(gain * std::exp(-t * decay) * (n - lp(n)));
        },
        true);
}

Note voice(double start, double held, int midi, Wave w, float gain, float brightness, Envelope env) {
    Note n;
    n.start = start;
    n.held = held;
    n.freq = midiHz(static_cast<float>(midi));
    n.wave = w;
    n.gain = gain;
    n.brightness = brightness;
    n.env = env;
    return n;
}

// One bar of melody: onsets and lengths in beats.
struct Rhythm {
    std::vector<std::pair<float, float>> notes;
};

const std::vector<Rhythm> kRhythms = {
    {{{0, 1}, {1, 0.5f}, {1.5f, 0.5f}, {2, 1.5f}, {3.5f, 0.5f}}},
    {{{0, 0.5f}, {0.5f, 0.5f}, {1, 1}, {2, 0.5f}, {2.5f, 0.5f}, {3, 1}}},
    {{{0, 1.5f}, {1.5f, 0.5f}, {2, 0.5f}, {2.5f, 1.5f}}},
    {{{0, 0.75f}, {0.75f, 0.75f}, {1.5f, 0.5f}, {2, 2}}},
    {{{0.5f, 0.5f}, {1, 0.5f}, {1.5f, 0.5f}, {2, 0.5f}, {2.5f, 0.5f}, {3, 1}}},
};

struct MelodyNote {
    float beat, length;
    int step;  // scale step above the tonic
};

// A bar of melody over a chord: chord tones on the strong beats, steps in between.
std::vector<MelodyNote> melodyBar(const Rhythm& r, int chord, int& previous, Rng& rng, bool resolve) {
    std::vector<MelodyNote> bar;
    for (size_t i = 0; i < r.notes.size(); ++i) {
        const auto [beat, len] = r.notes[i];
        int step;
        const bool strong = std::fmod(beat, 1.0f) == 0.0f;
        if (strong) {
            // Nearest chord tone to the previous note.
            int best = previous, bestDistance = 99;
            for (int octave = -1; octave <= 1; ++octave)
                for (int k = 0; k < 3; ++k) {
                    const int candidate = chord + 2 * k + 7 * octave;
                    const int d = std::abs(candidate - previous) + (rng.chance(0.3f) ? 1 : 0);
                    if (d < bestDistance && candidate >= -2 && candidate <= 9) {
                        bestDistance = d;
                        best = candidate;
                    }
                }
            step = best;
        } else {
            step = previous + (rng.chance(0.5f) ? 1 : -1) * (rng.chance(0.75f) ? 1 : 2);
            step = std::clamp(step, -2, 9);
        }
        if (resolve && i + 1 == r.notes.size()) step = previous >= 3 ? 7 : 0;
        bar.push_back({beat, len, step});
        previous = step;
    }
    return bar;
}

Sound render(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const int bars = static_cast<int>(song.chords.size());
    const double length = bars * 4 * beat;
    const size_t samples = static_cast<size_t>(std::lround(length * kSampleRate));
    Mix m;
    m.drums.assign(samples, 0);
    m.bass.assign(samples, 0);
    m.keys.assign(samples, 0);
    m.lead.assign(samples, 0);
    Rng rng(song.seed);

    // Melody: 8-bar phrases A A' B A'' built from two motifs, transposed onto each bar's chord.
    const int motifA = rng.range(0, static_cast<int>(kRhythms.size()) - 1);
    int motifB = rng.range(0, static_cast<int>(kRhythms.size()) - 1);
    if (motifB == motifA) motifB = (motifA + 2) % static_cast<int>(kRhythms.size());
    int previous = 4;
    std::vector<std::vector<MelodyNote>> melody;
    for (int bar = 0; bar < bars; ++bar) {
        const int inPhrase = bar % 8;
        const bool bSection = (bar / 8) % 3 == 2;
        const Rhythm& r = kRhythms[static_cast<size_t>((inPhrase % 2 == 0) != bSection ? motifA : motifB)];
        const bool resolve = inPhrase == 7;
        melody.push_back(melodyBar(r, song.chords[static_cast<size_t>(bar)], previous, rng, resolve));
    }

    const Envelope pluck{0.004f, 0.18f, 0.35f, 0.12f};
    const Envelope leadEnv{0.01f, 0.12f, 0.65f, 0.1f};
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4 * beat;
        const int chord = song.chords[static_cast<size_t>(bar)];
        const int root = scaleNote(song.key - 24, chord);
        const int fifth = scaleNote(song.key - 24, chord + 4);
        const bool fill = bar % 8 == 7;
        // Drums.
        for (int b = 0; b < 4; ++b) {
            const double at = t0 + b * beat;
            if (b == 0 || b == 2) kick(m, at, 0.75f);
            if (b == 2 && bar % 2 == 1) kick(m, at + beat * 0.5, 0.5f);
            if (b == 1 || b == 3) snare(m, at, 0.45f, static_cast<uint32_t>(bar * 8 + b));
            const int hats = song.sixteenthHats ? 4 : 2;
            for (int h = 0; h < hats; ++h)
                hat(m, at + h * beat / hats, h == 0 ? 0.2f : 0.12f, b == 3 && h == hats - 1 && !fill,
                    static_cast<uint32_t>(bar * 64 + b * 8 + h + 1));
        }
        if (fill)
            for (int k = 0; k < 4; ++k)
                snare(m, t0 + 3 * beat + k * beat / 4, 0.3f + 0.08f * k, static_cast<uint32_t>(900 + bar * 4 + k));
        if (bar == 0) hat(m, t0, 0.5f, true, 5);
        // Bass: root and fifth in a bouncing eighth pattern.
        const int pattern[8] = {root, root + 12, fifth, root + 12, root, root + 12, fifth, fifth};
        for (int e = 0; e < 8; ++e)
            addNote(m.bass, m.rate,
                    voice(t0 + e * beat / 2, beat * 0.38, pattern[e], Wave::Square, 0.22f, 0.12f,
                          {0.005f, 0.08f, 0.7f, 0.05f}),
                    true);
        // Chords.
        const int triad[3] = {scaleNote(song.key - 12, chord), scaleNote(song.key - 12, chord + 2),
                              scaleNote(song.key - 12, chord + 4)};
        if (song.arpeggio) {
            const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
            for (int e = 0; e < 8; ++e)
                addNote(m.keys, m.rate,
                        voice(t0 + e * beat / 2, beat * 0.4, triad[order[e]] + (e >= 4 ? 12 : 0), Wave::Triangle, 0.16f,
                              1, pluck),
                        true);
        } else {
            for (int b = 0; b < 4; ++b)
                for (int k = 0; k < 3; ++k)
                    addNote(m.keys, m.rate,
                            voice(t0 + (b + 0.5) * beat, beat * 0.3, triad[k], Wave::Pulse, 0.07f, 0.35f, pluck), true);
        }
        // Lead.
        for (const MelodyNote& n : melody[static_cast<size_t>(bar)]) {
            Note v = voice(t0 + n.beat * beat, n.length * beat * 0.85, scaleNote(song.key, n.step), song.lead, 0.26f,
                           song.leadBrightness, leadEnv);
            v.vibrato = n.length >= 1.5f ? 0.15f : 0.0f;
            addNote(m.lead, m.rate, v, true);
        }
    }

    // Echo on the lead and chords, computed around the loop so it wraps too.
    const size_t delay = static_cast<size_t>(std::lround(beat * 0.75 * kSampleRate));
    for (std::vector<float>* bus : {&m.lead, &m.keys}) {
        std::vector<float> wet = *bus;
        for (int pass = 0; pass < 3; ++pass)
            for (size_t i = 0; i < samples; ++i) wet[i] = (*bus)[i] + 0.3f * wet[(i + samples - delay) % samples];
        *bus = wet;
    }
    Sound s;
    s.samples.assign(samples, 0);
    for (size_t i = 0; i < samples; ++i) {
        const float v = m.drums[i] * 0.8f + m.bass[i] + m.keys[i] + m.lead[i];
        s.samples[i] = std::tanh(v * 1.2f);
    }
    removeOffset(s);
    normalise(s, 0.85f);
    return s;
}

}  // namespace

void makeMusic(AssetWriter& out) {
    // Menus: relaxed, F major, I vi IV V with a IV V iii vi bridge.
    Song menu{104, 65, {}, Wave::Triangle, 1.0f, false, true, 301};
    for (int phrase = 0; phrase < 2; ++phrase)
        for (int d : {0, 5, 3, 4, 0, 5, 3, 4}) menu.chords.push_back(d);
    out.sound("Muzik/acilisintro", render(menu));

    // Driving: bouncy, G major, I V vi IV.
    Song drive{128, 67, {}, Wave::Square, 0.55f, false, false, 302};
    for (int phrase = 0; phrase < 2; ++phrase)
        for (int d : {0, 4, 5, 3, 0, 4, 3, 4}) drive.chords.push_back(d);
    for (int d : {3, 4, 2, 5, 3, 4, 0, 4}) drive.chords.push_back(d);
    out.sound("Muzik/yarissonsuz", render(drive));

    // Scored runs: faster, D major, with sixteenth hats.
    Song rush{144, 62, {}, Wave::Saw, 0.4f, true, true, 303};
    for (int phrase = 0; phrase < 2; ++phrase)
        for (int d : {0, 3, 4, 3, 5, 3, 0, 4}) rush.chords.push_back(d);
    for (int d : {5, 3, 0, 4, 5, 3, 1, 4}) rush.chords.push_back(d);
    out.sound("Muzik/yarissonsuz1", render(rush));
}

}  // namespace yokus::assetgen
