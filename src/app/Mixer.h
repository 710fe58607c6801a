#pragma once
// Our own mixer, run inside the SDL audio callback: every voice of the scene with its gain, pitch
// (linear-interpolation resampling) and loop flag, one-shots overlapping freely. The main thread
// submits the voices it wants heard once per frame; the mixer keeps its own play positions, so the
// sound does not stutter with the frame rate.
//   - A voice id seen for the first time starts at its start position, once.
//   - A voice missing from the newest list stops, unless it was about to end anyway: the scene
//     drops a one-shot when its own clock says it is over, which is a little before the mixer,
//     started later, has played its tail.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

struct MixVoice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    double startSeconds = 0.0;
    float gain = 1.0f;  // 0 when muted: the voice goes on silently and can be unmuted in place
    float pitch = 1.0f;
    bool loop = false;
};

class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr double kTailSeconds = 0.15;  // how close to its end a dropped voice plays out

    // Main thread.
    void Submit(std::vector<MixVoice> voices);
    // Audio thread: `frames` interleaved stereo frames, overwriting `out`.
    void Mix(float* out, int frames);
    void MixS16(std::int16_t* out, int frames);
    // Keeps quiet sums exact and bends loud ones smoothly below full scale.
    static float SoftClip(float x);
    std::size_t PlayingCount() const { return playing.size(); }

private:
    struct Playing {
        MixVoice voice;
        double position;  // in clip samples
        bool listed;      // in the newest list
        bool finished;
    };
    void TakeSubmitted();
    void Reconcile();
    static void Render(Playing& state, float* out, int frames);
    static void Skip(Playing& state, int frames);

    std::mutex lock;
    std::vector<MixVoice> submitted;  // guarded by lock
    bool hasSubmitted = false;        // guarded by lock
    std::vector<MixVoice> newest;     // audio thread only from here on
    std::vector<Playing> playing;
    std::vector<float> scratch;
};
