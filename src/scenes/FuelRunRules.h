#pragma once
// The fuel run's game: the dashboard burns fuel by the distance driven (the game controller's fuel
// step refills the gauge from a spare can when it runs dry); this shows the distance score on the
// HUD and, once the gauge is empty with no can left, pays the distance as coins and ends the game.
#include <string>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/UILabel.h"

class EpicGame;

class FuelRunRules : public Component {
public:
    Ref<EpicGame> game;
    Ref<UILabel> scoreLabel;  // the HUD's score: metres driven, as they will be paid
    AudioClipPtr emptySound;

    void Update() override;

    static std::string ResultText(int metres);

private:
    void End(EpicGame& running);

    FieldCheck check{true};
};
