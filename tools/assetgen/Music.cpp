// The menu and duel background loop: 120 beats a minute, two bars of C, Am, F, G.
#include "Sounds.h"

namespace {
constexpr float Beat = 0.5f;
constexpr int Beats = 8;

struct Chord {
    int root;  // bass note
    int tones[3];
};

// Each chord lasts two beats, so the four fill the eight beats. The upper tones are arranged to
// move by small steps, such as 67 to 69 from the first to the second.
constexpr Chord Progression[] = {
    {36, {60, 64, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}, {43, {59, 62, 67}}};

// A quick attack, with the higher partials dying away sooner than the lower ones, makes the note
// start bright and turn mellow like a plucked string.
Note Pluck(float start, float duration, int midi, float gain) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = NoteFrequency(midi);
    n.partials = {1.0f, 0.45f, 0.2f, 0.08f};
    n.partialDecay = {0.35f, 0.2f, 0.1f, 0.06f};
    n.attack = 0.004f;
    n.release = 0.04f;
    n.gain = gain;
    return n;
}

// The slow attack and long release, with a slight vibrato, keep this a soft background under the
// plucked notes.
Note Pad(float start, float duration, int midi, float gain) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = NoteFrequency(midi);
    n.partials = {1.0f, 0.25f, 0.08f};
    n.attack = 0.12f;
    n.release = 0.3f;
    n.vibratoRate = 4.5f;
    n.vibratoDepth = 0.003f;
    n.gain = gain;
    return n;
}

// Plays the bass root on the first beat and the note seven semitones above it on the second, over
// a quiet held chord. The chord tones sound an octave higher on the offbeats: a chord starting at
// 1 second has bass at 1 and 1.5, and offbeats at 1.25 and 1.75.
void AddChord(Samples& s, const Chord& chord, float start) {
    const float span = Beat * 2.0f;
    AddNote(s, Pluck(start, Beat * 0.95f, chord.root, 0.55f));
    AddNote(s, Pluck(start + Beat, Beat * 0.95f, chord.root + 7, 0.42f));
    for (int tone : chord.tones) AddNote(s, Pad(start, span * 0.98f, tone, 0.07f));
    for (int offbeat = 0; offbeat < 2; ++offbeat)
        for (int tone : chord.tones)
            AddNote(s, Pluck(start + Beat * (offbeat + 0.5f), Beat * 0.45f, tone + 12, 0.08f));
}
}  // namespace

Samples MusicLoop() {
    Samples s = Silence(Beat * Beats);
    for (int i = 0; i < 4; ++i) AddChord(s, Progression[i], Beat * 2.0f * i);
    // Odd eighths are the offbeats, so the short noise ticks fall at 0.25, 0.75 and so on up to
    // 3.75 seconds of the 4 second loop.
    for (int eighth = 1; eighth < Beats * 2; eighth += 2)
        AddNoise(s, {eighth * Beat * 0.5f, 0.06f, 0.018f, 0.0f, 6000.0f, 0.06f, 100ull + eighth});
    // Has to come last, because the peak level is known once all the notes have been summed.
    Normalize(s, MinusThreeDb);
    return s;
}
