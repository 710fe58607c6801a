#pragma once
// The sound card, fed by our mixer from SDL's audio callback. Without a sound card, or once the
// card is gone, the game plays on silently; either is said once in an information line.
#include <SDL.h>

#include <atomic>
#include <vector>

#include "app/Mixer.h"

class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // False when there is no device (already reported); the game goes on silently.
    bool Open();
    void Close();
    // For a program about to end: the device falls silent and stops calling the mixer at once,
    // and is left for the process's end to close. Closing it here would wait out the device's
    // last periods, about 60 ms, for sound nobody hears.
    void LetGo();
    void Submit(std::vector<MixVoice> voices);
    // Holds the sound where it is (an ad covers the game) and lets it go on from there.
    void SetPaused(bool pause);
    // Watches for the device being unplugged.
    void HandleEvent(const SDL_Event& event);

    bool isOpen() const { return device != 0; }
    bool isPaused() const { return paused; }
    SDL_AudioDeviceID deviceId() const { return device; }
    long long framesMixed() const { return mixedFrames.load(); }

private:
    static void SDLCALL Callback(void* self, Uint8* stream, int length);

    Mixer mixer;
    SDL_AudioDeviceID device = 0;
    bool ownsSubsystem = false;
    bool paused = false;
    std::atomic<long long> mixedFrames{0};
};
