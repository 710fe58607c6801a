/*
 * Mixes the submitted voices into stereo samples. Submit leaves a complete list under the lock;
 * each Mix first takes the newest list and matches it by id with the voices already playing, which
 * keep their positions. Every playing voice is then added to the output or, at zero gain, only
 * moved forward. MixS16 does the same through a scratch buffer and bends loud sums before
 * converting them.
 */
#include "app/Mixer.h"

#include <algorithm>
#include <cmath>

void Mixer::Submit(std::vector<MixVoice> voices) {
    {
        std::lock_guard<std::mutex> guard(lock);
        // A second Submit before the next Mix replaces the first list, so each list has to name
        // all voices that should go on.
        submitted.swap(voices);
        hasSubmitted = true;
    }
    // `voices` now holds the list the audio thread handed back: freed here, not in the callback.
}

void Mixer::TakeSubmitted() {
    std::lock_guard<std::mutex> guard(lock);
    if (!hasSubmitted) return;
    newest.swap(submitted);
    hasSubmitted = false;
    // Runs with the lock still held, so a Submit arriving meanwhile waits for it to end.
    Reconcile();
}

void Mixer::Reconcile() {
    for (Playing& state : playing) state.listed = false;
    for (const MixVoice& voice : newest) {
        auto it = std::find_if(playing.begin(), playing.end(),
                               [&](const Playing& p) { return p.voice.id == voice.id; });
        if (it == playing.end()) {
            const double rate = voice.clip ? voice.clip->frequency() : kRate;
            // The start time becomes a position in samples: 0.5 seconds at 44100 is 22050. It
            // counts only when the id is new; later lists do not move the voice.
            playing.push_back({voice, std::max(voice.startSeconds, 0.0) * rate, true, false});
        } else {
            const std::uint64_t id = it->voice.id;
            it->voice = voice;  // gain, pitch and loop may change while it plays
            it->voice.id = id;
            it->listed = true;
        }
    }
    // Finished voices stay while listed, so their id does not start again. A voice dropped from
    // the list is cut at once if it loops or stands still, but a one-shot may play out if little
    // is left: 4410 samples at 44100 and pitch 2 are 0.05 seconds, compared with kTailSeconds.
    std::erase_if(playing, [](const Playing& p) {
        if (p.finished) return !p.listed;
        if (p.listed) return false;
        const auto& clip = p.voice.clip;
        if (p.voice.loop || p.voice.pitch <= 0.0f || !clip) return true;
        const double left =
            (static_cast<double>(clip->samples().size()) - p.position) / (clip->frequency() * p.voice.pitch);
        return left > kTailSeconds;
    });
}

void Mixer::Mix(float* out, int frames) {
    TakeSubmitted();
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    for (Playing& state : playing) {
        if (!state.voice.clip || state.voice.clip->samples().empty())
            state.finished = true;  // a name without sound
        if (state.finished || state.voice.pitch <= 0.0f) continue;
        if (state.voice.gain == 0.0f) {
            // A silent voice still moves on, so raising its gain later resumes where it would have
            // been.
            Skip(state, frames);
        } else {
            Render(state, out, frames);
        }
    }
    // Voices that played out after leaving the list are forgotten; listed ones stay finished so
    // that they do not start again.
    std::erase_if(playing, [](const Playing& p) { return p.finished && !p.listed; });
}

void Mixer::Render(Playing& state, float* out, int frames) {
    const std::vector<float>& data = state.voice.clip->samples();
    const double length = static_cast<double>(data.size());
    // Clip samples per output frame. A clip at half of kRate with pitch 1 moves 0.5 a frame, so
    // every second output lies between two samples.
    const double step = state.voice.pitch * state.voice.clip->frequency() / static_cast<double>(kRate);
    const float gain = state.voice.gain;
    double position = state.position;
    for (int i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!state.voice.loop) {
                state.finished = true;
                break;
            }
            // Keeps the overshoot, so a loop of 100 samples goes from 100.5 to 0.5 without a jump
            // in timing.
            position = std::fmod(position, length);
        }
        const auto index = static_cast<std::size_t>(position);
        const float frac = static_cast<float>(position - static_cast<double>(index));
        std::size_t following = index + 1;
        // The last sample blends into the first one in a loop, and is held in a one-shot.
        if (following >= data.size()) following = state.voice.loop ? 0 : index;
        const float sample = (data[index] + (data[following] - data[index]) * frac) * gain;
        out[2 * i] += sample;
        out[2 * i + 1] += sample;
        position += step;
    }
    state.position = position;
    // Catches a clip that ends exactly with this buffer; the loop above would notice only on the
    // next call.
    if (!state.voice.loop && state.position >= length) state.finished = true;
}

void Mixer::Skip(Playing& state, int frames) {
    const double length = static_cast<double>(state.voice.clip->samples().size());
    const double step = state.voice.pitch * state.voice.clip->frequency() / static_cast<double>(kRate);
    state.position += step * frames;
    if (state.position < length) return;
    if (state.voice.loop) {
        state.position = std::fmod(state.position, length);
    } else {
        state.finished = true;
    }
}

// Leaves values up to 0.8 alone and bends louder ones towards 1: an input of 1.0 gives 0.8 + 0.2 *
// tanh(1), about 0.95. The result stays within -1 to 1, so MixS16 can scale it by 32767 without
// overflow.
float Mixer::SoftClip(float x) {
    constexpr float knee = 0.8f;
    const float magnitude = std::abs(x);
    if (magnitude <= knee) return x;
    const float bent = knee + (1.0f - knee) * std::tanh((magnitude - knee) / (1.0f - knee));
    return x < 0.0f ? -bent : bent;
}

void Mixer::MixS16(std::int16_t* out, int frames) {
    const std::size_t count = static_cast<std::size_t>(frames) * 2;
    // The buffer only grows, so later calls of the same or a smaller size allocate nothing here.
    if (scratch.size() < count) scratch.resize(count);
    Mix(scratch.data(), frames);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(SoftClip(scratch[i]) * 32767.0f));
    }
}
