#include "audio/AudioPlayer.h"

Ref<AudioPlayer> AudioPlayer::Instance;

void AudioPlayer::PlayCheckedOnce(const AudioClipPtr& clip) {
    // The library's clip, not the caller's: scenes hand in namesakes of the folder's clips.
    if (oneShotSoundsSource) oneShotSoundsSource->PlayOneShot(LibraryClip(clip));
}
