// Sound effects under Muzik/: the engine loop and the one-shot effects, all
// synthesised. The engine loop repeats exactly every second, so it loops
// without a click and its pitch can be bent by the playback rate.
#include <cmath>
#include <vector>

#include "audio.h"
#include "families.h"
#include "output.h"

namespace yokus::assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Phase is in radians and is added after hz * t has become an angle, so it shifts the wave without
// changing its pitch.
double sine(double hz, double t, double phase = 0) { return std::sin(kTwoPi * hz * t + phase); }

Sound motor() {
    // Four cylinders firing 32 times a second: every component repeats within 1 s.
    Sound s = silence(1.0);
    const int n = static_cast<int>(s.samples.size());
    // The noise is drawn once into a table as long as the loop, so a puff can look it up by its
    // place in the loop. Drawing fresh values inside the puffs would tie the sound to the order of
    // the calls.
    std::vector<float> noise(n);
    WhiteNoise white(7);
    for (float& v : noise) v = white.next();
    // Harmonic buzz of the firing rate, shaped like an exhaust with resonances near 100 and 330 Hz.
    for (int k = 1; k <= 60; ++k) {
        // Whole multiples of 32 Hz fit a whole number of cycles into the one-second loop; a
        // fractional frequency would break off mid-cycle at the seam. The top one is 32 * 60 =
        // 1920 Hz.
        const double f = 32.0 * k;
        // Three resonance humps added together, each at full weight at its centre and half weight
        // one width away. For k = 3, f is 96 Hz and the terms are about 0.96, 0.11 and 0.02, so a
        // is about 1.09.
        const double a = 1.0 / (1.0 + std::pow((f - 110) / 70, 2)) + 0.55 / (1.0 + std::pow((f - 330) / 120, 2)) +
                         0.08 / (1.0 + std::pow((f - 900) / 400, 2));
        // Each harmonic gets its own starting phase. With equal phases they would line up once per
        // firing and add up to one sharp spike, which would then dictate the level set by
        // normalise.
        const double phase = std::fmod(k * 2.39996, kTwoPi);
        for (int i = 0; i < n; ++i)
            s.samples[i] += static_cast<float>(a * 0.22 * sine(f, static_cast<double>(i) / s.rate, phase));
    }
    // A puff per firing, each cylinder a little different, which gives the rough idle.
    const float cylinder[4] = {1.0f, 0.78f, 0.92f, 0.7f};
    // 32 is a multiple of 4, so the cylinder pattern carries on unbroken from the last firing to
    // the first. The last puff starts at 31 / 32 = 0.969 s and lasts 0.03 s, by which time its
    // envelope is down to about 4%.
    for (int fire = 0; fire < 32; ++fire) {
        const double at = fire / 32.0;
        const float amp = cylinder[fire % 4];
        const long offset = std::lround(at * s.rate);
        addSignal(
            s.samples, s.rate, at, 0.03,
            [&, amp, offset](double t) {
                // The modulo keeps the index inside the noise table even if a puff reaches past
                // the end of the loop.
                const long idx = (offset + std::lround(t * kSampleRate)) % n;
                return static_cast<float>(amp * std::exp(-t * 110) * (0.5 * sine(160, t) + 0.35 * noise[idx]));
            },
            true);
    }
    // Round off the top end; two passes around the loop so the filter state wraps too.
    LowPass lp(2400, s.rate);
    // The first pass is there to warm up the filter state, and its output is overwritten. Both
    // passes must read the unfiltered samples, hence the separate buffer.
    std::vector<float> out(n);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) out[i] = lp(s.samples[i]);
    s.samples = out;
    // The offset goes before the level is set, since shifting the wave afterwards would move its
    // peak. There is no fadeEnds here, unlike in the one-shot effects: a fade would be heard as a
    // dip at every repeat.
    removeOffset(s);
    normalise(s, 0.8f);
    return s;
}

// Pitch is a MIDI note number, where 12 steps make an octave. Glide and vibrato are not
// parameters, so callers set them on the returned Note before adding it.
Note tone(double start, double held, float midi, Wave w, float gain, float brightness = 1, Envelope env = {}) {
    Note n;
    n.start = start;
    n.held = held;
    n.freq = midiHz(midi);
    n.wave = w;
    n.gain = gain;
    n.brightness = brightness;
    n.env = env;
    return n;
}

