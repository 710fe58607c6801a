/*
 * Builds the short clips from notes and noise bursts. A clip starts as a silent buffer of fixed
 * length, gets its layers mixed in, and is then faded and set to a common peak. Brass and Bell
 * return preset notes that a clip can adjust before adding them. Because the peak is set last, the
 * gains inside a clip decide the balance between its layers, not its final loudness.
 */
#include "Sounds.h"

namespace {
// Every one-shot ends the same way: short fades, then a -3 dBFS peak.
Samples Finished(Samples samples, float fadeOut = 0.01f) {
    FadeEdges(samples, 0.002f, fadeOut);
    Normalize(samples, MinusThreeDb);
    return samples;
}

Note Brass(float start, float duration, float frequency, float gain) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = frequency;
    // No ratios are given, so these are the whole-number harmonics. The decay also stays at 0, so
    // the tone holds its level until the release unless the caller sets one.
    n.partials = {1.0f, 0.7f, 0.5f, 0.35f, 0.22f, 0.14f, 0.08f};
    n.attack = 0.012f;
    n.release = 0.06f;
    n.gain = gain;
    return n;
}

Note Bell(float start, float duration, float frequency, float gain) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = frequency;
    n.partials = {1.0f, 0.45f, 0.25f, 0.12f};
    // The upper partials are stretched away from whole multiples, which gives the metallic ring.
    // The higher ones also die away sooner, from 0.25 s for the first down to 0.04 s for the
    // fourth.
    n.ratios = {1.0f, 2.0f, 3.01f, 4.2f};
    n.partialDecay = {0.25f, 0.12f, 0.07f, 0.04f};
    n.attack = 0.002f;
    n.release = 0.03f;
    n.gain = gain;
    return n;
}
}  // namespace

Samples CountdownTick() {
    Samples s = Silence(0.15f);
    Note wood;
    wood.duration = 0.15f;
    wood.frequency = 1100.0f;
    wood.glideTo = 980.0f;
    wood.partials = {1.0f, 0.5f, 0.25f};
    // These ratios are far from harmonic, so the tick sounds like a knock rather than a pitched
    // note. The second partial, for example, starts at 1100 * 2.42 = 2662 Hz.
    wood.ratios = {1.0f, 2.42f, 3.93f};
    wood.partialDecay = {0.03f, 0.014f, 0.007f};
    wood.attack = 0.001f;
    wood.release = 0.02f;
    AddNote(s, wood);
    AddNoise(s, {0.0f, 0.01f, 0.002f, 0.0f, 2500.0f, 0.6f, 3});
    return Finished(s);
}

Samples CountdownStart() {
    Samples s = Silence(0.6f);
    Note low = Brass(0.0f, 0.18f, NoteFrequency(79), 0.8f);
    // Replaces Brass's seven partials with four, which makes the first note duller than the one it
    // leads to.
    low.partials = {1.0f, 0.5f, 0.3f, 0.15f};
    AddNote(s, low);
    // Starts 30 ms before the low note ends, so the two join without a gap, and runs to the clip's
    // end at 0.6 s.
    Note high = Brass(0.15f, 0.45f, NoteFrequency(84), 0.9f);
    high.partials = {1.0f, 0.55f, 0.35f, 0.2f, 0.1f};
    high.vibratoRate = 7.0f;
    high.vibratoDepth = 0.012f;
    high.release = 0.2f;
    AddNote(s, high);
    Note sparkle = Bell(0.16f, 0.44f, NoteFrequency(96), 0.35f);
    AddNote(s, sparkle);
    AddNoise(s, {0.12f, 0.2f, 0.08f, 9000.0f, 3000.0f, 0.12f, 5});
    return Finished(s, 0.03f);
}

