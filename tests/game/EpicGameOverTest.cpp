// The end of a game: winner text, the record of the game type, the end panel and the coins.
#include "game/GameTestStage.h"

namespace {
using game_test::DuelStage;

// Ends duel games through GameOver and AddCurrencyByType and checks what they leave behind: winner
// text, parked car, panels, stopped time, saved record and coins paid. OpenGame brings the stage
// into a running game of one type, and SetScores then gives it known results to save or pay. These
// games have no reward controller, so a payment shows up as a logged warning, which Payments turns
// back into a number.
class EpicGameOverTest : public DuelStage {
protected:
    // The first step lets Start run before Open; the second is the first frame of play, in which a
    // collected-item game already reports its score.
    void OpenGame(GameType type) {
        game->gameType = type;
        game->collectedItemContainer = &Object("Items");
        WakeAndFillLibrary();
        world.Step(0.25f);
        game->Open({0, 0}, false);
        world.Step(0.25f);
    }
    std::vector<int> Payments() const {
        std::vector<int> paid;
        const std::string prefix = "EpicGame: no reward controller in this scene; ";
        for (const std::string& line : Warnings()) {
            // rfind from position 0 can match only at the very start, so this is a prefix test;
            // stoi then reads the digits that follow and throws if there are none.
            if (line.rfind(prefix, 0) == 0) paid.push_back(std::stoi(line.substr(prefix.size())));
        }
        return paid;
    }
    // Three items and two headshots at 10 points each make an item score of 50; the distance 12.7
    // is saved and paid as 12, cut off and not rounded.
    void SetScores() {
        game->countPickUpItems = 3;
        game->headshot = 2;
        game->currentDistance = 12.7f;
    }
};

TEST_F(EpicGameOverTest, TheWinnerTextNamesTheSideThatWon) {
    const struct {
        bool whoWin;
        const char* text;
    } cases[] = {{false, "First Player Won!"}, {true, "Second Player Won!"}};
    Build();
    OpenGame(GameType::None);
    for (const auto& c : cases) {
        game->GameOver(c.whoWin);
        EXPECT_EQ(game->playerWon->text(), c.text);
    }
}

TEST_F(EpicGameOverTest, StopsTheGameParksTheCarShowsTheEndPanelAndStopsTime) {
    Build();
    game->isOneCarController = true;
    game->carDummy = &Object("Car", false);
    OpenGame(GameType::None);
    // The car starts inactive and must be seen active here, or the later check that it is parked
    // would prove nothing.
    ASSERT_TRUE(game->carDummy->activeSelf());
    menu->ShowGameContainer();
    game->GameOver(false);
    EXPECT_FALSE(game->isStart);
    EXPECT_FALSE(game->carDummy->activeSelf());
    EXPECT_FALSE(menu->gameContainer->activeSelf());
    EXPECT_TRUE(menu->endGameContainer->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct RecordCase {
    GameType type;
    bool saved;
    int record;
};
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << "game type " << static_cast<int>(c.type);
}

class EpicGameRecordTest : public EpicGameOverTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(EpicGameRecordTest, SavesTheScoreOfItsGameType) {
    Build();
    OpenGame(GetParam().type);
    SetScores();
    game->GameOver(true);
    EXPECT_EQ(prefs.HasKey("BestScore"), GetParam().saved);
    EXPECT_EQ(prefs.GetInt("BestScore", -1), GetParam().saved ? GetParam().record : -1);
}

// The clock is not driven by the frame step, so a checkpoint game records 0 seconds.
INSTANTIATE_TEST_SUITE_P(GameTypes, EpicGameRecordTest,
                         ::testing::Values(RecordCase{GameType::None, false, 0},
                                           RecordCase{GameType::CollectedItem, true, 50},
                                           RecordCase{GameType::LimitedFuel, true, 12},
                                           RecordCase{GameType::Checkpoints, true, 0}));

TEST_F(EpicGameOverTest, PaysTheGameTypesScoreAsCoins) {
    const struct {
        GameType type;
        std::vector<int> paid;
        int infoLines;  // the item game also logs the amount
    } cases[] = {{GameType::None, {}, 0},
                 {GameType::CollectedItem, {50}, 1},
                 {GameType::Checkpoints, {50}, 0},  // the item score, not the time
                 {GameType::LimitedFuel, {12}, 0}};
    Build();
    OpenGame(GameType::None);
    SetScores();
    for (const auto& c : cases) {
        log.lines.clear();
        game->gameType = c.type;
        game->AddCurrencyByType();
        EXPECT_EQ(Payments(), c.paid);
        // The warning that carries the payment is not counted here: the checkpoint case pays 50 as
        // well, yet expects no such line.
        EXPECT_EQ(log.Count("50"), c.infoLines);
    }
}

TEST_F(EpicGameOverTest, WithoutMenuCarOrRecordTheGameStillEnds) {
    Build({.menu = false, .record = false});
    // A game type that keeps a record is needed: the frame after Open gives the first error below,
    // and GameOver gives the other two, the record before the panel.
    OpenGame(GameType::CollectedItem);
    game->GameOver(false);
    EXPECT_FALSE(game->isStart);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(game->playerWon->text(), "First Player Won!");
    const std::vector<std::string> expected = {
        "EpicGame.Update: the scene has no BestScore to report the score to",
        "EpicGame.SaveRecordsByTypeGame: the scene has no BestScore to report the score to",
        "EpicGame.GameOver: the scene has no EpicSelect to show the end-of-game panel",
    };
    EXPECT_EQ(Errors(), expected);
}
}  // namespace
