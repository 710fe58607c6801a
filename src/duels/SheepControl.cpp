#include "duels/SheepControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "audio/AudioPlayer.h"
#include "game/EpicGame.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "rewards/RewardedVideoController.h"

namespace {
// Times the fast path below writes; anything longer goes through fmt.
constexpr double kFastTextBelow = 1e7;

// The text "{:.2f}" gives for a time of 0 or more, written by hand into `text` because the timer
// changes it every frame and a formatting call cost more than the rest of the frame. The hundredths
// are exact in double (a float times 100 needs at most 31 bits) and llrint rounds a tie to even, as
// fmt does.
std::string_view TwoDecimals(long long hundredths, char (&text)[24]) {
    char* end = std::to_chars(text, text + 20, hundredths / 100).ptr;
    const int fraction = static_cast<int>(hundredths % 100);
    *end++ = '.';
    *end++ = static_cast<char>('0' + fraction / 10);
    *end++ = static_cast<char>('0' + fraction % 10);
    return {text, static_cast<std::size_t>(end - text)};
}
}  // namespace

void SheepControl::Start() {
    EG = EpicGame::Instance;
}

// ---- activation --------------------------------------------------------------------------------

void SheepControl::OnePlayerActivate(int player) {
    const char* where = "SheepControl.OnePlayerActivate";
    currentSheepNmb = player;
    Activate(onePlayerItemsPl, "onePlayerItemsPl", sheepsOnePlayerAnim, "sheepsOnePlayerAnim", player,
             currentSheepGoF, currentOnePlayerSheepAnim, where);
    const int bot = Random::Range(0, static_cast<int>(onePlayerItemsAi.size()));
    Activate(onePlayerItemsAi, "onePlayerItemsAi", sheepsAiPlayerAnim, "sheepsAiPlayerAnim", bot,
             currentSheepGoS, currentAiPlayerSheepAnim, where);
    roundTime = kTapPhaseSeconds;
}

void SheepControl::TwoPlayersActivate(int firstPlayer, int secondPlayer) {
    const char* where = "SheepControl.TwoPlayersActivate";
    Activate(twoPlayerItemsFirst, "twoPlayerItemsFirst", sheepsOnePlayerAnim, "sheepsOnePlayerAnim",
             firstPlayer, currentSheepGoF, currentFirstPlayerSheepAnim, where);
    Activate(twoPlayerItemsSecond, "twoPlayerItemsSecond", sheepsAiPlayerAnim, "sheepsAiPlayerAnim",
             secondPlayer, currentSheepGoS, currentSecondPlayerSheepAnim, where);
    twoPlayers = true;
    roundTime = kTapPhaseSeconds;
}

void SheepControl::Activate(const std::vector<Ref<GameObject>>& sheep, const char* sheepName,
                            const std::vector<Ref<Animator>>& animators, const char* animatorsName, int index,
                            Ref<GameObject>& shown, Ref<Animator>& animator, const char* where) {
    GameObject* chosen = check.NeedEntry(sheep, index, where, sheepName, "character index");
    if (chosen) chosen->SetActive(true);
    shown = chosen;
    animator = check.NeedEntry(animators, index, where, animatorsName, "character index");
}

// ---- the tap phase -----------------------------------------------------------------------------

void SheepControl::RoundBegins() {
    const char* where = "SheepControl.RoundBegins";
    if (GameObject* button = check.Need(firstPlayerBtn, where, "firstPlayerBtn")) button->SetActive(true);
    if (twoPlayers) {
        if (GameObject* button = check.Need(secondPlayerBtn, where, "secondPlayerBtn"))
            button->SetActive(true);
        tapTime = true;
        return;
    }
    tapTime = true;
    Debug::Log("Lolo");
    if (botPower <= 0.0f) {
        Debug::LogError(fmt::format("{}: botPower is {}; the bot would tap every frame", where, botPower));
    }
    InvokeRepeating("TimeToFapS", &SheepControl::TimeToFapS, 0.05f, botPower);
}

void SheepControl::TimeToFapF() {
    if (!tapTime) return;
    tapPowerF += 1;
    FillBar(firstPlayerPowerBar, "firstPlayerPowerBar");
    if (!twoPlayers) PayCoin();
    pushed.Raise({DuelSide::First, false});
}

// The bot's call is never cancelled: after the tap phase its taps fall here and are ignored.
void SheepControl::TimeToFapS() {
    if (!tapTime) return;
    tapPowerS += 1;
    FillBar(secondPlayerPowerBar, "secondPlayerPowerBar");
    pushed.Raise({DuelSide::Second, !twoPlayers});
}

void SheepControl::FillBar(const Ref<UISprite>& bar, const char* barName) {
    if (UISprite* widget = check.Need(bar, "SheepControl.Tap", barName))
        widget->SetFillAmount(widget->fillAmount() + kBarPerTap);
}

void SheepControl::PayCoin() {
    RewardedVideoController* rewards = check.Need(RewardedVideoController::Instance, "SheepControl.TimeToFapF",
                                                  "RewardedVideoController.Instance");
    if (!rewards) return;
    rewards->AddCurrency(1, currentSheepNmb);
    coinEarned.Raise();
}

// ---- every frame -------------------------------------------------------------------------------

void SheepControl::Update() {
    TapPhase();
    Approach();
}

void SheepControl::TapPhase() {
    if (roundTime > 0.0f && tapTime) {
        roundTime -= Time::deltaTime();
        ShowTime();
    } else if (roundTime <= 0.0f && tapTime) {
        roundTime = 0.0f;
        tapTime = false;
        StartCoroutine("AnimBeforeWin", AnimBeforeWin(kFightWait));
        fightBegan.Raise();
    }
}

