/*
 * Runs one mini-game from the menu's choices to the end panel. Open places the car, the duel and
 * the location, resets the counters of the scene's game type, then starts game time and sets
 * isStart, which gates the work in Update. While a game runs, Update drives the countdown first
 * and, once the timer has reached 0, the checkpoint or fuel step and the score display, with
 * BestScore as the receiver of the numbers. GameOver and GameOverWithText both end in EndGame,
 * which stops Update, saves the record, shows the menu's end panel and freezes time again. The
 * unnamed namespace at the end holds load-time checks of the scene data that these steps depend
 * on.
 */
#include "game/EpicGame.h"

#include <fmt/format.h>

#include <cmath>

#include "audio/AudioPlayer.h"
#include "duels/ArmControll.h"
#include "game/BestScore.h"
#include "game/NumberText.h"
#include "game/SceneRules.h"
#include "menu/EpicSelect.h"
#include "rewards/RewardedVideoController.h"
#include "shooting/EnemiesSpamer.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"

// Each Awake overwrites this, so where a scene holds several controllers it refers to the one that
// woke last.
Ref<EpicGame> EpicGame::Instance;

void EpicGame::Awake() {
    Instance = this;
    Screen::SetNeverSleep(true);
    Time::SetTimeScale(0.0f);  // the menu is shown while game time stands still
    // May stay unset: the steps that use AC test it and skip the duel, so a scene without one
    // still opens and ends normally.
    AC = world().FindObjectOfType<ArmControll>();
}

void EpicGame::Start() { ES = EnemiesSpamer::Instance; }

// ---- opening -----------------------------------------------------------------------------------

void EpicGame::Open(const std::vector<int>& indexScopePlace, bool twoPlayers) {
    // Update puts a duel controller to rest once its countdown is over; without waking it here, a
    // game opened again would get no frame steps.
    SetResting(false);
    if (isOneCarController) ActivateCar();
    // With two players the duel is left alone here, because OpenTwoPlayers activates it with both
    // characters.
    if (!twoPlayers) ActivateOnePlayerDuel(indexScopePlace);
    OpenPlace(indexScopePlace);
    GameSettingsInitialization();
    Time::SetTimeScale(1.0f);
    isStart = true;
    gameStarted.Raise();
}

// Relies on `place` having been set by OpenPlace, and touches neither isStart nor the time scale;
// in this code only Open starts those. The counters of the game type are reset here as they are in
// Open.
void EpicGame::OpenTwoPlayers(const std::vector<int>& indexScopePlace) {
    SetResting(false);
    if (isOneCarController) ActivateCar();
    if (GameObject* opened = check.Need(place, "place")) opened->SetActive(true);
    ActivateTwoPlayersDuel(indexScopePlace);
    GameSettingsInitialization();
}

void EpicGame::ActivateCar(FieldCheck::Where where) {
    if (GameObject* car = check.Need(carDummy, "carDummy", where)) car->SetActive(true);
}

// In a one-player game entry 0 is the location and entry 1 the character: {2, 5} means location 2,
// character 5. ActivateTwoPlayersDuel reads the same list as two characters, 2 and 5.
void EpicGame::ActivateOnePlayerDuel(const std::vector<int>& indexScopePlace, FieldCheck::Where where) {
    ArmControll* duel = AC.Get();
    if (!duel) return;  // a scene without an arm-wrestling duel
    if (const int* character = IndexEntry(indexScopePlace, 1, "character index", where)) {
        duel->OnePlayerActivate(*character);
    }
}

void EpicGame::ActivateTwoPlayersDuel(const std::vector<int>& indexScopePlace, FieldCheck::Where where) {
    ArmControll* duel = AC.Get();
    if (!duel) return;
    // Both entries are looked up before either is tested, so an empty list reports both missing
    // entries instead of stopping at the first.
    const int* first = IndexEntry(indexScopePlace, 0, "first player's character index", where);
    const int* second = IndexEntry(indexScopePlace, 1, "second player's character index", where);
    if (first && second) duel->TwoPlayersActivate(*first, *second);
}