Samples PushThump(bool enemy) {
    Samples s = Silence(0.12f);
    Note body;
    body.duration = 0.12f;
    // Both ends of the glide are lowered together, so the drop keeps nearly the same ratio: 170 /
    // 55 and 130 / 42 are both about 3.1.
    body.frequency = enemy ? 130.0f : 170.0f;
    body.glideTo = enemy ? 42.0f : 55.0f;
    body.partials = {1.0f, 0.35f, 0.1f};
    body.decay = 0.045f;
    body.attack = 0.0015f;
    body.release = 0.03f;
    AddNote(s, body);
    AddNoise(s, {0.0f, 0.04f, 0.008f, enemy ? 1800.0f : 2600.0f, 0.0f, 0.5f, enemy ? 9ull : 7ull});
    return Finished(s);
}

Samples WinFanfare() {
    Samples s = Silence(1.6f);
    const int arpeggio[] = {72, 76, 79, 84};
    // The notes start 0.11 s apart but last 0.32 s, so they ring into each other and into the
    // chord at 0.46 s.
    for (int i = 0; i < 4; ++i) AddNote(s, Brass(0.11f * i, 0.32f, NoteFrequency(arpeggio[i]), 0.55f));
    for (int note : {72, 76, 79, 84}) {
        // 0.46 + 1.14 is exactly the clip's 1.6 s. A longer chord needs a longer buffer, or
        // AddNote cuts off its release.
        Note chord = Brass(0.46f, 1.14f, NoteFrequency(note), note == 84 ? 0.5f : 0.36f);
        chord.vibratoRate = 5.5f;
        chord.vibratoDepth = 0.006f;
        chord.decay = 0.9f;
        chord.release = 0.5f;
        AddNote(s, chord);
    }
    Note bass = Brass(0.46f, 1.1f, NoteFrequency(48), 0.5f);
    bass.decay = 0.6f;
    bass.release = 0.5f;
    AddNote(s, bass);
    AddNote(s, Bell(0.5f, 0.6f, NoteFrequency(96), 0.25f));
    AddNote(s, Bell(0.68f, 0.6f, NoteFrequency(91), 0.2f));
    AddNote(s, Bell(0.86f, 0.7f, NoteFrequency(100), 0.18f));
    return Finished(s, 0.08f);
}

Samples LoseWahWah() {
    Samples s = Silence(1.2f);
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        // Notes start every 0.24 s and last 0.26 s, a 20 ms overlap. They fall by one semitone at
        // a time, and the last note continues to 64.
        Note n = Brass(0.24f * i, 0.26f, NoteFrequency(notes[i]), 0.8f);
        n.wah = 1.0f;
        n.release = 0.05f;
        AddNote(s, n);
    }
    Note last = Brass(0.72f, 0.48f, NoteFrequency(64), 0.85f);
    // A factor of 0.94 is about one semitone, so the final note sags from roughly 330 to 310 Hz.
    last.glideTo = NoteFrequency(64) * 0.94f;
    last.wah = 1.0f;
    last.vibratoRate = 6.0f;
    last.vibratoDepth = 0.02f;
    last.release = 0.2f;
    AddNote(s, last);
    return Finished(s, 0.05f);
}

Samples UiClick() {
    Samples s = Silence(0.06f);
    Note blip;
    blip.duration = 0.06f;
    blip.frequency = 1900.0f;
    blip.glideTo = 1400.0f;
    blip.partials = {1.0f, 0.2f};
    blip.decay = 0.009f;
    blip.attack = 0.0008f;
    blip.release = 0.01f;
    AddNote(s, blip);
    AddNoise(s, {0.0f, 0.006f, 0.0015f, 0.0f, 4000.0f, 0.5f, 11});
    // The default 10 ms fade would take up a sixth of this 60 ms clip.
    return Finished(s, 0.005f);
}

Samples CoinChime() {
    Samples s = Silence(0.35f);
    AddNote(s, Bell(0.0f, 0.09f, NoteFrequency(84), 0.7f));
    Note second = Bell(0.075f, 0.275f, NoteFrequency(91), 0.9f);
    // Shorter decays than Bell's own, so the note has mostly died away within its 0.275 s.
    second.partialDecay = {0.14f, 0.08f, 0.05f, 0.03f};
    AddNote(s, second);
    AddNote(s, Bell(0.075f, 0.275f, NoteFrequency(103), 0.18f));
    return Finished(s, 0.02f);
}
