#pragma once
// The checkpoint race's game: once the countdown has let the game go, it runs the game
// controller's clock up each frame and shows the gates passed on the HUD; when the last
// checkpoint is reached it pays the gates as coins and ends the game with the time.
#include <string>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/UILabel.h"

class EpicGame;

class CheckpointRaceRules : public Component {
public:
    Ref<EpicGame> game;
    Ref<UILabel> pointsLabel;  // the HUD's score: the coins the gates passed will pay
    AudioClipPtr finishSound;

    void Update() override;

    // "Finished in 01:23", the whole seconds as the record keeps them.
    static std::string ResultText(float seconds);

private:
    void End(EpicGame& running);

    FieldCheck check{true};
};
