// The collect-and-move scenes' sounds: the pick-up chime, the fuel can's clunk, the checkpoint
// bell, the finish fanfare, the time-up buzzer and the chair's wheels, a rumble that loops.
#include "Catalog.h"
#include "Synth.h"

namespace {
Samples Done(Samples samples) {
    FadeEdges(samples, 0.002f, 0.01f);
    Normalize(samples, MinusThreeDb);
    return samples;
}

Note Bell(float start, int midiNote, float duration) {
    Note bell;
    bell.start = start;
    bell.duration = duration;
    bell.frequency = NoteFrequency(midiNote);
    bell.partials = {1.0f, 0.4f, 0.2f};
    bell.attack = 0.003f;
    bell.decay = duration * 0.5f;
    bell.release = 0.03f;
    return bell;
}

// Two quick rising notes.
Samples PickUp() {
    Samples s = Silence(0.3f);
    AddNote(s, Bell(0.0f, 84, 0.12f));
    AddNote(s, Bell(0.07f, 91, 0.22f));
    return Done(s);
}

// A hollow metal knock and a slosh.
Samples FuelCan() {
    Samples s = Silence(0.4f);
    Note knock;
    knock.duration = 0.25f;
    knock.frequency = 220.0f;
    knock.partials = {1.0f, 0.6f, 0.5f};
    knock.ratios = {1.0f, 2.76f, 5.4f};
    knock.attack = 0.001f;
    knock.decay = 0.06f;
    AddNote(s, knock);
    AddNoise(s, {0.05f, 0.3f, 0.08f, 900.0f, 200.0f, 0.5f, 31ull});
    return Done(s);
}

Samples Checkpoint() {
    Samples s = Silence(0.6f);
    AddNote(s, Bell(0.0f, 88, 0.55f));
    AddNote(s, Bell(0.0f, 95, 0.45f));
    return Done(s);
}

// Up the major chord, the last note held.
Samples Finish() {
    Samples s = Silence(1.3f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        Note note = Bell(0.12f * static_cast<float>(i), notes[i], i == 3 ? 1.0f : 0.2f);
        note.partials = {1.0f, 0.5f, 0.3f, 0.15f};
        note.decay = i == 3 ? 0.6f : 0.15f;
        AddNote(s, note);
    }
    return Done(s);
}

Samples TimeUp() {
    Samples s = Silence(0.7f);
    Note buzz;
    buzz.duration = 0.65f;
    buzz.frequency = 110.0f;
    buzz.partials = {1.0f, 0.7f, 0.5f, 0.4f, 0.3f};
    buzz.attack = 0.01f;
    buzz.release = 0.08f;
    AddNote(s, buzz);
    return Done(s);
}

// Wheels on the ground and a low hum: one second whose ends meet, so that it loops without a click.
Samples Wheels() {
    Samples s = Silence(1.0f);
    Note hum;
    hum.duration = 1.0f;
    hum.frequency = 60.0f;
    hum.partials = {1.0f, 0.5f, 0.25f};
    hum.attack = 0.0f;
    hum.release = 0.0f;
    hum.vibratoRate = 4.0f;
    hum.vibratoDepth = 0.02f;
    AddNote(s, hum);
    AddNoise(s, {0.0f, 1.0f, 0.0f, 400.0f, 60.0f, 0.35f, 41ull});
    Normalize(s, MinusThreeDb * 0.6f);
    return s;
}
}  // namespace

void QueueWorldSounds(Jobs& jobs, AssetWriter& out) {
    jobs.Add([&out] { out.Sound("world_pickup", PickUp()); });
    jobs.Add([&out] { out.Sound("world_fuel", FuelCan()); });
    jobs.Add([&out] { out.Sound("world_checkpoint", Checkpoint()); });
    jobs.Add([&out] { out.Sound("world_finish", Finish()); });
    jobs.Add([&out] { out.Sound("world_time_up", TimeUp()); });
    jobs.Add([&out] { out.Sound("world_wheels", Wheels()); });
}
