#pragma once
// Plays the fanfare when the end-of-game panel opens: the winning tune, except when the bot has
// beaten the player, who hears the losing one. It sits on the end-of-game panel.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class ArmControll;
class EpicGame;

class DuelResultSound : public Component {
public:
    Ref<EpicGame> game;
    Ref<ArmControll> duel;
    AudioClipPtr win;
    AudioClipPtr lose;

    void OnEnable() override;
};
