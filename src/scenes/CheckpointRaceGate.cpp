/*
 * Lets a trigger entry count only for the "Player" object, in a started game, at the very gate the
 * controller expects; each failed test returns before anything is changed, and a missing
 * AudioPlayer costs only the sound.
 */
#include "scenes/CheckpointRaceGate.h"

#include "audio/AudioPlayer.h"
#include "game/EpicGame.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

void CheckpointRaceGate::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    EpicGame* running = check.Need(game, "game");
    if (!running || !running->isStart || running->nextCheckpoint.Get() != &gameObject()) return;
    running->IncraseCountPickUpItems(0);  // the coins count the gates passed
    running->NextCheckpoint(&gameObject());
    if (AudioPlayer* player = AudioPlayer::Instance.Get()) player->PlaySound(passSound);
}
