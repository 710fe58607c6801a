#pragma once
// The twin of AudioPlayer for scenes that want every short sound on its own object: each one is a
// child "OneShotObject_<clip name>" that lives for the length of its clip. Those objects are not
// in `sources`, so MuteSounds never silences them.
#include <string>

#include "audio/SoundLibraryPlayer.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class SoundPlayer : public SoundLibraryPlayer {
public:
    static Ref<SoundPlayer> Instance;

protected:
    void RegisterAsInstance() override { Instance = this; }
    void PlayCheckedOnce(const AudioClipPtr& clip) override { CreateOneShotObject(clip, clip->name()); }

private:
    void CreateOneShotObject(const AudioClipPtr& clip, const std::string& postfix);
};
