// The start countdown: which step fires when, and that each fires once.
#include <fmt/format.h>

#include "game/GameTestStage.h"

namespace {
using game_test::DuelStage;

class EpicGameCountdownTest : public DuelStage {
protected:
    void OpenWithCountdown(float start) {
        game->isCountdown = true;
        game->timerCountdown = start;
        WakeAndFillLibrary();
        world.Step(0.25f);  // the menu's frame: Start runs, game time stands still
        game->Open({0, 1}, false);
    }
    // What one frame showed: the time left, the picture, the plays so far and the tween's state.
    std::string Frame() {
        world.Step(0.25f);
        const char* tweenState =
            !tween->isPlaying() ? "idle" : (tween->factor() < 0.5f ? "restarted" : "going on");
        return fmt::format("{} {} tick={} go={} {}", game->timerCountdown, countdownWidget->sprite.name,
                           Plays(tick), Plays(go), tweenState);
    }
};

TEST_F(EpicGameCountdownTest, EachStepFiresOnceInItsFirstFrameAndHoldsAtItsLowerBound) {
    Build();
    game->gameType = GameType::CollectedItem;
    game->collectedItemContainer = &Object("Items");
    game->isCountdown = true;
    game->timerCountdown = 3.25f;
    WakeAndFillLibrary();
    // Played past half-way, so that a step that keeps the tween going is told from one that
    // restarts it; the tween runs in real time while the menu shows.
    GameObject& widgetObject = countdownWidget->gameObject();
    widgetObject.SetActive(true);
    tween->PlayForward();
    world.Step(60.0f);
    widgetObject.SetActive(false);
    ASSERT_GT(tween->factor(), 0.5f);
    game->Open({0, 1}, false);
    world.Step(0.25f);  // 3.0
    EXPECT_TRUE(countdownWidget->gameObject().activeSelf());
    EXPECT_EQ(countdownWidget->sprite.name, "scene picture");
    EXPECT_EQ(Plays(tick), 0);
    const std::vector<std::string> expected = {
        "2.75 three tick=1 go=0 going on", "2.5 three tick=1 go=0 going on",
        "2.25 three tick=1 go=0 going on",
        "2 three tick=1 go=0 going on",  // exactly at the bound the first picture still stands
        "1.75 two tick=2 go=0 restarted",  "1.5 two tick=2 go=0 restarted",
        "1.25 two tick=2 go=0 restarted",  "1 two tick=2 go=0 restarted",
        "0.75 one tick=3 go=0 restarted",  "0.5 one tick=3 go=0 restarted",
        "0.25 one tick=3 go=0 restarted",  "0 one tick=3 go=0 restarted",
        "-0.25 go tick=3 go=1 restarted",  "-0.5 go tick=3 go=1 restarted",
        "-0.75 go tick=3 go=1 restarted",
    };
    std::vector<std::string> seen;
    std::vector<std::string> scoreShown;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        seen.push_back(Frame());
        scoreShown.push_back(record->endGameScoreLabel->text());
    }
    EXPECT_EQ(seen, expected);
    // The bookkeeping waits for 0 only: the score shows from the frame at 0, before the round begins.
    EXPECT_EQ(scoreShown[10], "");
    EXPECT_EQ(scoreShown[11], "SCORE: 0");
    EXPECT_FALSE(firstButton->activeSelf());

    world.Step(0.25f);  // -1.0: below -0.9, the round begins
    EXPECT_FALSE(game->isCountdown);
    EXPECT_FALSE(countdownWidget->gameObject().activeSelf());
    EXPECT_TRUE(firstButton->activeSelf());
    EXPECT_EQ(log.Count("Lolo"), 1);
    Frames(8);
    EXPECT_EQ(game->timerCountdown, -1.0f);  // no longer counted down
    EXPECT_EQ(log.Count("Lolo"), 1);
    EXPECT_EQ(Plays(tick), 3);
    EXPECT_EQ(Plays(go), 1);
}

struct StartCase {
    float start;
    const char* picture;  // shown after the first frame
    int ticks;
    bool widgetActive;
    bool roundBegun;
};
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "start " << c.start;
}

