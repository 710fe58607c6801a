#pragma once
// The controller of one mini-game scene: opens a game on the menu's choices, runs the start
// countdown, keeps the bookkeeping of the scene's game type, and ends the game when a duel reports
// its winner. Game time stands still (time scale 0) while the menu shows and after game over.
#include <string>
#include <vector>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"

class ArmControll;
class EnemiesSpamer;
class BestScore;
class SceneContents;
class SceneReport;

enum class GameType : std::int32_t { None = 0, CollectedItem = 1, LimitedFuel = 2, Checkpoints = 3 };
enum class SpaceType : std::int32_t { space2D = 0, space3D = 1, space2D_and_space3D = 2 };

class EpicGame : public Component {
public:
    static Ref<EpicGame> Instance;

    // For presentation: a game has opened (isStart has just become true), and it has ended (game
    // over has shown the end-of-game panel and stopped game time).
    Event gameStarted;
    Event gameEnded;

    // Scene data.
    GameType gameType = GameType::None;
    SpaceType spaceType = SpaceType::space2D;
    bool isStart = false;
    bool isOneCarController = false;
    Ref<GameObject> carDummy;
    std::vector<Ref<GameObject>> placeModels;
    int numberScope = 0;
    float HP = 0.0f;
    bool isCountdown = false;
    float timerCountdown = 0.0f;
    Ref<UISprite> countdownSprite;
    Ref<TweenScale> countdownScale;
    std::vector<Sprite> countdown;
    std::vector<AudioClipPtr> countDownSounds;
    Ref<GameObject> collectedItemContainer;
    int countPickUpItems = 0;
    int headshot = 0;
    float timeToGameOver = 0.0f;
    bool isIncraseTimer = false;
    Ref<UILabel> timerIncreaseLabel;
    Ref<UILabel> timerDecreaseLabel;
    std::vector<Ref<GameObject>> checkpoints;
    Ref<UILabel> distanceLabel;
    Ref<UISlider> fuelSlider;
    float fuelValue = 1.0f;
    float factorFuelDecrease = 0.0f;
    float jerrycanValue = 0.0f;
    float jerrycanValueRandom = 0.0f;
    float helpFactorFuelSlider = 0.0f;
    int countFuel = 0;
    std::vector<Ref<UISprite>> fuelCountUI;
    Sprite fuel_On;
    Sprite fuel_Off;
    AudioClipPtr pickUpItemSound;
    AudioClipPtr Headshoot;
    AudioClipPtr enemyShoot;
    Ref<UILabel> playerWon;
    bool cameraIsInside = false;

    // Set by the controller.
    Ref<ArmControll> AC;
    Ref<EnemiesSpamer> ES;
    Ref<GameObject> place;
    Ref<GameObject> nextCheckpoint;
    int nextCheckpointIndex = 0;
    int coutCheckPoints = 0;
    float distanceToNextChepoint = 0.0f;
    float currentDistance = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Open(const std::vector<int>& indexScopePlace, bool twoPlayers);
    void OpenTwoPlayers(const std::vector<int>& indexScopePlace);
    void GameOver(bool whoWin);
    // The end of a game that has a result rather than a winner (a score, a time): the same steps,
    // with `resultText` on the winner's label.
    void GameOverWithText(const std::string& resultText);
    void IncraseCountPickUpItems(int coins);
    void IncraseFuelCount();
    void IncraseFuelValue();
    void DecraseFuelCount();
    void NextCheckpoint(GameObject* currentCheckpoint);
    void ChengeCameraState();
    void SaveRecordsByTypeGame();
    void AddCurrencyByType();
    void Close() {}
    void CloseMobileInputs() {}

    // Views of the private clock and distance, for tests, the HUD and a movement part.
    float timeInSecondsValue() const { return timeInSeconds; }
    void SetDistanceTravelled(float value) { distance = value; }

    // How a scene tells that its game has come to an end; the controller itself ends none of them.
    // LimitedFuel: the gauge is below empty and no spare can is left to refill it.
    bool FuelExhausted() const { return fuelValue < 0.0f && countFuel < 1; }
    // Checkpoints: the last checkpoint was reached while it was the next one.
    bool LastCheckpointReached() const { return lastCheckpointReached; }
    // A clock counting down has run out.
    bool ClockRanOut() const { return !isIncraseTimer && timeInSeconds <= 0.0f; }

    // One tick of the game clock and its display. The frame step does not drive the clock; a
    // scene that wants a running clock calls this once per frame.
    void UpdateTime();

    // What the controller needs of its scene data, checked at load (game/SceneRules.h).
    static void CheckScene(const EpicGame& game, const SceneContents& scene, SceneReport& report);

private:
    using Where = FieldCheck::Where;

    void Countdown();
    void EndGame(const std::string& resultText, Where where);
    // The helpers below report on behalf of the operation that called them (`where`).
    void EndCountdown(Where where = Where::current());
    void UpdateFuelValue(Where where = Where::current());
    void UpdateCheckpointDistance(Where where = Where::current());
    void UpdateUI(Where where = Where::current());
    void GameSettingsInitialization(Where where = Where::current());
    void ShowCountdownStep(int step, int soundIndex, bool resetTween, Where where = Where::current());
    void PlayCountdownSound(int soundIndex, Where where);
    void ActivateCar(Where where = Where::current());
    void ActivateOnePlayerDuel(const std::vector<int>& indexScopePlace, Where where = Where::current());
    void ActivateTwoPlayersDuel(const std::vector<int>& indexScopePlace, Where where = Where::current());
    void OpenPlace(const std::vector<int>& indexScopePlace, Where where = Where::current());
    void SetCollectedItemsActive(bool value, Where where);
    void SetFuelIcon(int slot, const Sprite& icon, Where where = Where::current());
    const int* IndexEntry(const std::vector<int>& indexScopePlace, int position, const char* meaning,
                          Where where);
    BestScore* Record(Where where = Where::current());
    int ItemScore() const;
    void PayCoins(int amount);

    FieldCheck check{true};  // several checks sit in per-frame steps: each problem is reported once

    float distance = 0.0f;
    bool lastCheckpointReached = false;
    float timeInSeconds = 0.0f;
    int minutes = 0;
    int seconds = 0;
};