void EpicGame::OpenPlace(const std::vector<int>& indexScopePlace, FieldCheck::Where where) {
    const int* location = IndexEntry(indexScopePlace, 0, "location index", where);
    if (!location) return;
    GameObject* chosen = check.NeedAt(placeModels, *location, "placeModels", "location index", where);
    // NeedAt gives null both for an index outside the list and for an unset entry. `place` is
    // assigned only after this test, so a bad choice leaves the former place in the field.
    if (!chosen) return;
    place = chosen;
    chosen->SetActive(true);
}

// Returns a pointer into the caller's list, or null after an error line; it is valid only while
// that list is unchanged. Only the upper bound is tested, so `position` must not be negative; the
// callers pass 0 or 1.
const int* EpicGame::IndexEntry(const std::vector<int>& indexScopePlace, int position, const char* meaning,
                                FieldCheck::Where where) {
    if (position < static_cast<int>(indexScopePlace.size()))
        return &indexScopePlace[static_cast<std::size_t>(position)];
    const std::size_t count = indexScopePlace.size();
    check.Error(fmt::format("{}: indexScopePlace has {} {}; the {} (entry {}) is missing", Place(where),
                            count, count == 1 ? "entry" : "entries", meaning, position));
    return nullptr;
}

// Resets only what belongs to the current game type. `where` is handed on so that an error line
// names the operation that opened the game and not this helper.
void EpicGame::GameSettingsInitialization(FieldCheck::Where where) {
    switch (gameType) {
        case GameType::Checkpoints:
            nextCheckpointIndex = 0;
            lastCheckpointReached = false;
            // An empty list is accepted without an error line and leaves nextCheckpoint as it was.
            if (!checkpoints.empty()) {
                nextCheckpoint = checkpoints[0];
                if (GameObject* first = check.NeedAt(checkpoints, 0, "checkpoints", "index", where)) {
                    first->SetActive(true);
                }
            }
            SetCollectedItemsActive(false, where);
            break;
        case GameType::LimitedFuel:
            currentDistance = 0.0f;
            SetCollectedItemsActive(false, where);
            break;
        case GameType::CollectedItem:
            countPickUpItems = 0;  // the headshot bonus is kept on purpose
            timeInSeconds = timeToGameOver;
            SetCollectedItemsActive(true, where);
            break;
        case GameType::None:
            break;
    }
    // Without a countdown the bookkeeping must run from the first frame.
    if (!isCountdown) timerCountdown = 0.0f;
}

void EpicGame::SetCollectedItemsActive(bool value, FieldCheck::Where where) {
    if (GameObject* container = check.Need(collectedItemContainer, "collectedItemContainer", where)) {
        container->SetActive(value);
    }
}

// ---- frame -------------------------------------------------------------------------------------

void EpicGame::Update() {
    // False until Open has run and again after EndGame, so neither the countdown nor the
    // bookkeeping moves behind the menu.
    if (!isStart) return;
    if (isCountdown) Countdown();
    // The bookkeeping waits for 0, not for the end of the countdown: it already runs during "go".
    if (timerCountdown > 0.0f) return;
    if (gameType == GameType::Checkpoints) UpdateCheckpointDistance();
    if (gameType == GameType::LimitedFuel) UpdateFuelValue();
    UpdateUI();
    // A game with nothing to count (a duel ends it) has nothing left for this step once the
    // countdown is over: the controller leaves the frame's walk until the game opens or ends.
    if (gameType == GameType::None && !isCountdown) SetResting(true);
}

