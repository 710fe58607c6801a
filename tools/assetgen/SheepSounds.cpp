// The sheep tap duel's sounds: a short springy tap and the punch of the two sheep meeting.
#include "Catalog.h"
#include "Synth.h"

namespace {
// Fading first matters because it can lower the loudest sample. Normalising afterwards still puts
// the peak on target.
Samples Done(Samples samples) {
    FadeEdges(samples, 0.002f, 0.01f);
    Normalize(samples, MinusThreeDb);
    return samples;
}

Samples SheepTap() {
    Samples s = Silence(0.09f);
    Note pop;
    pop.duration = 0.09f;
    pop.frequency = 520.0f;
    pop.glideTo = 900.0f;
    pop.partials = {1.0f, 0.3f};
    pop.attack = 0.002f;
    pop.decay = 0.03f;
    pop.release = 0.02f;
    AddNote(s, pop);
    return Done(s);
}

// The pitch drops from 140 to 45 Hz while two noise bursts sit on top. The duller one starts with
// the note, and the brighter one follows 15 ms later. Their different seeds keep them from
// repeating the same random sequence.
Samples SheepPunch() {
    Samples s = Silence(0.35f);
    Note thud;
    thud.duration = 0.3f;
    thud.frequency = 140.0f;
    thud.glideTo = 45.0f;
    thud.partials = {1.0f, 0.5f, 0.2f};
    thud.attack = 0.001f;
    thud.decay = 0.08f;
    thud.release = 0.06f;
    AddNote(s, thud);
    AddNoise(s, {0.0f, 0.12f, 0.03f, 2200.0f, 120.0f, 0.8f, 23ull});
    AddNoise(s, {0.015f, 0.05f, 0.01f, 0.0f, 3000.0f, 0.25f, 24ull});
    return Done(s);
}
}  // namespace

void QueueSheepSounds(Jobs& jobs, AssetWriter& out) {
    jobs.Add([&out] { out.Sound("sheep_tap", SheepTap()); });
    jobs.Add([&out] { out.Sound("sheep_punch", SheepPunch()); });
}
