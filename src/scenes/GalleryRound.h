#pragma once
// Runs the gallery's round on the game controller: once the countdown is through it drives the
// clock down from timeToGameOver every frame, and when the player's health is gone or the clock
// has run out it pays the score as coins and ends the game with the score on the result label
// ("Time's up! 120 points", "Shot down! 120 points").
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class EpicGame;

class GalleryRound : public Component {
public:
    Ref<EpicGame> game;

    void Update() override;

    // The text the round ends with, for the score the game has.
    static std::string ResultText(bool shotDown, int score);

private:
    bool over = false;
};