// The whole seconds of timerCountdown select the step. Started at 4.0, the widget is switched on
// at once but keeps its picture until the timer falls below 3; pictures 0, 1 and 2 then take one
// second each, picture 3 shows from just below 0 down to -0.9, and the next frame below that ends
// the countdown. A single frame longer than a second can jump over a step.
void EpicGame::Countdown() {
    if (timerCountdown > -1.0f) {
        timerCountdown -= Time::deltaTime();
        UISprite* widget = check.Need(countdownSprite, "countdownSprite");
        if (widget && !widget->gameObject().activeSelf()) widget->gameObject().SetActive(true);
    }
    const float t = timerCountdown;
    if (t >= 3.0f) return;
    if (t >= 2.0f) {
        // The first step plays the tween from where it stands; the later ones rewind it first so
        // that it plays again for each picture.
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

void EpicGame::ShowCountdownStep(int step, int soundIndex, bool resetTween, FieldCheck::Where where) {
    UISprite* widget = check.Need(countdownSprite, "countdownSprite", where);
    // The entries are Sprite values and not references, so the index check is enough here.
    const Sprite* picture = check.At(countdown, step, "countdown", "step", where);
    // The picture already shown is what makes each step fire once.
    if (!widget || !picture || widget->sprite == *picture) return;
    // Set before the sound and the tween: if either is missing, the step still counts as shown and
    // does not run again on the next frame. Neighbouring entries of `countdown` must differ, or
    // the second would be taken for already shown and pass without sound or tween.
    widget->sprite = *picture;
    PlayCountdownSound(soundIndex, where);
    if (TweenScale* tween = check.Need(countdownScale, "countdownScale", where)) {
        if (resetTween) tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void EpicGame::PlayCountdownSound(int soundIndex, FieldCheck::Where where) {
    const AudioClipPtr* clip = check.At(countDownSounds, soundIndex, "countDownSounds", "sound", where);
    if (!clip) return;
    // At has only proved that the slot exists; the clip held in it can still be null, which gets
    // an error line of its own.
    if (!*clip) {
        check.Error(FieldCheck::MissingEntryText(Place(where), "countDownSounds", soundIndex));
        return;
    }
    // A scene without an AudioPlayer counts down silently, with no error line.
    if (AudioPlayer* player = AudioPlayer::Instance.Get()) player->PlaySound(*clip);
}

void EpicGame::EndCountdown(FieldCheck::Where where) {
    if (UISprite* widget = check.Need(countdownSprite, "countdownSprite", where)) {
        widget->gameObject().SetActive(false);
    }
    // Reached only through Countdown, so a duel in a game without a countdown gets no RoundBegins
    // from this controller.
    if (ArmControll* duel = AC.Get()) duel->RoundBegins();
    // Stops Update from calling Countdown again, which is what makes RoundBegins go out once.
    // Update reads the flag later in the same frame and can then put a duel controller to rest.
    isCountdown = false;
}

// The distance is measured only in one-car scenes; otherwise the label shows whatever
// distanceToNextChepoint holds. If the car or the next checkpoint is missing, the last measured
// distance stays on display.
void EpicGame::UpdateCheckpointDistance(FieldCheck::Where where) {
    if (isOneCarController) {
        GameObject* car = check.Need(carDummy, "carDummy", where);
        GameObject* next = check.Need(nextCheckpoint, "nextCheckpoint", where);
        if (car && next) {
            distanceToNextChepoint = glm::distance(car->transform().position(), next->transform().position());
        }
    }
    if (UILabel* label = check.Need(distanceLabel, "distanceLabel", where)) {
        label->SetText(fmt::format("{} m", RoundToInt(distanceToNextChepoint)));
    }
}

void EpicGame::UpdateUI(FieldCheck::Where where) {
    // Leaves before Record is asked, so a duel scene without a BestScore draws no error line.
    if (gameType == GameType::None) return;
    BestScore* record = Record(where);
    if (!record) return;
    switch (gameType) {
        case GameType::CollectedItem:
            // BestScore shows the second number unless it is 0, and then the first. With 3 items
            // and a bonus of 2 the label reads 50; with neither, both numbers are 0. The other
            // game types pass 0 to have their first number shown.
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

// Called on each frame by way of UpdateUI; `check` writes a distinct line only once, so a scene
// without a record keeper does not flood the log.
BestScore* EpicGame::Record(FieldCheck::Where where) {
    BestScore* record = BestScore::Instance.Get();
    if (!record)
        check.Error(fmt::format("{}: the scene has no BestScore to report the score to", Place(where)));
    return record;
}

// Computed in 64 bits because the product can leave the int range: 300,000,000 items give
// 3,000,000,000, above the int limit of 2,147,483,647. The clamp brings the result back into
// range.
int EpicGame::ItemScore() const {
    return ClampToInt((static_cast<long long>(countPickUpItems) + headshot) * 10);
}

// ---- fuel --------------------------------------------------------------------------------------

void EpicGame::UpdateFuelValue(FieldCheck::Where where) {
    // One branch runs per frame. A level above 1 is only cut to 1, without burning fuel or moving
    // the slider; a level from 0 to 1 burns; a level below 0 asks for a spare can. A burn that
    // goes below 0 is therefore refilled on the next frame at the earliest.
    if (fuelValue > 1.0f) {
        fuelValue = 1.0f;
    } else if (fuelValue >= 0.0f && fuelValue <= 1.0f) {
        // With distance 2 and factor 5 the change is 2 * 5 * -0.01 = -0.1, so 0.5 becomes 0.4.
        // `distance` is not cleared here: the same value is charged again on each frame until
        // SetDistanceTravelled replaces it.
        fuelValue = fuelValue + distance * factorFuelDecrease * -0.01f;
        if (UISlider* slider = check.Need(fuelSlider, "fuelSlider", where)) {
            // helpFactorFuelSlider is a margin kept free at both ends of the slider. With 0.1, an
            // empty gauge sits at 0.1, a full one at 0.9, and a level of 0.4 at 0.1 + 0.4 * 0.8 =
            // 0.42.
            slider->SetValue(helpFactorFuelSlider + fuelValue * (1.0f - 2.0f * helpFactorFuelSlider));
        }
    } else {
        DecraseFuelCount();
    }
}

void EpicGame::DecraseFuelCount() {
    if (countFuel < 1) return;  // no spare can: the gauge stays empty and the game goes on
    // Slots count from 0, so the last lit can is countFuel - 1: with 2 cans, slot 1 goes dark and
    // 1 can is left. The count must change after this line.
    SetFuelIcon(countFuel - 1, fuel_Off);
    // Set and not added, so the small amount by which the level fell below 0 is forgotten.
    fuelValue = 1.0f;
    countFuel -= 1;
}

void EpicGame::IncraseFuelCount() {
    // Holds the count to at most 3, matching the three slots that CheckGameType demands. A can
    // picked up with 3 in hand is ignored; with 2 in hand, slot 2 lights up and the count becomes
    // 3.
    if (countFuel > 2) return;
    SetFuelIcon(countFuel, fuel_On);
    countFuel += 1;
}

// With jerrycanValue 0.3 and jerrycanValueRandom 0.1 a pick-up adds between 0.2 and 0.4. No spare
// can is used, so this can also lift a gauge that has fallen below 0.
void EpicGame::IncraseFuelValue() {
    // Not bounded here: the next fuel step cuts a level above 1.
    fuelValue = fuelValue + jerrycanValue + Random::Range(-jerrycanValueRandom, jerrycanValueRandom);
}

void EpicGame::SetFuelIcon(int slot, const Sprite& icon, FieldCheck::Where where) {
    if (UISprite* widget = check.NeedAt(fuelCountUI, slot, "fuelCountUI", "slot", where))
        widget->sprite = icon;
}

// ---- clock, checkpoints, items -----------------------------------------------------------------

void EpicGame::UpdateTime() {
    UILabel* display = nullptr;
    if (isIncraseTimer) {
        timeInSeconds += Time::deltaTime();
        display = check.Need(timerIncreaseLabel, "timerIncreaseLabel");
    } else {
        if (timeInSeconds > 0.0f) timeInSeconds -= Time::deltaTime();  // may end slightly below 0
        display = check.Need(timerDecreaseLabel, "timerDecreaseLabel");
    }
    // 125.7 seconds give 2 minutes and, from the remainder 5.7, 5 seconds. Truncation also covers
    // a countdown that ended slightly below 0: -0.01 gives 0 and 0, not a negative second.
    minutes = TruncateToInt(timeInSeconds / 60.0f);
    seconds = TruncateToInt(std::fmod(timeInSeconds, 60.0f));
    if (display) display->SetText(MinutesSecondsText(minutes, seconds));
}

void EpicGame::NextCheckpoint(GameObject* currentCheckpoint) {
    // Only the checkpoint currently expected counts, so driving through another one, or through
    // one already passed, changes nothing.
    if (!currentCheckpoint || nextCheckpoint.Get() != currentCheckpoint) return;
    // The size is cast before the subtraction: for an empty list this gives -1 and the branch is
    // taken, while an unsigned 0 - 1 would wrap to a huge number. With three checkpoints the
    // branch is taken at index 2, and the last checkpoint stays active.
    if (nextCheckpointIndex >= static_cast<int>(checkpoints.size()) - 1) {
        lastCheckpointReached = true;  // nothing to advance to: the scene ends the race
        return;
    }
    const int target = nextCheckpointIndex + 1;
    if (!check.At(checkpoints, target, "checkpoints")) return;
    // The index and the reference move together; the next call compares against the reference and
    // advances from the index.
    nextCheckpointIndex = target;
    nextCheckpoint = checkpoints[static_cast<std::size_t>(target)];
    currentCheckpoint->SetActive(false);
    if (GameObject* next = check.Need(nextCheckpoint, "the next checkpoint")) {
        next->SetActive(true);
    }
    coutCheckPoints += 1;
}

// The coins go into the same bonus that ItemScore adds to the item count, so a pick-up with 2
// coins is worth (1 + 2) * 10 = 30 points.
void EpicGame::IncraseCountPickUpItems(int coins) {
    countPickUpItems += 1;
    headshot += coins;
}

void EpicGame::ChengeCameraState() {
    cameraIsInside = !cameraIsInside;
}

// ---- game over ---------------------------------------------------------------------------------

void EpicGame::GameOver(bool whoWin) {
    // `true` means the second player won. The source location is taken here so that error lines
    // from EndGame name GameOver.
    EndGame(whoWin ? "Second Player Won!" : "First Player Won!", Where::current());
}

void EpicGame::GameOverWithText(const std::string& resultText) { EndGame(resultText, Where::current()); }

// Each call saves the result again, so a record of type TotalScore grows once per call.
void EpicGame::EndGame(const std::string& resultText, FieldCheck::Where where) {
    if (UILabel* label = check.Need(playerWon, "playerWon", where)) label->SetText(resultText);
    isStart = false;
    // A finished duel has usually left the frame's walk by now; this brings the controller back
    // into it.
    SetResting(false);
    // Read without an error line, because a scene that is not a one-car scene may have no car.
    if (GameObject* car = carDummy.Get()) car->SetActive(false);
    SaveRecordsByTypeGame();
    if (EpicSelect* menu = EpicSelect::Instance.Get()) {
        menu->ShowEndGame();
    } else {
        check.Error(Place(where) + ": the scene has no EpicSelect to show the end-of-game panel");
    }
    Time::SetTimeScale(0.0f);
    // Raised last, so that listeners find the record saved, the panel requested and game time
    // stopped.
    gameEnded.Raise();
}

// Hands over the result in the unit that the running display used, except that collected items are
// saved as points. Whether a higher or a lower value wins, or whether values add up, is decided by
// BestScore::scoreType and not by gameType, so the two must be set to match in the scene.
void EpicGame::SaveRecordsByTypeGame() {
    if (gameType == GameType::None) return;
    BestScore* record = Record();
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

// EndGame does not call this: the payout is a separate step for the caller, and each call pays
// again.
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

void EpicGame::PayCoins(int amount) { RewardedVideoController::PayFromGame(amount, "EpicGame"); }

// ---- scene rules -------------------------------------------------------------------------------
// What the controller needs: the countdown's pictures and sounds, the game type's widgets, a
// place for every location the menu offers, and the menu and the record keeper it calls.

namespace {

const char* GameTypeName(GameType type) {
    switch (type) {
        case GameType::None:
            return "None";
        case GameType::CollectedItem:
            return "CollectedItem";
        case GameType::LimitedFuel:
            return "LimitedFuel";
        case GameType::Checkpoints:
            return "Checkpoints";
    }
    // Reached when the field holds an integer that is not one of the enumerators, which an enum
    // based on int32_t can do.
    return "?";
}

// Takes whatever can be tested as a bool. It records the violation and returns, so one pass can
// list several unset fields.
template <class T>
void NeedSet(const T& ref, const char* field, const char* why, SceneReport& report) {
    if (!ref) report.Violation(fmt::format("EpicGame.{} is not set; {}", field, why));
}

void CheckCountdown(const EpicGame& game, SceneReport& report) {
    if (!game.isCountdown) return;
    // Exactly 4, because Countdown uses steps 0 to 3. The sounds need only their first two
    // entries, so more are allowed, but none may be null.
    if (game.countdown.size() != 4) {
        report.Violation(fmt::format("EpicGame.countdown has {}; the countdown shows 4 pictures",
                                     SceneReport::Entries(game.countdown.size())));
    }
    if (game.countDownSounds.size() < 2) {
        report.Violation(
            fmt::format("EpicGame.countDownSounds has {}; the countdown plays entry 1 at 3, 2, 1 and "
                        "entry 0 at the last step",
                        SceneReport::Entries(game.countDownSounds.size())));
    }
    for (std::size_t i = 0; i < game.countDownSounds.size(); ++i) {
        if (!game.countDownSounds[i])
            report.Violation(fmt::format("EpicGame.countDownSounds[{}] is not set", i));
    }
    NeedSet(game.countdownSprite, "countdownSprite", "the countdown shows its pictures there", report);
    NeedSet(game.countdownScale, "countdownScale", "every countdown step replays it", report);
}

void CheckGameType(const EpicGame& game, SceneReport& report) {
    // Tested before the return for None, since opening activates the car whatever the game type
    // is.
    if (game.isOneCarController)
        NeedSet(game.carDummy, "carDummy", "isOneCarController opens the game with it", report);
    if (game.gameType == GameType::None) return;
    // The formatted text is a temporary that lives until the end of this full statement, so the
    // pointer from c_str() is still valid while NeedSet uses it.
    NeedSet(game.collectedItemContainer, "collectedItemContainer",
            fmt::format("game type {} shows or hides it at opening", GameTypeName(game.gameType)).c_str(),
            report);
    if (game.gameType == GameType::LimitedFuel) {
        if (game.fuelCountUI.size() != 3) {
            report.Violation(
                fmt::format("EpicGame.fuelCountUI has {}; game type LimitedFuel shows 3 spare cans",
                            SceneReport::Entries(game.fuelCountUI.size())));
        }
        NeedSet(game.fuelSlider, "fuelSlider", "game type LimitedFuel shows the fuel on it", report);
    }
    if (game.gameType == GameType::Checkpoints) {
        NeedSet(game.distanceLabel, "distanceLabel", "game type Checkpoints shows the distance there",
                report);
    }
}

void CheckPlaces(const EpicGame& game, const EpicSelect* menu, SceneReport& report) {
    for (std::size_t i = 0; i < game.placeModels.size(); ++i) {
        if (!game.placeModels[i]) report.Violation(fmt::format("EpicGame.placeModels[{}] is not set", i));
    }
    // Without a menu the count is -1, which is never larger than the list, so this check stays
    // quiet and CheckScene reports the missing menu. Places beyond those the menu offers are no
    // violation.
    const int locations = (menu ? menu->PageChoices(0) : -1);
    if (locations > static_cast<int>(game.placeModels.size())) {
        report.Violation(
            fmt::format("EpicGame.placeModels has {}, the location page (EpicSelect.menuItems[0]) "
                        "offers {}",
                        SceneReport::Entries(game.placeModels.size()), locations));
    }
}

void CheckScoreRecord(const EpicGame& game, const BestScore* record, SceneReport& report) {
    if (game.gameType == GameType::None) return;
    if (!record) {
        report.Violation(
            fmt::format("EpicGame.gameType {} reports a running score, but the scene has no BestScore",
                        GameTypeName(game.gameType)));
    } else if (!record->endGameScoreLabel) {
        report.Violation(
            fmt::format("BestScore.endGameScoreLabel is not set; game type {} shows its score there",
                        GameTypeName(game.gameType)));
    }
}

// The initializer of this constant does the registering as the program's statics are set up, so no
// other code has to call it; the value itself is not read.
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&EpicGame::CheckScene);

}  // namespace

void EpicGame::CheckScene(const EpicGame& game, const SceneContents& scene, SceneReport& report) {
    const EpicSelect* menu = scene.First<EpicSelect>();
    CheckCountdown(game, report);
    CheckGameType(game, report);
    CheckPlaces(game, menu, report);
    // Needed for every game type, because EndGame writes its result text there in each case.
    NeedSet(game.playerWon, "playerWon", "game over writes the winner there", report);
    if (!menu)
        report.Violation("EpicGame: the scene has no EpicSelect, which game over asks to show the end panel");
    // Said once per scene, of its first controller and first record keeper.
    if (&game == scene.First<EpicGame>()) CheckScoreRecord(game, scene.First<BestScore>(), report);
}