Sound winJingle() {
    Sound s = silence(2.4);
    const float run[5] = {67, 72, 76, 79, 84};  // G4 C5 E5 G5 C6
    for (int i = 0; i < 5; ++i) {
        // The first four notes are held 0.09 s of their 0.11 s step, which leaves a short gap
        // between them; the fifth rings on.
        addNote(s.samples, s.rate, tone(i * 0.11, i < 4 ? 0.09 : 0.9, run[i], Wave::Square, 0.22f, 0.55f), false);
        addNote(s.samples, s.rate, tone(i * 0.11, i < 4 ? 0.09 : 0.9, run[i] - 12, Wave::Triangle, 0.2f), false);
    }
    // 0.44 s is 4 * 0.11, so this note and the chord below enter together with the last note of
    // the run.
    Note last = tone(0.44, 1.0, 84, Wave::Square, 0.2f, 0.5f, {0.01f, 0.3f, 0.6f, 0.5f});
    last.vibrato = 0.25f;
    addNote(s.samples, s.rate, last, false);
    for (float m : {60.0f, 64.0f, 67.0f, 72.0f})
        addNote(s.samples, s.rate, tone(0.44, 1.0, m, Wave::Triangle, 0.12f, 1, {0.02f, 0.4f, 0.6f, 0.6f}), false);
    // Sparkles falling down a C major arpeggio.
    const float sparkle[8] = {96, 91, 88, 84, 91, 88, 84, 79};
    for (int i = 0; i < 8; ++i)
        addNote(s.samples, s.rate,
                tone(0.55 + i * 0.07, 0.04, sparkle[i], Wave::Sine, 0.12f, 1, {0.002f, 0.1f, 0.3f, 0.2f}), false);
    // Scaling comes after all the layers are summed, so the gains above set the balance between
    // notes and not the final loudness.
    normalise(s, 0.85f);
    fadeEnds(s);
    return s;
}

Sound failSound() {
    // A sad trombone: four falling "wah"s, the last one drooping.
    Sound s = silence(2.3);
    const float steps[4] = {62, 61, 60, 59};
    for (int i = 0; i < 4; ++i) {
        const bool lastOne = i == 3;
        Note n = tone(i * 0.38, lastOne ? 1.1 : 0.3, steps[i], Wave::Saw, 0.35f, 0.28f, {0.04f, 0.15f, 0.8f, 0.12f});
        // The glide runs from note 59 down to 55, four semitones.
        if (lastOne) {
            n.freqEnd = midiHz(55);
            n.vibrato = 0.6f;
        }
        addNote(s.samples, s.rate, n, false);
        // The copy is taken after the glide and vibrato are set, so the lower voice follows the
        // upper one. Halving both ends of the glide keeps it an octave below throughout.
        Note low = n;
        low.freq /= 2;
        if (lastOne) low.freqEnd /= 2;
        low.gain = 0.25f;
        low.wave = Wave::Triangle;
        addNote(s.samples, s.rate, low, false);
    }
    normalise(s, 0.85f);
    fadeEnds(s);
    return s;
}

Sound plusOne() {
    Sound s = silence(0.35);
    addNote(s.samples, s.rate, tone(0.0, 0.05, 88, Wave::Square, 0.25f, 0.6f, {0.002f, 0.05f, 0.6f, 0.03f}), false);
    addNote(s.samples, s.rate, tone(0.06, 0.16, 95, Wave::Square, 0.25f, 0.6f, {0.002f, 0.1f, 0.5f, 0.1f}), false);
    addNote(s.samples, s.rate, tone(0.06, 0.16, 107, Wave::Sine, 0.1f, 1, {0.002f, 0.1f, 0.4f, 0.1f}), false);
    normalise(s, 0.8f);
    fadeEnds(s);
    return s;
}

Sound bonk() {
    Sound s = silence(0.7);
    WhiteNoise white(11);
    // Hollow knock: a fast pitch drop with a few inharmonic partials, then a little boing.
    addSignal(
        s.samples, s.rate, 0, 0.35,
        [](double t) {
            // Phase of a tone falling from 520 Hz towards 140 Hz.
            const double phase = kTwoPi * (140 * t + 380 * (1 - std::exp(-t * 30)) / 30);
            // The phase is the integral of the frequency 140 + 380 * exp(-30 t): 520 Hz at the
            // start, about 159 Hz after 0.1 s. Multiplying that frequency by t instead would bend
            // the pitch wrongly.
            return static_cast<float>(std::exp(-t * 14) * std::sin(phase));
        },
        false);
    for (double ratio : {2.76, 5.4}) {
        addSignal(
            s.samples, s.rate, 0, 0.1,
            [ratio](double t) { return static_cast<float>(0.25 * std::exp(-t * 60) * sine(300 * ratio, t)); }, false);
    }
    addSignal(
        s.samples, s.rate, 0, 0.006,
        [&white](double t) { return static_cast<float>(0.6 * (1 - t / 0.006) * white.next()); }, false);
    addSignal(
        s.samples, s.rate, 0.08, 0.5,
        [](double t) {
            // The wobble is a swing in Hz, and dividing it by its 16 Hz rate turns it into a phase
            // in radians. The pitch thus starts out swinging about 30 Hz either side of 260 and
            // settles as the exponential dies.
            const double wobble = 30 * std::sin(kTwoPi * 16 * t) * std::exp(-t * 4);
            return static_cast<float>(0.3 * std::exp(-t * 7) * std::sin(kTwoPi * (260 * t) + wobble / 16));
        },
        false);
    normalise(s, 0.85f);
    fadeEnds(s);
    return s;
}

