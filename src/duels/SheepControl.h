#pragma once
// The sheep tap duel: for a tap phase of 5 s each side taps as fast as it can, every counted tap
// filling its power bar; then both sheep are set to fight, run at each other, the punch sounds, and
// after a pause the side that tapped more wins. Against the bot (one player) every counted tap of
// the player earns a coin times the chosen sheep's multiplier; two players tap on one device.
//
// The run accelerates from the moment it begins (runAcceleration world units/s^2, so it lasts the
// same at any frame rate) and stops each sheep at its meeting point. When the round is over the
// duel ends the game through the game controller, the left side winning as the first player and
// the right side as the second; a tie ends it too, with `tieText` on the winner label, and nobody
// wins. Presentation hears every counted tap and the end through the notifications of Duel and
// `tied`.
//
// Scene data a builder sets: the tap controls (TimeToFapF on the first, TimeToFapS on the second
// in two-player mode), the sheep lists and their animators (equal lengths per side; each animator
// plays idle by default, its fight flip-book while "Fight" holds and its punch while "Fight" and
// "Punch" hold), the power bars, timerText, punch, cam, botPower (above 0), the sheep's starting
// positions (left of x 3.25 and right of x 7.25). The scene calls OnePlayerActivate or
// TwoPlayersActivate when the game opens and RoundBegins when the countdown ends.
#include <string>
#include <vector>

#include "duels/Duel.h"
#include "game/FieldCheck.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

class EpicGame;

enum class SheepOutcome { Undecided, FirstWon, SecondWon, Tie };

class SheepControl : public Duel {
public:
    Ref<GameObject> firstPlayerBtn;
    Ref<GameObject> secondPlayerBtn;
    std::vector<Ref<GameObject>> onePlayerItemsPl;
    std::vector<Ref<GameObject>> onePlayerItemsAi;
    std::vector<Ref<GameObject>> twoPlayerItemsFirst;
    std::vector<Ref<GameObject>> twoPlayerItemsSecond;
    std::vector<Ref<Animator>> sheepsOnePlayerAnim;
    std::vector<Ref<Animator>> sheepsAiPlayerAnim;
    Ref<Animator> currentOnePlayerSheepAnim;
    Ref<Animator> currentAiPlayerSheepAnim;
    Ref<Animator> currentFirstPlayerSheepAnim;
    Ref<Animator> currentSecondPlayerSheepAnim;
    Ref<GameObject> currentSheepGoF;
    Ref<GameObject> currentSheepGoS;
    int currentSheepNmb = 0;
    bool twoPlayers = false;
    float roundTime = 0.0f;
    bool tapTime = false;
    int tapPowerF = 0;
    int tapPowerS = 0;
    float botPower = 0.5f;
    Ref<UISprite> firstPlayerPowerBar;
    Ref<UISprite> secondPlayerPowerBar;
    Ref<UILabel> timerText;
    AudioClipPtr punch;
    bool whoWin = false;
    Ref<GameObject> cam;
    Ref<EpicGame> EG;
    // The run: world units/s^2 from the moment it begins.
    float runAcceleration = 6.0f;
    std::string tieText = "Draw!";

    static constexpr float kTapPhaseSeconds = 5.0f;
    static constexpr float kBarPerTap = 0.025f;
    static constexpr float kFightWait = 2.0f;
    static constexpr float kMeetF = 3.25f;  // world x where the left-side sheep stops
    static constexpr float kMeetS = 7.25f;  // and the right-side one

    // Besides the duel's notifications (a counted tap is `pushed`, a winner `winnerDecided` with
    // the winner's taps as its score), a tie, which has no winner to tell, each coin paid for a
    // counted tap of the one player, the end of the tap phase (the sheep are set to fight and the
    // run begins), and the punch as it sounds.
    Event tied;
    Event coinEarned;
    Event fightBegan;
    Event punched;

    void Start() override;
    void Update() override;

    void OnePlayerActivate(int player);
    void TwoPlayersActivate(int firstPlayer, int secondPlayer);
    void RoundBegins();
    void TimeToFapF();
    void TimeToFapS();
    Routine AnimBeforeWin(float waitTime);
    void RoundOver();
    void Fight() {}

    SheepOutcome outcome() const { return result; }
    // Game seconds since the run began; 0 before it.
    float runTime() const { return static_cast<float>(runSeconds); }

private:
    void TapPhase();
    void Approach();
    void Activate(const std::vector<Ref<GameObject>>& sheep, const char* sheepName,
                  const std::vector<Ref<Animator>>& animators, const char* animatorsName, int index,
                  Ref<GameObject>& shown, Ref<Animator>& animator, const char* where);
    // Moves a sheep along x in `direction` (+1 or -1) toward its meeting point; true once it stands
    // there or beyond.
    bool Run(const Ref<GameObject>& sheep, const char* sheepName, float startX, float meet, float direction);
    void FillBar(const Ref<UISprite>& bar, const char* barName);
    void ShowTime();
    void SetFightParameter(const char* parameter);
    void SetParameter(const Ref<Animator>& animator, const char* animatorName, const char* parameter);
    void Arrived(bool leftSide);
    void PlayPunch();
    void PayCoin();
    void EndGame();

    bool punchs = false;
    FieldCheck check{true};  // the approach checks every frame: each problem is reported once
    SheepOutcome result = SheepOutcome::Undecided;
    bool running = false;
    double runSeconds = 0.0;
    float startF = 0.0f;
    float startS = 0.0f;
    bool arrivedF = false;
    bool arrivedS = false;
};