class EpicGameCountdownStartTest : public EpicGameCountdownTest,
                                   public ::testing::WithParamInterface<StartCase> {};

TEST_P(EpicGameCountdownStartTest, TheFirstFrameShowsTheStepOfTheStartingValue) {
    const StartCase c = GetParam();
    Build();
    OpenWithCountdown(c.start);
    world.Step(0.25f);
    EXPECT_EQ(countdownWidget->sprite.name, c.picture);
    EXPECT_EQ(Plays(tick), c.ticks);
    EXPECT_EQ(countdownWidget->gameObject().activeSelf(), c.widgetActive);
    EXPECT_EQ(firstButton->activeSelf(), c.roundBegun);
    EXPECT_EQ(game->isCountdown, !c.roundBegun);
}

INSTANTIATE_TEST_SUITE_P(Starts, EpicGameCountdownStartTest,
                         ::testing::Values(
                             // Above 3: the widget shows with its scene picture, silently.
                             StartCase{4.0f, "scene picture", 0, true, false},
                             StartCase{3.25f, "scene picture", 0, true, false},
                             StartCase{1.5f, "two", 1, true, false}, StartCase{0.25f, "one", 1, true, false},
                             // -0.95 is counted down once more, to -1.2, and ends in that frame.
                             StartCase{-0.95f, "scene picture", 0, false, true},
                             StartCase{-2.0f, "scene picture", 0, false, true}));

TEST_F(EpicGameCountdownTest, AStartAboveThreeStaysSilentUntilItFallsBelowThree) {
    Build();
    OpenWithCountdown(4.0f);
    Frames(4);  // 3.0
    EXPECT_EQ(countdownWidget->sprite.name, "scene picture");
    EXPECT_EQ(Plays(tick), 0);
    world.Step(0.25f);
    EXPECT_EQ(countdownWidget->sprite.name, "three");
    EXPECT_EQ(Plays(tick), 1);
}

TEST_F(EpicGameCountdownTest, WithoutCountdownTheBookkeepingRunsAtOnceAndTheRoundIsNotBegun) {
    Build();
    game->isCountdown = false;
    game->timerCountdown = 3.0f;
    game->gameType = GameType::CollectedItem;
    game->collectedItemContainer = &Object("Items");
    WakeAndFillLibrary();
    world.Step(0.25f);
    game->Open({0, 1}, false);
    EXPECT_EQ(game->timerCountdown, 0.0f);
    world.Step(0.25f);
    EXPECT_EQ(record->endGameScoreLabel->text(), "SCORE: 0");
    Frames(20);
    EXPECT_FALSE(countdownWidget->gameObject().activeSelf());
    EXPECT_EQ(countdownWidget->sprite.name, "scene picture");
    EXPECT_FALSE(firstButton->activeSelf());
    EXPECT_FALSE(duel->IsInvoking("PushSP"));
    EXPECT_EQ(Plays(tick) + Plays(go), 0);
}

TEST_F(EpicGameCountdownTest, WithoutADuelTheCountdownEndsAllTheSame) {
    Build({.duel = false});
    OpenWithCountdown(0.5f);
    Frames(8);
    EXPECT_FALSE(game->isCountdown);
    EXPECT_FALSE(countdownWidget->gameObject().activeSelf());
    EXPECT_EQ(Plays(go), 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(EpicGameCountdownTest, ShortPictureAndSoundListsAreReportedOnceAndSkipped) {
    Build();
    game->countdown = {{"three"}, {"two"}};
    game->countDownSounds = {go};
    OpenWithCountdown(2.5f);
    Frames(16);
    EXPECT_FALSE(game->isCountdown);
    EXPECT_EQ(countdownWidget->sprite.name, "two");
    EXPECT_EQ(Plays(go), 0);
    const std::vector<std::string> expected = {
        "EpicGame.Countdown: sound 1 is outside countDownSounds (1 entry)",
        "EpicGame.Countdown: step 2 is outside countdown (2 entries)",
        "EpicGame.Countdown: step 3 is outside countdown (2 entries)",
    };
    EXPECT_EQ(Errors(), expected);
}
}  // namespace
