/*
 * Generates sound sample by sample in a buffer of floats. Silence makes the buffer and so fixes
 * the clip's length; AddNote and AddNoise then add to what is already there, which lets layers
 * overlap. The sum may go beyond full scale on the way, and Normalize brings it to the chosen peak
 * at the end. Times in seconds go through SampleCount, so starts, lengths and fades are rounded
 * alike.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Geometry.h"
#include "Random.h"
#include "WavFile.h"

namespace {
constexpr double TwoPi = 6.283185307179586;

float Envelope(const Note& note, float t) {
    float level = note.attack > 0.0f ? std::min(1.0f, t / note.attack) : 1.0f;
    const float left = note.duration - t;
    if (note.release > 0.0f && left < note.release) {
        const float k = std::max(0.0f, left / note.release);
        // A cosine-shaped fade: k falls from 1 to 0 over the release, and the level goes 1, 0.5, 0
        // at its start, middle and end with no sharp corner.
        level *= 0.5f - 0.5f * std::cos(Pi * k);
    }
    return level;
}

float PartialDecay(const Note& note, size_t k, float t) {
    // Partials beyond the end of the list use the note's own decay, and a time of 0 or less holds
    // the level.
    const float tau = k < note.partialDecay.size() ? note.partialDecay[k] : note.decay;
    return tau > 0.0f ? std::exp(-t / tau) : 1.0f;
}

// Brightness for the "wah": opens in the first half of the note and closes again.
float WahGain(const Note& note, size_t k, float t) {
    if (note.wah <= 0.0f || k == 0) return 1.0f;
    const float open = std::sin(Pi * std::min(1.0f, t / note.duration));
    // Raising the brightness to the power k dims higher partials more. With wah at 1 it moves
    // between 0.15 and 0.9, so the third partial (k = 2) swings between about 0.02 and 0.81 while
    // the fundamental stays untouched.
    const float brightness = 0.15f + note.wah * 0.75f * open;
    return std::pow(brightness, static_cast<float>(k));
}
}  // namespace

int SampleCount(float seconds) {
    return static_cast<int>(std::lround(seconds * SampleRate));
}

Samples Silence(float seconds) {
    return Samples(static_cast<size_t>(SampleCount(seconds)), 0.0f);
}

float NoteFrequency(int midiNote) {
    // Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f);
}

void AddNote(Samples& out, const Note& note) {
    const int first = SampleCount(note.start);
    const int count = SampleCount(note.duration);
    // Phases are accumulated step by step because the pitch may change during the note. Computing
    // them from the time and the current pitch would make the wave jump.
    std::vector<double> phase(note.partials.size(), 0.0);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        float pitch = note.frequency;
        // Halfway through, the pitch is the geometric mean of both ends: a glide from 520 to 900
        // Hz passes 684. The start frequency must not be 0, as it is the divisor.
        if (note.glideTo > 0.0f) pitch *= std::pow(note.glideTo / note.frequency, t / note.duration);
        if (note.vibratoRate > 0.0f)
            pitch *= 1.0f + note.vibratoDepth * std::sin(static_cast<float>(TwoPi) * note.vibratoRate * t);
        double value = 0.0;
        for (size_t k = 0; k < note.partials.size(); ++k) {
            const float ratio = k < note.ratios.size() ? note.ratios[k] : static_cast<float>(k + 1);
            const float f = pitch * ratio;
            // A partial at 18 kHz or above is muted, but its phase still advances, so it comes
            // back in step if the pitch falls.
            if (f < 18000.0f)
                value +=
                    std::sin(phase[k]) * note.partials[k] * PartialDecay(note, k, t) * WahGain(note, k, t);
            phase[k] += TwoPi * f / SampleRate;
        }
        if (first + i >= 0) out[first + i] += static_cast<float>(value) * Envelope(note, t) * note.gain;
    }
}

void AddNoise(Samples& out, const Noise& noise) {
    Random random(noise.seed);
    const int first = SampleCount(noise.start);
    const int count = SampleCount(noise.duration);
    // Coefficient of a one-pole low-pass filter. With no cut-off it is 1, and the filter then
    // passes its input straight through.
    const float lowK = noise.lowPass > 0.0f
                           ? 1.0f - std::exp(-static_cast<float>(TwoPi) * noise.lowPass / SampleRate)
                           : 1.0f;
    const float highK =
        noise.highPass > 0.0f ? std::exp(-static_cast<float>(TwoPi) * noise.highPass / SampleRate) : 0.0f;
    float low = 0.0f;
    float previous = 0.0f;
    float high = 0.0f;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        low += (random.Signed() - low) * lowK;
        // A one-pole high-pass filter fed by the low-pass output, so setting both cut-offs leaves
        // a band between them.
        high = noise.highPass > 0.0f ? highK * (high + low - previous) : low;
        previous = low;
        // A 1 ms rise and a 4 ms fall apply whatever the decay, so a burst does not start or stop
        // with a click.
        const float fade = std::min(1.0f, t / 0.001f) * std::min(1.0f, (noise.duration - t) / 0.004f);
        // Unlike in a Note, the decay has to be above 0 here because it is a divisor.
        out[first + i] += high * std::exp(-t / noise.decay) * fade * noise.gain;
    }
}

void FadeEdges(Samples& out, float fadeIn, float fadeOut) {
    // Limited to the clip's length, so a fade longer than the clip stays inside the buffer.
    const int in = std::min<int>(SampleCount(fadeIn), static_cast<int>(out.size()));
    const int outCount = std::min<int>(SampleCount(fadeOut), static_cast<int>(out.size()));
    for (int i = 0; i < in; ++i) out[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < outCount; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / outCount;
}

void Normalize(Samples& out, float peak) {
    float loudest = 0.0f;
    for (float s : out) loudest = std::max(loudest, std::abs(s));
    // A silent clip is left as it is, which also avoids dividing by zero.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& s : out) s *= scale;
}
