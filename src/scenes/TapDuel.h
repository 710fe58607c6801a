#pragma once
// The demo's duel: every tap on a side's control counts one for that side, and the first side to
// reach tapsToWin wins. In a one-player game the opponent is a bot tapping every botPeriod seconds
// of game time. The game controller calls on no duel but the arm-wrestling one, so this one begins
// its round once the controller has opened the game and its countdown is over, and it plays two
// players when the two-player start control is what started the game.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

class EpicGame;
class MyButton;

class TapDuel : public Component {
public:
    int tapsToWin = 20;
    float botPeriod = 0.4f;
    Ref<UILabel> firstScoreText;
    Ref<UILabel> secondScoreText;
    Ref<GameObject> firstPlayerBtn;
    Ref<GameObject> secondPlayerBtn;
    Ref<MyButton> twoPlayersStart;
    Ref<EpicGame> EG;

    void Start() override;
    void Update() override;
    void TapFP();
    void TapSP();

private:
    void RoundBegins();
    void Count(int& taps, const Ref<UILabel>& label, bool secondSide);

    bool roundRunning = false;
    bool over = false;
    bool twoPlayerGame = false;
    int firstTaps = 0;
    int secondTaps = 0;
};
