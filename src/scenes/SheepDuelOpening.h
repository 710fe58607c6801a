#pragma once
// The game controller opens only the arm-wrestling duel and ends its countdown on it alone. This
// does the same for the sheep duel: once the controller has opened a game it activates the duel
// with the menu's choice (the character page in one-player mode, both players' characters in
// two-player mode), and once the countdown is over it begins the round.
#include "platform/Component.h"
#include "platform/Ref.h"

class EpicGame;
class EpicSelect;
class MyButton;
class SheepControl;

class SheepDuelOpening : public Component {
public:
    Ref<SheepControl> duel;
    Ref<EpicGame> game;
    Ref<EpicSelect> menu;
    Ref<MyButton> twoPlayersStart;  // pressed when it started the game
    int characterPage = 1;          // the menu page that holds the character choice

    void Update() override;

private:
    void Activate(SheepControl& sheep, const EpicSelect& choices);

    bool activated = false;
    bool begun = false;
};
