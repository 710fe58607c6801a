#include "app/AudioOutput.h"

#include <dlfcn.h>

#include <string>

#include "platform/Debug.h"

namespace {
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card the ALSA library prints its own complaints, line after line, before SDL
// even reports the failure; our one information line says all a player needs. SDL loads the
// same library later, so the handler set here stays in force (the handle is kept for that).
void QuietAlsa() {
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaMessage);
}
}  // namespace

AudioOutput::~AudioOutput() {
    Close();
}

bool AudioOutput::Open() {
    if (device != 0) return true;
    QuietAlsa();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::Log(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
            return false;
        }
        ownsSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = Mixer::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    // No allowed changes: SDL converts to whatever the card wants, and our callback stays simple.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        Debug::Log(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        Close();
        return false;
    }
    SDL_PauseAudioDevice(device, paused ? 1 : 0);
    return true;
}

void AudioOutput::Close() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem = false;
}

void AudioOutput::LetGo() {
    // Pausing takes the device's lock: once it returns, the callback is not running and will not
    // run again, so this object may go.
    if (device != 0) SDL_PauseAudioDevice(device, 1);
    device = 0;
    ownsSubsystem = false;
}

void AudioOutput::Submit(std::vector<MixVoice> voices) {
    if (device != 0) mixer.Submit(std::move(voices));
}

void AudioOutput::SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    // A paused device calls no callback, so the mixer's play positions wait where they are.
    if (device != 0) SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

void AudioOutput::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_AUDIODEVICEREMOVED || event.adevice.iscapture || event.adevice.which != device ||
        device == 0)
        return;
    Debug::Log("sound: the audio device is gone; playing silently");
    SDL_CloseAudioDevice(device);
    device = 0;
}

void SDLCALL AudioOutput::Callback(void* self, Uint8* stream, int length) {
    auto* output = static_cast<AudioOutput*>(self);
    const int frames = length / static_cast<int>(sizeof(std::int16_t) * kChannels);
    output->mixer.MixS16(reinterpret_cast<std::int16_t*>(stream), frames);
    output->mixedFrames += frames;
}