// The last frame of the phase takes the time below 0; the player sees it run out at 0.00.
void SheepControl::ShowTime() {
    UILabel* label = check.Need(timerText, "SheepControl.Update", "timerText");
    if (!label) return;
    const double left = std::max(0.0, static_cast<double>(roundTime));
    if (!(left < kFastTextBelow)) {
        label->SetText(fmt::format("{:.2f}", left));
        return;
    }
    char text[24];
    label->SetText(TwoDecimals(std::llrint(left * 100.0), text));
}

void SheepControl::Approach() {
    if (roundTime > 0.0f || tapTime || (arrivedF && arrivedS)) return;
    EpicGame* game = check.Need(EG, "SheepControl.Update", "EG");
    if (!game || !game->isStart) return;
    if (!running) {
        running = true;
        if (GameObject* sheep = currentSheepGoF.Get()) startF = sheep->transform().position().x;
        if (GameObject* sheep = currentSheepGoS.Get()) startS = sheep->transform().position().x;
    }
    runSeconds += Time::deltaTime();
    if (Run(currentSheepGoF, "currentSheepGoF", startF, kMeetF, 1.0f)) {
        PlayPunch();
        Arrived(true);
    }
    if (Run(currentSheepGoS, "currentSheepGoS", startS, kMeetS, -1.0f)) Arrived(false);
}

// The distance run depends only on the time since the run began, never on the frame rate or on
// how long the app has been running, and the sheep never passes its meeting point.
bool SheepControl::Run(const Ref<GameObject>& sheep, const char* sheepName, float startX, float meet,
                       float direction) {
    GameObject* object = check.Need(sheep, "SheepControl.Update", sheepName);
    if (!object) return false;
    Transform& place = object->transform();
    glm::vec3 at = place.position();
    if ((meet - at.x) * direction <= 0.0f) return true;
    const float travelled = 0.5f * runAcceleration * static_cast<float>(runSeconds * runSeconds);
    at.x = startX + direction * travelled;
    if ((meet - at.x) * direction < 0.0f) at.x = meet;
    place.SetPosition(at);
    return false;
}

void SheepControl::PlayPunch() {
    if (punchs) return;
    punchs = true;
    if (AudioPlayer* player =
            check.Need(AudioPlayer::Instance, "SheepControl.Update", "AudioPlayer.Instance"))
        player->PlaySound(punch);
    punched.Raise();
}

void SheepControl::Arrived(bool leftSide) {
    bool& arrived = leftSide ? arrivedF : arrivedS;
    if (arrived) return;
    arrived = true;
    if (twoPlayers) {
        SetParameter(leftSide ? currentFirstPlayerSheepAnim : currentSecondPlayerSheepAnim,
                     leftSide ? "currentFirstPlayerSheepAnim" : "currentSecondPlayerSheepAnim", "Punch");
    } else {
        SetParameter(leftSide ? currentOnePlayerSheepAnim : currentAiPlayerSheepAnim,
                     leftSide ? "currentOnePlayerSheepAnim" : "currentAiPlayerSheepAnim", "Punch");
    }
}

// ---- the fight and the end ---------------------------------------------------------------------

Routine SheepControl::AnimBeforeWin(float waitTime) {
    const char* where = "SheepControl.AnimBeforeWin";
    if (GameObject* button = check.Need(firstPlayerBtn, where, "firstPlayerBtn")) button->SetActive(false);
    // Only a two-player scene must have the second control; a one-player one may leave it out.
    if (GameObject* button =
            twoPlayers ? check.Need(secondPlayerBtn, where, "secondPlayerBtn") : secondPlayerBtn.Get())
        button->SetActive(false);
    SetFightParameter("Fight");
    co_await WaitForSeconds(waitTime);
    RoundOver();
}

void SheepControl::SetFightParameter(const char* parameter) {
    if (twoPlayers) {
        SetParameter(currentFirstPlayerSheepAnim, "currentFirstPlayerSheepAnim", parameter);
        SetParameter(currentSecondPlayerSheepAnim, "currentSecondPlayerSheepAnim", parameter);
    } else {
        SetParameter(currentOnePlayerSheepAnim, "currentOnePlayerSheepAnim", parameter);
        SetParameter(currentAiPlayerSheepAnim, "currentAiPlayerSheepAnim", parameter);
    }
}

void SheepControl::SetParameter(const Ref<Animator>& animator, const char* animatorName,
                                const char* parameter) {
    if (Animator* target = check.Need(animator, "SheepControl", animatorName))
        target->SetBool(parameter, true);
}

void SheepControl::RoundOver() {
    if (tapPowerF > tapPowerS) whoWin = true;
    if (GameObject* camera = check.Need(cam, "SheepControl.RoundOver", "cam")) camera->SetActive(false);
    EndGame();
}

// The game controller's winner flag means "the second player won"; whoWin here means the left side.
void SheepControl::EndGame() {
    result = tapPowerF > tapPowerS   ? SheepOutcome::FirstWon
             : tapPowerF < tapPowerS ? SheepOutcome::SecondWon
                                     : SheepOutcome::Tie;
    if (EpicGame* game = check.Need(EG, "SheepControl.RoundOver", "EG")) {
        // A tie has no winner for the controller to name: the panel shows the duel's own text.
        if (result == SheepOutcome::Tie) {
            game->GameOverWithText(tieText);
        } else {
            game->GameOver(result == SheepOutcome::SecondWon);
        }
    }
    if (result == SheepOutcome::Tie) {
        tied.Raise();
        return;
    }
    const bool second = result == SheepOutcome::SecondWon;
    winnerDecided.Raise(
        {second ? DuelSide::Second : DuelSide::First, second && !twoPlayers, second ? tapPowerS : tapPowerF});
}
