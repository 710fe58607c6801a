// The record: what it shows, and when a result replaces it.
#include <limits>
#include <optional>

#include "game/GameTestStage.h"

namespace {
using game_test::StageTest;

class BestScoreTest : public StageTest {
protected:
    // The record is loaded when the scene wakes, so a test has to store its value before calling
    // this. The type is also set before waking, because it decides how the loaded record is shown.
    BestScore& Create(ScoreType type, bool withBestLabel = true) {
        BestScore& keeper = Add<BestScore>("Record");
        keeper.scoreType = type;
        keeper.endGameScoreLabel = &Add<UILabel>("EndGameScore");
        if (withBestLabel) keeper.bestScoreLabel = &Add<UILabel>("BestScoreLabel");
        Wake();
        world.Step(0.02f);
        return keeper;
    }
    void Store(std::optional<int> record) {
        // With no value the key is not written at all, which the tests treat as different from a
        // stored 0.
        if (record) prefs.SetInt("BestScore", *record);
    }
};

struct DisplayCase {
    ScoreType type;
    std::optional<int> stored;
    const char* shown;
};
void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << "type " << static_cast<int>(c.type) << ", stored "
        << (c.stored ? std::to_string(*c.stored) : "none");
}

class BestScoreDisplayTest : public BestScoreTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(BestScoreDisplayTest, TheRecordShowsBeforeTheFirstFrame) {
    Store(GetParam().stored);
    BestScore& keeper = Create(GetParam().type);
    EXPECT_EQ(BestScore::Instance.Get(), &keeper);
    // A missing key loads as 0. Only a best time shows that as "--:--"; the two score types show a
    // plain 0.
    EXPECT_EQ(keeper.bestScore, GetParam().stored.value_or(0));
    EXPECT_EQ(keeper.bestScoreLabel->text(), GetParam().shown);
}

// Times split into minutes and seconds: 135 is 2 * 60 + 15, and 6000 gives 100 minutes because
// there is no hour field. Division truncates toward zero, so -135 becomes -2 and -15 and both
// parts carry the sign.
INSTANTIATE_TEST_SUITE_P(Records, BestScoreDisplayTest,
                         ::testing::Values(DisplayCase{ScoreType::BestScore, std::nullopt, "0"},
                                           DisplayCase{ScoreType::TotalScore, std::nullopt, "0"},
                                           DisplayCase{ScoreType::BestTime, std::nullopt, "--:--"},
                                           DisplayCase{ScoreType::BestScore, 42, "42"},
                                           DisplayCase{ScoreType::TotalScore, -5, "-5"},
                                           DisplayCase{ScoreType::BestTime, 135, "02:15"},
                                           DisplayCase{ScoreType::BestTime, 59, "00:59"},
                                           DisplayCase{ScoreType::BestTime, 6000, "100:00"},
                                           DisplayCase{ScoreType::BestTime, 60 * 1234 + 5, "1234:05"},
                                           DisplayCase{ScoreType::BestTime, -135, "-02:-15"}));

TEST_F(BestScoreTest, AStoredTextIsNoRecord) {
    // The value has the right key but the wrong kind. It must not be converted to 12 and shown as
    // 00:12.
    prefs.SetString("BestScore", "12");
    BestScore& keeper = Create(ScoreType::BestTime);
    EXPECT_EQ(keeper.bestScore, 0);
    EXPECT_EQ(keeper.bestScoreLabel->text(), "--:--");
}

TEST_F(BestScoreTest, WithoutARecordLabelNothingIsShownAndNothingFails) {
    prefs.SetInt("BestScore", 9);
    // The record label is optional, so the record still loads and no error is logged, unlike the
    // result label, whose absence is reported.
    BestScore& keeper = Create(ScoreType::BestScore, false);
    EXPECT_EQ(keeper.bestScore, 9);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct CurrentCase {
    ScoreType type;
    int current;
    int endGame;
    const char* shown;
};
void PrintTo(const CurrentCase& c, std::ostream* os) {
    *os << "type " << static_cast<int>(c.type) << ", " << c.current << ", " << c.endGame;
}

class BestScoreCurrentTest : public BestScoreTest, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(BestScoreCurrentTest, TheEndPanelShowsTheCurrentResult) {
    const CurrentCase c = GetParam();
    BestScore& keeper = Create(c.type);
    keeper.UpdateCurrentScore(c.current, c.endGame);
    EXPECT_EQ(keeper.endGameScoreLabel->text(), c.shown);
}

// For the score types a non-zero second value replaces the first: 7 and 70 show 70, and -3 counts
// too, so the test is for non-zero, not for positive. With 0 the first value is shown. A time
// ignores the second value, so 135 and 99 show 02:15.
INSTANTIATE_TEST_SUITE_P(Results, BestScoreCurrentTest,
                         ::testing::Values(CurrentCase{ScoreType::BestScore, 7, 70, "SCORE: 70"},
                                           CurrentCase{ScoreType::BestScore, 7, 0, "SCORE: 7"},
                                           CurrentCase{ScoreType::TotalScore, 7, -3, "SCORE: -3"},
                                           CurrentCase{ScoreType::TotalScore, 0, 0, "SCORE: 0"},
                                           CurrentCase{ScoreType::BestTime, 135, 99, "Your time: 02:15"},
                                           CurrentCase{ScoreType::BestTime, 0, 0, "Your time: 00:00"},
                                           CurrentCase{ScoreType::BestTime, 6005, 0, "Your time: 100:05"}));

TEST_F(BestScoreTest, AMissingResultLabelIsReportedOnceOverManyFrames) {
    // Create() is not used because it would supply the very label this test leaves out.
    BestScore& keeper = Add<BestScore>("Record");
    Wake();
    for (int i = 0; i < 10; ++i) keeper.UpdateCurrentScore(i, 0);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"BestScore.UpdateCurrentScore: endGameScoreLabel is not set or was "
                                        "destroyed"}));
}

