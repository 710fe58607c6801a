#pragma once
// A tiny additive synthesiser: notes made of partials with an envelope, filtered noise bursts,
// and the finishing steps every clip goes through.
#include <cstdint>
#include <vector>

using Samples = std::vector<float>;

struct Note {
    float start = 0.0f;     // seconds
    float duration = 0.1f;  // seconds, release included
    float frequency = 440.0f;
    float glideTo = 0.0f;               // if set, the pitch slides there exponentially over the note
    std::vector<float> partials{1.0f};  // amplitude of each partial
    std::vector<float> ratios;          // frequency ratio of each partial; empty means harmonics 1, 2, 3...
    std::vector<float> partialDecay;    // per-partial decay time in seconds; empty means `decay` for all
    float attack = 0.005f;
    float decay = 0.0f;         // exponential decay time constant; 0 holds the level
    float release = 0.02f;      // fade at the end of the note
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // as a fraction of the pitch
    float wah = 0.0f;           // 0..1: how much the upper partials swell and close over the note
    float gain = 1.0f;
};

struct Noise {
    float start = 0.0f;
    float duration = 0.05f;
    float decay = 0.01f;    // exponential decay time constant
    float lowPass = 0.0f;   // Hz; 0 leaves it open
    float highPass = 0.0f;  // Hz; 0 leaves it open
    float gain = 1.0f;
    uint64_t seed = 1;
};

int SampleCount(float seconds);
Samples Silence(float seconds);
// Mixes the note in; whatever falls past the end of the clip is dropped.
void AddNote(Samples& out, const Note& note);
void AddNoise(Samples& out, const Noise& noise);
// Short fades against clicks at the very start and end.
void FadeEdges(Samples& out, float fadeIn, float fadeOut);
// Scales so that the loudest sample reaches `peak` (0.708 is -3 dBFS).
void Normalize(Samples& out, float peak);

constexpr float MinusThreeDb = 0.7079f;
float NoteFrequency(int midiNote);
