#pragma once
// A checkpoint of the race: the chair ("Player") passing through its trigger while it is the next
// one moves the game controller on to the following checkpoint (or marks the race finished at the
// last), counts as one item toward the coins and rings the bell. Any other gate, or the same one
// again, changes nothing.
#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class EpicGame;

class CheckpointRaceGate : public Component {
public:
    Ref<EpicGame> game;
    AudioClipPtr passSound;

    void OnTriggerEnter(Collider& other) override;

private:
    FieldCheck check;
};
