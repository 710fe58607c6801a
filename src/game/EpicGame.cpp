#include "game/EpicGame.h"

#include <fmt/format.h>

#include <cmath>

#include "audio/AudioPlayer.h"
#include "duels/ArmControll.h"
#include "game/BestScore.h"
#include "game/NumberText.h"
#include "menu/EpicSelect.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"

Ref<EpicGame> EpicGame::Instance;

void EpicGame::Awake() {
    Instance = this;
    Screen::SetNeverSleep(true);
    Time::SetTimeScale(0.0f);  // the menu is shown while game time stands still
    AC = world().FindObjectOfType<ArmControll>();
}

void EpicGame::Start() {}

// ---- opening -----------------------------------------------------------------------------------

void EpicGame::Open(const std::vector<int>& indexScopePlace, bool twoPlayers) {
    if (isOneCarController) ActivateCar("EpicGame.Open");
    if (!twoPlayers) ActivateOnePlayerDuel(indexScopePlace);
    OpenPlace(indexScopePlace);
    GameSettingsInitialization();
    Time::SetTimeScale(1.0f);
    isStart = true;
}

void EpicGame::OpenTwoPlayers(const std::vector<int>& indexScopePlace) {
    if (isOneCarController) ActivateCar("EpicGame.OpenTwoPlayers");
    if (GameObject* opened = check.Need(place, "EpicGame.OpenTwoPlayers", "place")) opened->SetActive(true);
    ActivateTwoPlayersDuel(indexScopePlace);
    GameSettingsInitialization();
}

void EpicGame::ActivateCar(const char* where) {
    if (GameObject* car = check.Need(carDummy, where, "carDummy")) car->SetActive(true);
}

void EpicGame::ActivateOnePlayerDuel(const std::vector<int>& indexScopePlace) {
    ArmControll* duel = AC.Get();
    if (!duel) return;  // a scene without an arm-wrestling duel
    if (const int* character = IndexEntry(indexScopePlace, 1, "EpicGame.Open", "character index")) {
        duel->OnePlayerActivate(*character);
    }
}

void EpicGame::ActivateTwoPlayersDuel(const std::vector<int>& indexScopePlace) {
    ArmControll* duel = AC.Get();
    if (!duel) return;
    const int* first =
        IndexEntry(indexScopePlace, 0, "EpicGame.OpenTwoPlayers", "first player's character index");
    const int* second =
        IndexEntry(indexScopePlace, 1, "EpicGame.OpenTwoPlayers", "second player's character index");
    if (first && second) duel->TwoPlayersActivate(*first, *second);
}

void EpicGame::OpenPlace(const std::vector<int>& indexScopePlace) {
    const int* location = IndexEntry(indexScopePlace, 0, "EpicGame.Open", "location index");
    if (!location) return;
    GameObject* chosen =
        check.NeedEntry(placeModels, *location, "EpicGame.Open", "placeModels", "location index");
    if (!chosen) return;
    place = chosen;
    chosen->SetActive(true);
}

const int* EpicGame::IndexEntry(const std::vector<int>& indexScopePlace, int position, const char* where,
                                const char* meaning) {
    if (position < static_cast<int>(indexScopePlace.size()))
        return &indexScopePlace[static_cast<std::size_t>(position)];
    const std::size_t count = indexScopePlace.size();
    check.Error(fmt::format("{}: indexScopePlace has {} {}; the {} (entry {}) is missing", where, count,
                            count == 1 ? "entry" : "entries", meaning, position));
    return nullptr;
}

void EpicGame::GameSettingsInitialization() {
    switch (gameType) {
        case GameType::Checkpoints:
            nextCheckpointIndex = 0;
            if (!checkpoints.empty()) {
                nextCheckpoint = checkpoints[0];
                if (GameObject* first = check.NeedEntry(checkpoints, 0, "EpicGame.Open", "checkpoints")) {
                    first->SetActive(true);
                }
            }
            SetCollectedItemsActive(false);
            break;
        case GameType::LimitedFuel:
            currentDistance = 0.0f;
            SetCollectedItemsActive(false);
            break;
        case GameType::CollectedItem:
            countPickUpItems = 0;  // the headshot bonus is kept on purpose
            timeInSeconds = timeToGameOver;
            SetCollectedItemsActive(true);
            break;
        case GameType::None:
            break;
    }
    // Without a countdown the bookkeeping must run from the first frame.
    if (!isCountdown) timerCountdown = 0.0f;
}

void EpicGame::SetCollectedItemsActive(bool value) {
    if (GameObject* container =
            check.Need(collectedItemContainer, "EpicGame.Open", "collectedItemContainer")) {
        container->SetActive(value);
    }
}

// ---- frame -------------------------------------------------------------------------------------

