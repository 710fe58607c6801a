// The per-frame bookkeeping of the game types: fuel, checkpoints, the clock and the running score.
#include <cmath>

#include "game/GameTestStage.h"
#include "platform/Random.h"
#include "platform/ui/UISlider.h"

namespace {
using game_test::StageTest;

// A scene's way of running the clock: one tick per frame.
class ClockDriver : public Component {
public:
    // The game does not tick its clock by itself, so a scene without this component keeps its time
    // still. The check covers frames in which no game instance exists.
    void Update() override {
        if (EpicGame* game = EpicGame::Instance.Get()) game->UpdateTime();
    }
};

class EpicGameBookkeepingTest : public StageTest {
protected:
    // Only creates and wires the objects. Nothing wakes until Open(), so a test can set fuel, cans
    // or the clock in between.
    void Build(GameType type) {
        record = &Add<BestScore>("Record");
        record->endGameScoreLabel = &Add<UILabel>("EndGameScore");
        slider = &Add<UISlider>("Fuel");
        slider->SetValue(0.5f);
        for (int i = 0; i < 3; ++i) {
            icons.push_back(&Add<UISprite>("Can" + std::to_string(i)));
            // This marker name shows whether the game changed an icon: a slot still reading
            // "unset" was never touched.
            icons.back()->sprite = {"unset"};
        }
        game = &Add<EpicGame>("Game");
        game->gameType = type;
        game->placeModels = {&Object("Place", false)};
        game->collectedItemContainer = &Object("Items");
        game->fuelSlider = slider;
        game->fuelCountUI = std::vector<Ref<UISprite>>(icons.begin(), icons.end());
        game->fuel_On = {"full"};
        game->fuel_Off = {"empty"};
        game->distanceLabel = &Add<UILabel>("Distance");
        game->timerIncreaseLabel = &Add<UILabel>("ClockUp");
        game->timerDecreaseLabel = &Add<UILabel>("ClockDown");
    }
    // The scene wakes and runs one frame before the game is opened, so that components have
    // started by then. The step of 0.25 s is exact in binary and adds no rounding error to the
    // expected values.
    void Open() {
        Wake();
        world.Step(0.25f);
        game->Open({0}, true);  // no duel here: the character index is not needed
    }
    std::vector<std::string> IconNames() const {
        std::vector<std::string> names;
        for (UISprite* icon : icons) names.push_back(icon->sprite.name);
        return names;
    }