struct SaveCase {
    // Used as the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique in the list.
    const char* name;
    ScoreType type;
    std::optional<int> stored;
    std::vector<int> saves;
    std::optional<int> after;  // what the store holds afterwards
    int fieldAfter;            // bestScore after the saves
};

class BestScoreSaveTest : public BestScoreTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(BestScoreSaveTest, ComparesWithTheRecordLoadedAtCreation) {
    const SaveCase c = GetParam();
    Store(c.stored);
    BestScore& keeper = Create(c.type);
    const std::string shownBefore = keeper.bestScoreLabel->text();
    // Best scores and times are compared with the value loaded at creation, not with the last one
    // saved. With 10 loaded, 15 is stored, and then 12 replaces it since it still beats 10; the
    // field stays 10. A total instead moves the field too: 5 + 3 + 4 gives 12 in both places.
    for (int result : c.saves) keeper.SaveRecords(result);
    EXPECT_EQ(prefs.HasKey("BestScore"), c.after.has_value());
    // The fallback -999 is used on both sides, so a missing key would match a case that expects
    // none.
    EXPECT_EQ(prefs.GetInt("BestScore", -999), c.after.value_or(-999));
    EXPECT_EQ(keeper.bestScore, c.fieldAfter);
    EXPECT_EQ(keeper.bestScoreLabel->text(), shownBefore);  // the new record shows at the next load
}

// The total case starts one below this limit and adds 5. A plain signed addition would overflow
// there, which is undefined behaviour, so the sum has to stop at the limit.
constexpr int intMax = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(
    Kinds, BestScoreSaveTest,
    ::testing::Values(
        SaveCase{"bestEqualIsStoredAgain", ScoreType::BestScore, std::nullopt, {0}, 0, 0},
        SaveCase{"bestHigherIsStored", ScoreType::BestScore, 10, {15}, 15, 10},
        SaveCase{"bestLowerIsNot", ScoreType::BestScore, 10, {9}, 10, 10},
        SaveCase{"bestSecondSaveMayBeWorse", ScoreType::BestScore, 10, {15, 12}, 12, 10},
        SaveCase{"timeFirstIsStored", ScoreType::BestTime, std::nullopt, {90}, 90, 0},
        SaveCase{"timeShorterIsStored", ScoreType::BestTime, 60, {59}, 59, 60},
        SaveCase{"timeEqualIsStored", ScoreType::BestTime, 60, {60}, 60, 60},
        SaveCase{"timeLongerIsNot", ScoreType::BestTime, 60, {61}, 60, 60},
        SaveCase{"timeSecondSaveMayBeWorse", ScoreType::BestTime, 60, {30, 50}, 50, 60},
        SaveCase{"timeWithoutRecordTakesEverySave", ScoreType::BestTime, std::nullopt, {0, 40}, 40, 0},
        SaveCase{"totalAddsEverySave", ScoreType::TotalScore, 5, {3, 4}, 12, 12},
        SaveCase{"totalCountsNegativeResults", ScoreType::TotalScore, 5, {-8}, -3, -3},
        SaveCase{"totalSaturatesInsteadOfWrapping", ScoreType::TotalScore, intMax - 1, {5}, intMax, intMax}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BestScoreTest, ATimeOfZeroShowsNoRecordAtTheNextLoad) {
    Create(ScoreType::BestTime).SaveRecords(0);
    // The zero is really written, so the missing record shown below comes from how 0 is read, not
    // from a save that was skipped.
    EXPECT_EQ(prefs.GetInt("BestScore", -1), 0);
    World next;
    GameObject& root = next.CreateGameObject("Next");
    // The root stays inactive while the type and label are set, so the keeper wakes with both in
    // place once the root is activated.
    root.SetActive(false);
    BestScore& reloaded = root.AddComponent<BestScore>();
    reloaded.scoreType = ScoreType::BestTime;
    reloaded.bestScoreLabel = &next.CreateGameObject("Label", &root).AddComponent<UILabel>();
    root.SetActive(true);
    next.Step(0.02f);
    EXPECT_EQ(reloaded.bestScoreLabel->text(), "--:--");
}
}  // namespace

namespace {
TEST_F(BestScoreTest, ARecordUnderItsOwnKeyNeitherReadsNorWritesTheDefaultOne) {
    prefs.SetInt("BestScore", 500);
    prefs.SetInt("BestScoreCheckpointRace", 75);
    BestScore& keeper = Add<BestScore>("Record");
    keeper.scoreType = ScoreType::BestTime;
    // The key has to be set before Wake, since the record is read then: 75 s is shown as 01:15.
    // The later save of 70 is shorter and goes to the same key, leaving the 500 under the default
    // key untouched.
    keeper.recordKey = "BestScoreCheckpointRace";
    keeper.bestScoreLabel = &Add<UILabel>("BestScoreLabel");
    Wake();
    world.Step(0.02f);
    EXPECT_EQ(keeper.bestScoreLabel->text(), "01:15");
    keeper.SaveRecords(70);
    EXPECT_EQ(prefs.GetInt("BestScoreCheckpointRace", -1), 70);
    EXPECT_EQ(prefs.GetInt("BestScore", -1), 500);
}
}  // namespace