void EpicGame::Update() {
    if (!isStart) return;
    if (isCountdown) Countdown();
    // The bookkeeping waits for 0, not for the end of the countdown: it already runs during "go".
    if (timerCountdown > 0.0f) return;
    if (gameType == GameType::Checkpoints) UpdateCheckpointDistance();
    if (gameType == GameType::LimitedFuel) UpdateFuelValue();
    UpdateUI();
}

void EpicGame::Countdown() {
    if (timerCountdown > -1.0f) {
        timerCountdown -= Time::deltaTime();
        UISprite* widget = check.Need(countdownSprite, "EpicGame.Countdown", "countdownSprite");
        if (widget && !widget->gameObject().activeSelf()) widget->gameObject().SetActive(true);
    }
    const float t = timerCountdown;
    if (t >= 3.0f) return;
    if (t >= 2.0f) {
        ShowCountdownStep(0, 1, false);
    } else if (t >= 1.0f) {
        ShowCountdownStep(1, 1, true);
    } else if (t >= 0.0f) {
        ShowCountdownStep(2, 1, true);
    } else if (t >= -0.9f) {
        ShowCountdownStep(3, 0, true);
    } else {
        EndCountdown();
    }
}

void EpicGame::ShowCountdownStep(int step, int soundIndex, bool resetTween) {
    UISprite* widget = check.Need(countdownSprite, "EpicGame.Countdown", "countdownSprite");
    const Sprite* picture = check.Entry(countdown, step, "EpicGame.Countdown", "countdown", "step");
    // The picture already shown is what makes each step fire once.
    if (!widget || !picture || widget->sprite == *picture) return;
    widget->sprite = *picture;
    PlayCountdownSound(soundIndex);
    if (TweenScale* tween = check.Need(countdownScale, "EpicGame.Countdown", "countdownScale")) {
        if (resetTween) tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void EpicGame::PlayCountdownSound(int soundIndex) {
    const AudioClipPtr* clip =
        check.Entry(countDownSounds, soundIndex, "EpicGame.Countdown", "countDownSounds", "sound");
    if (!clip) return;
    if (!*clip) {
        check.Error(FieldCheck::MissingEntryText("EpicGame.Countdown", "countDownSounds", soundIndex));
        return;
    }
    if (AudioPlayer* player = AudioPlayer::Instance.Get()) player->PlaySound(*clip);
}

void EpicGame::EndCountdown() {
    if (UISprite* widget = check.Need(countdownSprite, "EpicGame.Countdown", "countdownSprite")) {
        widget->gameObject().SetActive(false);
    }
    if (ArmControll* duel = AC.Get()) duel->RoundBegins();
    isCountdown = false;
}

void EpicGame::UpdateCheckpointDistance() {
    if (isOneCarController) {
        GameObject* car = check.Need(carDummy, "EpicGame.Update", "carDummy");
        GameObject* next = check.Need(nextCheckpoint, "EpicGame.Update", "nextCheckpoint");
        if (car && next) {
            distanceToNextChepoint = glm::distance(car->transform().position(), next->transform().position());
        }
    }
    if (UILabel* label = check.Need(distanceLabel, "EpicGame.Update", "distanceLabel")) {
        label->SetText(fmt::format("{} m", RoundToInt(distanceToNextChepoint)));
    }
}

void EpicGame::UpdateUI() {
    if (gameType == GameType::None) return;
    BestScore* record = Record("EpicGame.Update");
    if (!record) return;
    switch (gameType) {
        case GameType::CollectedItem:
            record->UpdateCurrentScore(countPickUpItems, ItemScore());
            break;
        case GameType::LimitedFuel:
            record->UpdateCurrentScore(TruncateToInt(currentDistance), 0);
            break;
        case GameType::Checkpoints:
            record->UpdateCurrentScore(TruncateToInt(timeInSeconds), 0);
            break;
        case GameType::None:
            break;
    }
}

BestScore* EpicGame::Record(const char* where) {
    BestScore* record = BestScore::Instance.Get();
    if (!record) check.Error(fmt::format("{}: the scene has no BestScore to report the score to", where));
    return record;
}

int EpicGame::ItemScore() const {
    return ClampToInt((static_cast<long long>(countPickUpItems) + headshot) * 10);
}

// ---- fuel --------------------------------------------------------------------------------------

void EpicGame::UpdateFuelValue() {
    if (fuelValue > 1.0f) {
        fuelValue = 1.0f;
    } else if (fuelValue >= 0.0f && fuelValue <= 1.0f) {
        fuelValue = fuelValue + distance * factorFuelDecrease * -0.01f;
        if (UISlider* slider = check.Need(fuelSlider, "EpicGame.Update", "fuelSlider")) {
            slider->SetValue(helpFactorFuelSlider + fuelValue * (1.0f - 2.0f * helpFactorFuelSlider));
        }
    } else {
        DecraseFuelCount();
    }
}

void EpicGame::DecraseFuelCount() {
    if (countFuel < 1) return;  // no spare can: the gauge stays empty and the game goes on
    SetFuelIcon(countFuel - 1, fuel_Off, "EpicGame.DecraseFuelCount");
    fuelValue = 1.0f;
    countFuel -= 1;
}

void EpicGame::IncraseFuelCount() {
    if (countFuel > 2) return;
    SetFuelIcon(countFuel, fuel_On, "EpicGame.IncraseFuelCount");
    countFuel += 1;
}

void EpicGame::IncraseFuelValue() {
    // Not bounded here: the next fuel step cuts a level above 1.
    fuelValue = fuelValue + jerrycanValue + Random::Range(-jerrycanValueRandom, jerrycanValueRandom);
}

void EpicGame::SetFuelIcon(int slot, const Sprite& icon, const char* where) {
    if (UISprite* widget = check.NeedEntry(fuelCountUI, slot, where, "fuelCountUI", "slot"))
        widget->sprite = icon;
}

// ---- clock, checkpoints, items -----------------------------------------------------------------

void EpicGame::UpdateTime() {
    UILabel* display = nullptr;
    if (isIncraseTimer) {
        timeInSeconds += Time::deltaTime();
        display = check.Need(timerIncreaseLabel, "EpicGame.UpdateTime", "timerIncreaseLabel");
    } else {
        if (timeInSeconds > 0.0f) timeInSeconds -= Time::deltaTime();  // may end slightly below 0
        display = check.Need(timerDecreaseLabel, "EpicGame.UpdateTime", "timerDecreaseLabel");
    }
    minutes = TruncateToInt(timeInSeconds / 60.0f);
    seconds = TruncateToInt(std::fmod(timeInSeconds, 60.0f));
    if (display) display->SetText(MinutesSecondsText(minutes, seconds));
}

void EpicGame::NextCheckpoint(GameObject* currentCheckpoint) {
    if (!currentCheckpoint || nextCheckpoint.Get() != currentCheckpoint) return;
    if (nextCheckpointIndex >= static_cast<int>(checkpoints.size()) - 1) return;  // the last one
    const int target = nextCheckpointIndex + 1;
    if (!check.Entry(checkpoints, target, "EpicGame.NextCheckpoint", "checkpoints")) return;
    nextCheckpointIndex = target;
    nextCheckpoint = checkpoints[static_cast<std::size_t>(target)];
    currentCheckpoint->SetActive(false);
    if (GameObject* next = check.Need(nextCheckpoint, "EpicGame.NextCheckpoint", "the next checkpoint")) {
        next->SetActive(true);
    }
    coutCheckPoints += 1;
}

void EpicGame::IncraseCountPickUpItems(int coins) {
    countPickUpItems += 1;
    headshot += coins;
}

void EpicGame::ChengeCameraState() {
    cameraIsInside = !cameraIsInside;
}

// ---- game over ---------------------------------------------------------------------------------

void EpicGame::GameOver(bool whoWin) {
    if (UILabel* label = check.Need(playerWon, "EpicGame.GameOver", "playerWon")) {
        label->SetText(whoWin ? "Second Player Won!" : "First Player Won!");
    }
    isStart = false;
    if (GameObject* car = carDummy.Get()) car->SetActive(false);
    SaveRecordsByTypeGame();
    if (EpicSelect* menu = EpicSelect::Instance.Get()) {
        menu->ShowEndGame();
    } else {
        check.Error("EpicGame.GameOver: the scene has no EpicSelect to show the end-of-game panel");
    }
    Time::SetTimeScale(0.0f);
}

void EpicGame::SaveRecordsByTypeGame() {
    if (gameType == GameType::None) return;
    BestScore* record = Record("EpicGame.SaveRecordsByTypeGame");
    if (!record) return;
    switch (gameType) {
        case GameType::CollectedItem:
            record->SaveRecords(ItemScore());
            break;
        case GameType::LimitedFuel:
            record->SaveRecords(TruncateToInt(currentDistance));
            break;
        case GameType::Checkpoints:
            record->SaveRecords(TruncateToInt(timeInSeconds));
            break;
        case GameType::None:
            break;
    }
}

void EpicGame::AddCurrencyByType() {
    switch (gameType) {
        case GameType::CollectedItem:
            Debug::Log(std::to_string(ItemScore()));
            PayCoins(ItemScore());
            break;
        case GameType::Checkpoints:
            PayCoins(ItemScore());
            break;  // the item score, not the time
        case GameType::LimitedFuel:
            PayCoins(TruncateToInt(currentDistance));
            break;
        case GameType::None:
            break;
    }
}

void EpicGame::PayCoins(int amount) {
    // The reward controller does not exist yet; this is the one place that will call it.
    Debug::LogWarning(fmt::format("EpicGame: no reward controller in this scene; {} coins not paid", amount));
}