    EpicGame* game = nullptr;
    BestScore* record = nullptr;
    UISlider* slider = nullptr;
    std::vector<UISprite*> icons;
};

// ---- fuel ----

struct FuelCase {
    const char* name;
    float fuel;
    float distance;
    int cans;
    float fuelAfter;
    float sliderAfter;
    int cansAfter;
    std::vector<std::string> icons;
};

class EpicGameFuelStepTest : public EpicGameBookkeepingTest,
                             public ::testing::WithParamInterface<FuelCase> {};

TEST_P(EpicGameFuelStepTest, OneFrameOfTheFuelStep) {
    const FuelCase c = GetParam();
    Build(GameType::LimitedFuel);
    game->fuelValue = c.fuel;
    game->countFuel = c.cans;
    game->factorFuelDecrease = 2.0f;
    game->helpFactorFuelSlider = 0.1f;
    Open();
    // Set after Open() so that the distance is spent in the one frame below. The frame inside
    // Open() must not run the fuel step: a tank at -0.1 would be refilled there and then burn down
    // to 0.8 here instead of reading 1.
    game->SetDistanceTravelled(c.distance);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(game->fuelValue, c.fuelAfter);
    // The slider follows only while fuel is between 0 and 1, as 0.1 + fuel * 0.8, so 0.3 gives
    // 0.34. When the fuel is cut or refilled, that frame leaves the slider at the 0.5 from Build.
    EXPECT_FLOAT_EQ(slider->value(), c.sliderAfter);
    EXPECT_EQ(game->countFuel, c.cansAfter);
    EXPECT_EQ(IconNames(), c.icons);
    EXPECT_TRUE(game->isStart);  // running dry never ends the game
}

// Has to stand above the case list, which copies it during static initialisation in the order of
// the file.
const std::vector<std::string> untouched = {"unset", "unset", "unset"};

INSTANTIATE_TEST_SUITE_P(
    Cases, EpicGameFuelStepTest,
    ::testing::Values(
        // 10 units at 2 hundredths each use a fifth of the gauge; the slider keeps a 0.1 margin.
        FuelCase{"burns", 0.5f, 10.0f, 0, 0.3f, 0.1f + 0.3f * 0.8f, 0, untouched},
        FuelCase{"fullIsInRange", 1.0f, 10.0f, 0, 0.8f, 0.1f + 0.8f * 0.8f, 0, untouched},
        FuelCase{"emptyIsInRange", 0.0f, 0.0f, 1, 0.0f, 0.1f, 1, untouched},
        FuelCase{"aboveOneIsCutAndNothingElse", 1.4f, 10.0f, 0, 1.0f, 0.5f, 0, untouched},
        FuelCase{"belowZeroSpendsASpareCan", -0.1f, 10.0f, 2, 1.0f, 0.5f, 1, {"unset", "empty", "unset"}},
        FuelCase{"belowZeroWithoutCansStaysEmpty", -0.1f, 10.0f, 0, -0.1f, 0.5f, 0, untouched}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EpicGameBookkeepingTest, SpareCansFillTheirSlotsUpToThree) {
    Build(GameType::LimitedFuel);
    game->countFuel = 0;
    Open();
    const std::vector<std::vector<std::string>> expected = {{"full", "unset", "unset"},
                                                            {"full", "full", "unset"},
                                                            {"full", "full", "full"},
                                                            {"full", "full", "full"}};
    // Each pick-up fills the slot numbered by the old count, so the first one goes to slot 0. The
    // fourth changes neither the icons nor the count, which stops at 3.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        game->IncraseFuelCount();
        EXPECT_EQ(IconNames(), expected[i]) << "after pick-up " << i + 1;
        EXPECT_EQ(game->countFuel, std::min<int>(static_cast<int>(i) + 1, 3));
    }
    game->fuelValue = 0.2f;
    // Spending a can empties the highest filled slot and sets the tank to exactly 1, whatever was
    // left in it. With no can left the call does nothing, so the 0.2 set below must survive.
    for (int i = 3; i > 0; --i) game->DecraseFuelCount();
    EXPECT_EQ(IconNames(), (std::vector<std::string>{"empty", "empty", "empty"}));
    EXPECT_EQ(game->fuelValue, 1.0f);
    game->fuelValue = 0.2f;
    game->DecraseFuelCount();  // no spare can left
    EXPECT_EQ(game->countFuel, 0);
    EXPECT_EQ(game->fuelValue, 0.2f);
}

TEST_F(EpicGameBookkeepingTest, AJerrycanAddsItsSpreadUnboundedUntilTheNextFuelStep) {
    Build(GameType::LimitedFuel);
    game->fuelValue = 0.9f;
    game->jerrycanValue = 0.3f;
    game->jerrycanValueRandom = 0.1f;
    Open();
    // A fixed seed makes the twenty random amounts the same on every run.
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        // Each draw starts again from 0.9, otherwise the amounts would add up. One can adds 0.3
        // plus or minus 0.1, so the result lies between 1.1 and 1.3.
        game->fuelValue = 0.9f;
        game->IncraseFuelValue();
        EXPECT_GE(game->fuelValue, 1.1f - 1e-6f);
        EXPECT_LE(game->fuelValue, 1.3f + 1e-6f);
    }
    // A tank above full is allowed only until this frame, when the fuel step cuts it back to 1.
    world.Step(0.25f);
    EXPECT_EQ(game->fuelValue, 1.0f);
}

TEST_F(EpicGameBookkeepingTest, ASlotOutsideTheIconListIsReportedAndTheCanIsStillCounted) {
    Build(GameType::LimitedFuel);
    // Only slots 0 and 1 remain, so the third can points at slot 2, one past the end. The icon
    // change is skipped with an error line, but the can still counts.
    game->fuelCountUI.resize(2);
    game->countFuel = 2;
    Open();
    game->IncraseFuelCount();
    EXPECT_EQ(game->countFuel, 3);
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{"EpicGame.IncraseFuelCount: slot 2 is outside fuelCountUI (2 entries)"}));
}

