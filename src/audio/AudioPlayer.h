#pragma once
// The sound player the game plays through: owns the library of every clip of the resource folder
// "Sounds" and plays clips once (overlapping on one source), on the shared loop source, or on
// named loop objects. A clip is played only when the library holds one of the same name.
#include "audio/SoundLibraryPlayer.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class SceneContents;
class SceneReport;

class AudioPlayer : public SoundLibraryPlayer {
public:
    static Ref<AudioPlayer> Instance;

    // What the player needs of its scene data, checked at load (game/SceneRules.h).
    static void CheckScene(const AudioPlayer& player, const SceneContents& scene, SceneReport& report);

protected:
    void RegisterAsInstance() override { Instance = this; }
    // Short sounds overlap on `oneShotSoundsSource`, so they reach MuteSounds when the scene
    // lists that source in `sources`.
    void PlayCheckedOnce(const AudioClipPtr& clip) override;
};
