// The shooting gallery's sounds: the shot, the bolt cycle, the reload, the empty click, three case
// clinks, the body hit, the headshot and the enemy's shot back.
#include <string>

#include "Catalog.h"
#include "Synth.h"

namespace {
// Every builder in this file ends here. The fade comes before the normalizing, so the final level
// is set on the samples as they will be heard, which matters for sounds that are loudest at their
// very start. It also means the gains inside a builder only balance its layers against each other;
// they do not make one sound louder than another.
Samples Done(Samples samples) {
    FadeEdges(samples, 0.001f, 0.01f);
    Normalize(samples, MinusThreeDb);
    return samples;
}

// A shot is two layers of noise over a falling boom. A pitch of 0.7, used for the enemy, starts
// the boom at 77 instead of 110, but both shots glide down to the same 40. The two noises take
// seed and seed + 1, so callers should keep their seeds at least two apart, as 11 and 17 are.
Samples Shot(float pitch, uint64_t seed) {
    Samples s = Silence(0.5f);
    AddNoise(s, {0.0f, 0.45f, 0.09f, 3500.0f * pitch, 60.0f, 1.0f, seed});
    AddNoise(s, {0.0f, 0.03f, 0.008f, 0.0f, 2000.0f, 0.6f, seed + 1});
    Note boom;
    boom.duration = 0.35f;
    boom.frequency = 110.0f * pitch;
    boom.glideTo = 40.0f;
    boom.partials = {1.0f, 0.4f};
    boom.attack = 0.001f;
    boom.decay = 0.09f;
    AddNote(s, boom);
    return Done(s);
}

// Two metallic knocks: the bolt drawn back and pushed home.
Samples Bolt() {
    Samples s = Silence(0.35f);
    for (float at : {0.0f, 0.18f}) {
        // The start time is mixed into the seed, 31 for the first knock and 49 for the second, so
        // the two do not repeat the same noise.
        AddNoise(s, {at, 0.04f, 0.008f, 7000.0f, 1500.0f, 0.8f, 31ull + static_cast<uint64_t>(at * 100)});
        Note knock;
        knock.start = at;
        knock.duration = 0.06f;
        knock.frequency = 1800.0f;
        knock.partials = {1.0f, 0.5f};
        knock.ratios = {1.0f, 2.7f};
        knock.attack = 0.001f;
        knock.decay = 0.015f;
        knock.gain = 0.5f;
        AddNote(s, knock);
    }
    return Done(s);
}

Samples Reload() {
    Samples s = Silence(0.9f);
    for (float at : {0.0f, 0.3f, 0.42f, 0.75f}) {
        // The last knock starts at 0.75 and lasts 0.05, which leaves 0.1 s of the 0.9 s buffer
        // after it. A later or longer knock needs a longer buffer.
        AddNoise(s, {at, 0.05f, 0.01f, 6000.0f, 900.0f, 0.7f, 41ull + static_cast<uint64_t>(at * 100)});
    }
    return Done(s);
}

Samples EmptyClick() {
    Samples s = Silence(0.12f);
    AddNoise(s, {0.0f, 0.03f, 0.004f, 9000.0f, 2500.0f, 1.0f, 51ull});
    return Done(s);
}

Samples Clink(float frequency) {
    Samples s = Silence(0.15f);
    Note ring;
    ring.duration = 0.15f;
    ring.frequency = frequency;
    ring.partials = {1.0f, 0.6f, 0.3f};
    // For 2400 the upper ratios come to 6624 and 12960. They are not whole multiples, and that is
    // what makes the ring sound like metal.
    ring.ratios = {1.0f, 2.76f, 5.4f};
    ring.attack = 0.001f;
    ring.decay = 0.04f;
    AddNote(s, ring);
    return Done(s);
}

Samples Hit(bool head) {
    Samples s = Silence(head ? 0.6f : 0.4f);
    Note ding;
    ding.duration = head ? 0.55f : 0.3f;
    ding.frequency = head ? NoteFrequency(84) : NoteFrequency(76);
    ding.partials = {1.0f, 0.35f};
    ding.attack = 0.002f;
    ding.decay = head ? 0.2f : 0.1f;
    AddNote(s, ding);
    if (head) {
        // The copy keeps the partials, attack, decay and duration of the first note, so only the
        // start, pitch and gain differ.
        Note up = ding;
        up.start = 0.08f;
        up.frequency = NoteFrequency(91);
        up.gain = 0.7f;
        AddNote(s, up);
    }
    AddNoise(s, {0.0f, 0.05f, 0.01f, 4000.0f, 300.0f, 0.5f, head ? 61ull : 62ull});
    return Done(s);
}
}  // namespace

// The jobs hold a reference to the writer, so it must stay alive until the last of them has run.
void QueueGallerySounds(Jobs& jobs, AssetWriter& out) {
    jobs.Add([&out] { out.Sound("gallery_shot", Shot(1.0f, 11ull)); });
    jobs.Add([&out] { out.Sound("gallery_enemy_shot", Shot(0.7f, 17ull)); });
    jobs.Add([&out] { out.Sound("gallery_bolt", Bolt()); });
    jobs.Add([&out] { out.Sound("gallery_reload", Reload()); });
    jobs.Add([&out] { out.Sound("gallery_empty", EmptyClick()); });
    const float clinks[] = {2400.0f, 2900.0f, 3400.0f};
    // The index and the local array are captured by value, so a job does not depend on this
    // function still running.
    for (int i = 0; i < 3; ++i)
        jobs.Add([&out, i, clinks] { out.Sound("gallery_clink" + std::to_string(i), Clink(clinks[i])); });
    jobs.Add([&out] { out.Sound("gallery_hit", Hit(false)); });
    jobs.Add([&out] { out.Sound("gallery_headshot", Hit(true)); });
}

void QueueGallerySprites(Jobs& jobs, AssetWriter& out);

void QueueGalleryAssets(Jobs& jobs, AssetWriter& out) {
    QueueGallerySprites(jobs, out);
    QueueGallerySounds(jobs, out);
}