// ---- checkpoints ----

class EpicGameCheckpointTest : public EpicGameBookkeepingTest {
protected:
    // Puts the checkpoints on the x axis at 10, 20, 30 and so on, all inactive. Opening the game
    // activates the first one, so the list must be handed over before Open().
    void BuildCourse(int count) {
        Build(GameType::Checkpoints);
        game->isOneCarController = true;
        car = &Object("Car", false);
        game->carDummy = car;
        for (int i = 0; i < count; ++i) {
            checkpoints.push_back(&Object("Checkpoint" + std::to_string(i), false));
            checkpoints.back()->transform().SetLocalPosition({10.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
        }
        game->checkpoints = std::vector<Ref<GameObject>>(checkpoints.begin(), checkpoints.end());
        Open();
    }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (GameObject* c : checkpoints) active.push_back(c->activeSelf());
        return active;
    }
    GameObject* car = nullptr;
    std::vector<GameObject*> checkpoints;
};

TEST_F(EpicGameCheckpointTest, TheDistanceToTheNextCheckpointIsShownInWholeMetres) {
    BuildCourse(2);
    struct {
        glm::vec3 car;
        const char* text;
    } cases[] = {{{0, 0, 0}, "10 m"}, {{7, 4, 0}, "5 m"}, {{7.5f, 0, 0}, "3 m"}, {{7.6f, 0, 0}, "2 m"}};
    // Distances are straight lines to the checkpoint at x = 10: from (7, 4) it is the root of 3 *
    // 3 + 4 * 4, which is 5. They are rounded, not cut: 2.5 shows 3 and 2.4 shows 2.
    for (const auto& c : cases) {
        car->transform().SetLocalPosition(c.car);
        world.Step(0.25f);
        EXPECT_EQ(game->distanceLabel->text(), c.text);
    }
    // Only the text is rounded, and the field keeps the fraction.
    EXPECT_FLOAT_EQ(game->distanceToNextChepoint, 2.4f);
    EXPECT_EQ(record->endGameScoreLabel->text(), "SCORE: 0");  // the clock is not driven
}

TEST_F(EpicGameCheckpointTest, OnlyReachingTheNextCheckpointAdvancesAndTheLastOneEndsTheChain) {
    BuildCourse(3);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
    // A checkpoint counts only if it is the very object expected next. A later one or a null
    // pointer is ignored without moving the index or the counter.
    game->NextCheckpoint(checkpoints[1]);  // not the next one
    game->NextCheckpoint(nullptr);
    EXPECT_EQ(game->nextCheckpointIndex, 0);
    EXPECT_EQ(game->coutCheckPoints, 0);
    const std::vector<std::vector<bool>> expected = {
        {false, true, false}, {false, false, true}, {false, false, true}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Reaching the last checkpoint changes nothing: it stays active, the index stays at 2, and
        // the counter shows 2 although three were reached.
        game->NextCheckpoint(game->nextCheckpoint.Get());
        EXPECT_EQ(Active(), expected[i]) << "after reaching checkpoint " << i;
    }
    EXPECT_EQ(game->nextCheckpointIndex, 2);
    EXPECT_EQ(game->nextCheckpoint.Get(), checkpoints[2]);
    EXPECT_EQ(game->coutCheckPoints, 2);
    world.Step(0.25f);
    // The car was never moved from the origin, so the text proves that the distance is still
    // measured to the last checkpoint at x = 30.
    EXPECT_EQ(game->distanceLabel->text(), "30 m");
}

// ---- clock ----

struct ClockCase {
    float start;
    bool countsUp;
    int frames;
    float dt;
    float timeAfter;
    const char* shown;
};
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.start << (c.countsUp ? " up" : " down") << " for " << c.frames << " frames of " << c.dt;
}