Sound clank() {
    Sound s = silence(0.9);
    WhiteNoise white(13);
    // The three tables run in parallel, one entry per partial. Higher partials are quieter and die
    // sooner, as in struck metal: 420 Hz fades at 4.5 per second, the top one near 2911 Hz at 15.
    const double partials[5] = {1.0, 2.41, 3.87, 5.12, 6.93};
    const double decays[5] = {4.5, 6, 8, 11, 15};
    const double amps[5] = {0.5, 0.4, 0.3, 0.22, 0.16};
    for (int i = 0; i < 5; ++i) {
        addSignal(
            s.samples, s.rate, 0, 0.9,
            [&, i](double t) {
                return static_cast<float>(amps[i] * std::exp(-t * decays[i]) * sine(420 * partials[i], t, i * 1.3));
            },
            false);
    }
    // Thud of the post and a bright scrape at the moment of impact.
    addSignal(
        s.samples, s.rate, 0, 0.12, [](double t) { return static_cast<float>(0.6 * std::exp(-t * 35) * sine(110, t)); },
        false);
    LowPass lp(3000, s.rate);
    addSignal(
        s.samples, s.rate, 0, 0.05,
        [&](double t) {
            // One noise value feeds both terms, so subtracting its low-passed copy leaves the high
            // frequencies. Calling next() twice would subtract unrelated noise. Generator and
            // filter both carry state from sample to sample.
            const float n = white.next();
            return static_cast<float>(0.5 * (1 - t / 0.05) * (n - lp(n)));
        },
        false);
    normalise(s, 0.85f);
    fadeEnds(s);
    return s;
}

Sound beep() {
    Sound s = silence(0.2);
    addNote(s.samples, s.rate, tone(0, 0.13, 81, Wave::Square, 0.3f, 0.45f, {0.003f, 0.03f, 0.8f, 0.04f}), false);
    // Note 93 is an octave above 81 (1760 Hz over 880 Hz) and shares its timing, so the two fuse
    // into one brighter beep.
    addNote(s.samples, s.rate, tone(0, 0.13, 93, Wave::Sine, 0.12f, 1, {0.003f, 0.03f, 0.8f, 0.04f}), false);
    normalise(s, 0.75f);
    fadeEnds(s);
    return s;
}

Sound pickUp() {
    Sound s = silence(0.45);
    const float run[4] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        // Step and held time are both 0.05 s, so each note takes over as the one before is
        // released, without the gaps of the win jingle.
        addNote(s.samples, s.rate, tone(i * 0.05, 0.05, run[i], Wave::Triangle, 0.3f, 1, {0.002f, 0.05f, 0.6f, 0.1f}),
                false);
        addNote(s.samples, s.rate, tone(i * 0.05, 0.05, run[i] + 12, Wave::Sine, 0.1f, 1, {0.002f, 0.05f, 0.5f, 0.15f}),
                false);
    }
    normalise(s, 0.8f);
    fadeEnds(s);
    return s;
}

Sound click() {
    Sound s = silence(0.07);
    WhiteNoise white(17);
    LowPass lp(2500, s.rate);
    addSignal(
        s.samples, s.rate, 0, 0.005,
        [&](double t) {
            const float n = white.next();
            return static_cast<float>((1 - t / 0.005) * (n - lp(n)));
        },
        false);
    addSignal(
        s.samples, s.rate, 0, 0.05,
        [](double t) { return static_cast<float>(std::exp(-t * 90) * (0.6 * sine(1700, t) + 0.5 * sine(620, t))); },
        false);
    normalise(s, 0.7f);
    // The fade length is given explicitly because the noise burst lasts just 0.005 s, and a long
    // fade-in would swallow the attack.
    fadeEnds(s, 0.001);
    return s;
}

}  // namespace

// Each function builds its own buffer, noise and filters, so these calls can be reordered without
// changing a sound.
void makeSounds(AssetWriter& out) {
    out.sound("Muzik/motor", motor());
    out.sound("Muzik/levelbitti", winJingle());
    out.sound("Muzik/levelfail", failSound());
    out.sound("Muzik/tekerartibir", plusOne());
    out.sound("Muzik/kafacarpmasi", bonk());
    out.sound("Muzik/tabelacarpma", clank());
    out.sound("Muzik/bitis", beep());
    out.sound("Muzik/alma", pickUp());
    out.sound("Muzik/tiklama", click());
}

}  // namespace yokus::assetgen
