#pragma once
// The collect run's game: once the countdown has let the game go, it runs the game controller's
// clock down from timeToGameOver each frame and shows the points on the HUD; when the clock has
// run out it pays the points as coins and ends the game with the items collected.
#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/UILabel.h"

class EpicGame;

class CollectRunRules : public Component {
public:
    Ref<EpicGame> game;
    Ref<UILabel> pointsLabel;  // the HUD's score, the points as they will be paid
    AudioClipPtr timeUpSound;

    void Update() override;

    // "Time's up! 12 items", or "1 item".
    static std::string ResultText(int items);

private:
    void End(EpicGame& running);

    FieldCheck check{true};
};