class EpicGameClockTest : public EpicGameBookkeepingTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(EpicGameClockTest, TicksOncePerFrameAndShowsMinutesAndSeconds) {
    const ClockCase c = GetParam();
    Build(GameType::CollectedItem);
    game->timeToGameOver = c.start;
    game->isIncraseTimer = c.countsUp;
    Object("Clock").AddComponent<ClockDriver>();
    Open();
    // The expected times count these frames only: 61 down by one frame of 0.25 s is 60.75. The
    // driver is already in the scene when Open() steps its own frame, and that one must not show
    // in the result.
    Frames(c.frames, c.dt);
    // Counting down, 0.5 goes to 0.2 and then -0.1 in frames of 0.3 s, and there it stops, so five
    // frames give the same time as two.
    EXPECT_NEAR(game->timeInSecondsValue(), c.timeAfter, 1e-3f);
    // Each direction writes to its own label, so the test reads the one that belongs to the case.
    UILabel* shown = c.countsUp ? game->timerIncreaseLabel.Get() : game->timerDecreaseLabel.Get();
    EXPECT_EQ(shown->text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, EpicGameClockTest,
                         ::testing::Values(
                             // Stops once at or below 0, a little below: -0.1 shows as 00:00.
                             ClockCase{0.5f, false, 2, 0.3f, -0.1f, "00:00"},
                             ClockCase{0.5f, false, 5, 0.3f, -0.1f, "00:00"},
                             ClockCase{61.0f, false, 1, 0.25f, 60.75f, "01:00"},
                             ClockCase{60.0f, false, 1, 0.25f, 59.75f, "00:59"},
                             ClockCase{75.0f, true, 2, 0.2f, 75.4f, "01:15"},
                             ClockCase{5999.75f, true, 1, 0.25f, 6000.0f, "100:00"}));

// ---- running score ----

TEST_F(EpicGameBookkeepingTest, HeadshotsAreWorthTwiceABodyHitInTheRunningScore) {
    Build(GameType::CollectedItem);
    Open();
    // Two hits are set by hand and the call adds one more, with 1 marking it as a headshot. It
    // raises both counters, so the score is two body hits at 10 and one headshot at 20, which
    // makes 40.
    game->countPickUpItems = 2;  // two body hits, counted directly by the gun
    game->IncraseCountPickUpItems(1);
    EXPECT_EQ(game->countPickUpItems, 3);
    EXPECT_EQ(game->headshot, 1);
    world.Step(0.25f);
    EXPECT_EQ(record->endGameScoreLabel->text(), "SCORE: 40");
}

TEST_F(EpicGameBookkeepingTest, LimitedFuelReportsTheDistanceTruncated) {
    Build(GameType::LimitedFuel);
    Open();
    // The fraction is dropped, so 7.9 is reported as 7 where rounding would give 8.
    game->currentDistance = 7.9f;
    world.Step(0.25f);
    EXPECT_EQ(record->endGameScoreLabel->text(), "SCORE: 7");
}

TEST_F(EpicGameBookkeepingTest, NoGameTypeReportsNoScore) {
    Build(GameType::None);
    Open();
    Frames(3);
    EXPECT_EQ(record->endGameScoreLabel->text(), "");
}

TEST_F(EpicGameBookkeepingTest, WithoutARecordKeeperTheScoreIsReportedMissingOnce) {
    // Build() is not used because it always adds a record keeper. The five frames must give one
    // line in total, so the labels and the fuel slider left unset here must not be reported either
    // for this game type.
    game = &Add<EpicGame>("Game");
    game->gameType = GameType::CollectedItem;
    game->collectedItemContainer = &Object("Items");
    game->placeModels = {&Object("Place", false)};
    Open();
    Frames(5);
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{"EpicGame.Update: the scene has no BestScore to report the score to"}));
}

TEST_F(EpicGameBookkeepingTest, TheCameraStateToggles) {
    Build(GameType::None);
    Open();
    // Each call flips the state, so two calls lead back to the outside view.
    game->ChengeCameraState();
    EXPECT_TRUE(game->cameraIsInside);
    game->ChengeCameraState();
    EXPECT_FALSE(game->cameraIsInside);
}
}  // namespace
