#include "audio/SoundPlayer.h"

#include "platform/World.h"

Ref<SoundPlayer> SoundPlayer::Instance;

void SoundPlayer::CreateOneShotObject(const AudioClipPtr& clip, const std::string& postfix) {
    GameObject& object = CreateChild("OneShotObject_" + postfix);
    // Unlike AudioPlayer, the clip handed in plays, not the library's namesake.
    object.AddComponent<AudioSource>().PlayOneShot(clip);
    world().Destroy(&object, clip->length());
}
