#include "audio/AudioPlayer.h"

#include "game/SceneRules.h"

Ref<AudioPlayer> AudioPlayer::Instance;

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&AudioPlayer::CheckScene);
}  // namespace

void AudioPlayer::PlayCheckedOnce(const AudioClipPtr& clip) {
    // The library's clip, not the caller's: scenes hand in namesakes of the folder's clips.
    if (oneShotSoundsSource) oneShotSoundsSource->PlayOneShot(LibraryClip(clip));
}

void AudioPlayer::CheckScene(const AudioPlayer& player, const SceneContents& /*scene*/, SceneReport& report) {
    if (!player.oneShotSoundsSource)
        report.Violation("AudioPlayer.oneShotSoundsSource is not set; every short sound plays through it");
    if (!player.loopSoundSource)
        report.Violation("AudioPlayer.loopSoundSource is not set; the shared loop plays on it");
}
