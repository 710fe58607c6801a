// The arm-wrestling duel: activation, the bot's period, the winning window and who is paid what.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/GameTestStage.h"
#include "platform/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "rewards/RewardedVideoController.h"

namespace {
using game_test::DuelStage;

// What a duel told: "F" a first-player push, "S" a second player's, "B" the bot's.
class DuelRecorder : public Component {
public:
    // Listening has to begin before the first push that matters, because the recorder hears just
    // what is sent after it subscribes.
    void Listen(Duel& duel) {
        duel.pushed.Subscribe(this, &DuelRecorder::OnPushed);
        duel.winnerDecided.Subscribe(this, &DuelRecorder::OnWinner);
    }
    void OnPushed(const DuelPush& push) {
        // The side is looked at first, so byBot matters for second-side pushes alone. One letter
        // per push keeps the order, which lets a test compare a whole duel with one string.
        pushes += push.side == DuelSide::First ? 'F' : push.byBot ? 'B' : 'S';
    }
    void OnWinner(const DuelWinner& winner) { winners.push_back(winner); }

    std::string pushes;
    std::vector<DuelWinner> winners;
};

class ArmControllTest : public DuelStage {
protected:
    // Every call adds another recorder, so a test keeps the returned one. The duel must already
    // exist, which means Build comes first.
    DuelRecorder& Record() {
        auto& recorder = Add<DuelRecorder>("Recorder");
        recorder.Listen(*duel);
        return recorder;
    }
    void WakeMenu() {
        WakeAndFillLibrary();
        world.Step(0.25f);
    }
    // The coins the duel would pay, read from its one warning per payment.
    std::vector<int> Payments() const {
        std::vector<int> paid;
        const std::string prefix = "ArmControll: no reward controller in this scene; ";
        for (const std::string& line : Warnings()) {
            // A match at position 0 means that the line starts with the prefix. The amount follows
            // directly, and stoi reads its digits and stops at the first other character.
            if (line.rfind(prefix, 0) == 0) paid.push_back(std::stoi(line.substr(prefix.size())));
        }
        return paid;
    }
    // Frames of 0.01 s for `seconds` of real time.
    void PlayFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.01f)), 0.01f); }
    // Each opponent push raises armSP by rotationSpeed, so the turned angle divided by the speed
    // is the number of pushes: from 100 to 105 at speed 1 gives 5. This holds while the speed is
    // not zero, the first player does not push and the angle does not pass 360.
    int BotPushesSince(float armSPStart) const {
        return static_cast<int>(std::lround((ArmAngle(armSP) - armSPStart) / duel->rotationSpeed));
    }
};

// ---- activation ----

struct Difficulty {
    int player;
    // The expected currenFPNMB: the character's index, except that character 0 still earns 1.
    int points;
    // One for every full ten in the index. The same amount is added to rotationSpeed and taken off
    // botPower, so later characters turn the arms faster and shorten the bot's period.
    float speedAdded;
};
void PrintTo(const Difficulty& c, std::ostream* os) {
    *os << "character " << c.player;
}

class ArmControllDifficultyTest : public ArmControllTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(ArmControllDifficultyTest, TheCharacterSetsPointsPerPushAndEveryTenTheSpeeds) {
    const Difficulty c = GetParam();
    // Indexes run from 0, so 26 characters are needed for the case with character 25.
    Build({.characters = 26});
    duel->rotationSpeed = 2.0f;
    duel->botPower = 3.0f;
    WakeMenu();
    // A fixed seed gives the same opponent in every run.
    Random::InitState(11);
    duel->OnePlayerActivate(c.player);
    EXPECT_EQ(duel->currenFPNMB, c.points);
    // Character 25 counts as two full tens: the speed goes from 2 to 4 and the bot's period from 3
    // to 1. Such small whole numbers are exact in float, so plain equality works.
    EXPECT_EQ(duel->rotationSpeed, 2.0f + c.speedAdded);
    EXPECT_EQ(duel->botPower, 3.0f - c.speedAdded);
    EXPECT_EQ(duel->currentHeadFP->sprite.name, fmt::format("headFP{}", c.player));
    EXPECT_EQ(duel->currentSholderFP->sprite.name, fmt::format("sholderFP{}", c.player));
    EXPECT_EQ(duel->currentArmFP->sprite.name, fmt::format("armFP{}", c.player));
    // The opponent is drawn at random, but as one character.
    const std::string opponent = duel->currentHeadSP->sprite.name.substr(std::string("headSP").size());
    // The number is cut from the head sprite and expected on shoulder and arm, so three separate
    // draws would fail as soon as they differ.
    EXPECT_EQ(duel->currentSholderSP->sprite.name, "sholderSP" + opponent);
    EXPECT_EQ(duel->currentArmSP->sprite.name, "armSP" + opponent);
    EXPECT_FALSE(duel->twoPlayers);
}

INSTANTIATE_TEST_SUITE_P(Characters, ArmControllDifficultyTest,
                         ::testing::Values(Difficulty{0, 1, 0.0f}, Difficulty{3, 3, 0.0f},
                                           Difficulty{9, 9, 0.0f}, Difficulty{10, 10, 1.0f},
                                           Difficulty{12, 12, 1.0f}, Difficulty{25, 25, 2.0f}));

TEST_F(ArmControllTest, TheOpponentIsDrawnFromEveryCharacter) {
    Build({.characters = 3});
    WakeMenu();
    std::set<std::string> seen;
    // With three equally likely characters, 200 draws miss one of them with a chance too small to
    // matter. The set also shows that the opponent may be character 0, the player's own choice.
    for (int i = 0; i < 200; ++i) {
        duel->OnePlayerActivate(0);
        seen.insert(duel->currentHeadSP->sprite.name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"headSP0", "headSP1", "headSP2"}));
}

TEST_F(ArmControllTest, ABotPeriodLoweredToZeroIsReported) {
    Build({.characters = 12});
    duel->botPower = 1.0f;
    WakeMenu();
    // Character 11 contains one full ten, which lowers the period from 1 to exactly 0. Activation
    // reports this as an error.
    duel->OnePlayerActivate(11);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"ArmControll.OnePlayerActivate: botPower is 0 after the lowering for "
                                        "character 11; the bot would push every frame"}));
}

TEST_F(ArmControllTest, TwoPlayersSetBothCharactersAndOnlyTheFirstChangesTheSpeed) {
    // Character 12 adds one to the speed when it is the first player's (2 becomes 3) and nothing
    // when it is the second's. The bot's period and the points per push stay as they were in both
    // cases.
    struct {
        int first, second;
        float speed;
    } cases[] = {{12, 3, 3.0f}, {3, 12, 2.0f}};
    Build({.characters = 13});
    WakeMenu();
    for (const auto& c : cases) {
        // The values are set again for each case because activation changes them in place; without
        // this the second case would start from a speed of 3.
        duel->rotationSpeed = 2.0f;
        duel->botPower = 3.0f;
        duel->currenFPNMB = 5;
        duel->TwoPlayersActivate(c.first, c.second);
        EXPECT_TRUE(duel->twoPlayers);
        EXPECT_EQ(duel->rotationSpeed, c.speed);
        EXPECT_EQ(duel->botPower, 3.0f);
        EXPECT_EQ(duel->currenFPNMB, 5);
        EXPECT_EQ(duel->currentArmFP->sprite.name, fmt::format("armFP{}", c.first));
        EXPECT_EQ(duel->currentHeadSP->sprite.name, fmt::format("headSP{}", c.second));
        EXPECT_EQ(duel->currentSholderSP->sprite.name, fmt::format("sholderSP{}", c.second));
    }
}

TEST_F(ArmControllTest, TwoPlayerIndexesOutsideTheListsAreReportedPerList) {
    Build({.characters = 2});
    WakeMenu();
    // With two entries, index 1 is the last valid one. The first player's character is therefore
    // still applied, while the second's is reported once for each of the three lists and its
    // sprite stays empty.
    duel->TwoPlayersActivate(1, 2);
    const std::vector<std::string> expected = {
        "ArmControll.TwoPlayersActivate: character index 2 is outside HeadsSP (2 entries)",
        "ArmControll.TwoPlayersActivate: character index 2 is outside SholdersSP (2 entries)",
        "ArmControll.TwoPlayersActivate: character index 2 is outside ArmsSP (2 entries)",
    };
    EXPECT_EQ(Errors(), expected);
    EXPECT_EQ(duel->currentHeadFP->sprite.name, "headFP1");
    EXPECT_EQ(duel->currentHeadSP->sprite.name, "");
}

// ---- the round ----

TEST_F(ArmControllTest, TheBotFirstPushesAfterAFiftiethOfASecondThenEveryBotPower) {
    Build();
    duel->botPower = 0.5f;
    duel->rotationSpeed = 1.0f;
    SetArmAngle(armSP, 100.0f);  // far from the winning window
    // Bot pushes lower this arm while they raise the other, so five pushes take it from 100 to 95,
    // equally far from the window.
    SetArmAngle(armFP, 100.0f);
    DuelRecorder& heard = Record();
    WakeMenu();
    game->Open({0, 0}, false);
    duel->RoundBegins();
    EXPECT_TRUE(firstButton->activeSelf());
    EXPECT_FALSE(secondButton->activeSelf());
    EXPECT_EQ(log.Count("Lolo"), 1);
    const struct {
        float until;  // seconds after the round began
        // Checkpoints stand in pairs around a push: none by 0.04 s and one by 0.06 s, the second
        // between 0.54 and 0.56 s, the third between 1.04 and 1.06 s. That puts the pushes
        // botPower = 0.5 s apart, and two more periods make five by 2.06 s.
        int pushes;
    } timeline[] = {{0.04f, 0}, {0.06f, 1}, {0.54f, 1}, {0.56f, 2}, {1.04f, 2}, {1.06f, 3}, {2.06f, 5}};
    float played = 0.0f;
    for (const auto& step : timeline) {
        // The times count from the start of the round, so only the difference to the last
        // checkpoint is played.
        PlayFor(step.until - played);
        played = step.until;
        EXPECT_EQ(BotPushesSince(100.0f), step.pushes) << "at " << step.until << " s";
        EXPECT_EQ(heard.pushes, std::string(static_cast<std::size_t>(step.pushes), 'B'));
    }
    EXPECT_EQ(duel->score, 0);  // a bot push earns nothing in one-player mode

    // Frames go on at time scale zero, but the count stays at 5 because the repeating push waits
    // for game time.
    Time::SetTimeScale(0.0f);
    Frames(40);
    EXPECT_EQ(BotPushesSince(100.0f), 5);
    EXPECT_TRUE(duel->IsInvoking("PushSP"));  // not cancelled: game time just stands still
}

TEST_F(ArmControllTest, TwoPlayersShowBothControlsAndNoBotPushes) {
    Build();
    SetArmAngle(armSP, 100.0f);
    WakeMenu();
    game->Open({0, 0}, true);
    // Two-player mode takes two steps: Open with the flag set, then OpenTwoPlayers with the second
    // character. The round begins after both.
    game->OpenTwoPlayers({0, 0});
    duel->RoundBegins();
    EXPECT_TRUE(firstButton->activeSelf());
    EXPECT_TRUE(secondButton->activeSelf());
    // Three seconds without a push, and an arm that has not moved, show that RoundBegins did not
    // start the bot here.
    PlayFor(3.0f);
    EXPECT_FALSE(duel->IsInvoking("PushSP"));
    EXPECT_FLOAT_EQ(ArmAngle(armSP), 100.0f);
    EXPECT_EQ(log.Count("Lolo"), 0);
}

// An arm is turned by rebuilding its rotation: x and y stay, z moves by the speed.
TEST_F(ArmControllTest, APushTurnsBothArmsOppositeWaysAboutZ) {
    Build();
    duel->rotationSpeed = 4.0f;
    WakeMenu();
    // Three different angles make it visible if a push mixed up the axes or reset x or y while
    // rebuilding the rotation.
    armFP->transform().SetLocalEulerAngles({20.0f, 30.0f, 100.0f});
    // At speed 4 the first player's push takes this arm from 2 to -2, which reads back as 358. The
    // opponent's push then returns both arms to where they began.
    SetArmAngle(armSP, 2.0f);
    duel->PushFP();
    const glm::vec3 first = armFP->transform().localEulerAngles();
    EXPECT_NEAR(first.x, 20.0f, 1e-3f);
    EXPECT_NEAR(first.y, 30.0f, 1e-3f);
    EXPECT_NEAR(first.z, 104.0f, 1e-3f);
    EXPECT_NEAR(ArmAngle(armSP), 358.0f, 1e-3f);  // read back normalised
    duel->PushSP();
    EXPECT_NEAR(armFP->transform().localEulerAngles().z, 100.0f, 1e-3f);
    EXPECT_NEAR(ArmAngle(armSP), 2.0f, 1e-3f);
}

// ---- the winning window ----

struct WindowCase {
    float angle;
    bool wins;
};
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << "angle " << c.angle << (c.wins ? " wins" : " does not win");
}

class ArmControllWindowTest : public ArmControllTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // A push that does not turn lands the arm exactly on the angle under test.
    void BuildStill() {
        Build();
        // Zero speed also means that the other arm stays at 200, so only the angle under test can
        // decide the duel.
        duel->rotationSpeed = 0.0f;
        WakeMenu();
        game->Open({0, 0}, false);
    }
};

TEST_P(ArmControllWindowTest, TheFirstPlayersArmWinsOnlyStrictlyInsideTenToEleven) {
    BuildStill();
    SetArmAngle(armFP, GetParam().angle);
    SetArmAngle(armSP, 200.0f);
    duel->PushFP();
    // isStart is true while the duel runs, so it is expected to be the opposite of a win.
    EXPECT_EQ(game->isStart, !GetParam().wins);
    EXPECT_EQ(game->playerWon->text(), GetParam().wins ? "First Player Won!" : "");
}

TEST_P(ArmControllWindowTest, TheOpponentsArmWinsOnlyStrictlyInsideTenToEleven) {
    BuildStill();
    SetArmAngle(armSP, GetParam().angle);
    SetArmAngle(armFP, 200.0f);
    // In one-player mode this is the bot's push, yet the text names the second player just as in a
    // two-player duel.
    duel->PushSP();
    EXPECT_EQ(game->isStart, !GetParam().wins);
    EXPECT_EQ(game->playerWon->text(), GetParam().wins ? "Second Player Won!" : "");
}

// Both limits are excluded, with cases 0.01 to either side of them. Whole turns do not matter:
// -349.5 + 360 and 370.5 - 360 are both 10.5 and win. Half a turn does: 190.5 loses.
INSTANTIATE_TEST_SUITE_P(Angles, ArmControllWindowTest,
                         ::testing::Values(WindowCase{10.0f, false}, WindowCase{11.0f, false},
                                           WindowCase{10.5f, true}, WindowCase{10.01f, true},
                                           WindowCase{10.99f, true}, WindowCase{9.99f, false},
                                           WindowCase{11.01f, false}, WindowCase{-349.5f, true},
                                           WindowCase{370.5f, true}, WindowCase{190.5f, false}));

TEST_F(ArmControllTest, AnArmThatStepsOverTheWindowDoesNotWin) {
    Build();
    duel->rotationSpeed = 2.0f;
    WakeMenu();
    game->Open({0, 0}, false);
    // Only the angle where a push ends is tested. From 9.5 a speed of 2 leads to 11.5, past the
    // whole window, so the duel goes on and nothing is paid.
    SetArmAngle(armFP, 9.5f);
    duel->PushFP();  // 11.5
    EXPECT_TRUE(game->isStart);
    EXPECT_EQ(Payments(), std::vector<int>{});
}

// ---- who is paid what ----

struct DuelCase {
    const char* name;
    bool twoPlayers;
    std::string pushes;  // F: first player, S: opponent; the last one wins
    // The expected payments in order; empty means that winning brought no coins at all.
    std::vector<int> paid;
    const char* winner;
};

class ArmControllPayoutTest : public ArmControllTest, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(ArmControllPayoutTest, TheWinnerTextAndTheCoinsFollowTheMode) {
    const DuelCase c = GetParam();
    Build();
    duel->rotationSpeed = 1.0f;
    duel->currenFPNMB = 2;  // the scene value; one-player activation replaces it
    // Two pushes by the loser bring the winner's arm from 0.5 to -1.5, and twelve by the winner
    // raise it to 10.5. The eleventh ends at 9.5, so only the last push of the string wins.
    SetArmAngle(armFP, 0.5f);
    SetArmAngle(armSP, 0.5f);
    DuelRecorder& heard = Record();
    WakeMenu();
    game->Open({0, 3}, c.twoPlayers);
    if (c.twoPlayers) game->OpenTwoPlayers({3, 1});
    // Two-player points from both sides go into one score, which is paid whole to the winner: two
    // opponent pushes at 1 plus twelve first-player pushes at 3 make 38, and two at 3 plus twelve
    // at 1 make 18.
    for (char push : c.pushes) {
        ASSERT_TRUE(game->isStart) << "the duel ended before its last push";
        push == 'F' ? duel->PushFP() : duel->PushSP();
    }
    EXPECT_FALSE(game->isStart);
    EXPECT_EQ(game->playerWon->text(), c.winner);
    // When the bot wins, the first player's two pushes have still scored 6, which the label and
    // the winner message carry, but no coins are paid.
    EXPECT_EQ(Payments(), c.paid);
    EXPECT_EQ(duel->scoreText->text(), std::to_string(duel->score));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(menu->endGameContainer->activeSelf());
    // Every push is told once, with its side, and the winner once, with the final points.
    std::string told = c.pushes;
    // The push strings write S for the opponent in both modes, while the recorder writes B for the
    // bot, so one-player strings are translated before comparing.
    if (!c.twoPlayers) std::replace(told.begin(), told.end(), 'S', 'B');
    EXPECT_EQ(heard.pushes, told);
    ASSERT_EQ(heard.winners.size(), 1u);
    const DuelWinner& winner = heard.winners.front();
    EXPECT_EQ(winner.side, c.pushes.back() == 'F' ? DuelSide::First : DuelSide::Second);
    // The second side winning is not enough for botWon; it also needs one-player mode.
    EXPECT_EQ(winner.botWon, !c.twoPlayers && c.pushes.back() == 'S');
    EXPECT_EQ(winner.score, duel->score);
}

// armFP needs a net 10 first-player pushes to reach 10.5, armSP a net 10 opponent pushes.
INSTANTIATE_TEST_SUITE_P(
    Modes, ArmControllPayoutTest,
    ::testing::Values(
        // Character 3 earns 3 a push; the bot's pushes earn nothing.
        DuelCase{"onePlayerFirstWins", false, "SS" + std::string(12, 'F'), {36}, "First Player Won!"},
        DuelCase{"onePlayerBotWins", false, "FF" + std::string(12, 'S'), {}, "Second Player Won!"},
        // The scene's 2 per push plus 1 for the first player, 1 for the second.
        DuelCase{"twoPlayersFirstWins", true, "SS" + std::string(12, 'F'), {2 + 36}, "First Player Won!"},
        DuelCase{"twoPlayersSecondWins", true, "FF" + std::string(12, 'S'), {6 + 12}, "Second Player Won!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArmControllTest, AWinPaysItsPointsThroughTheRewardControllerUnscaled) {
    Build();
    auto& rewards = Add<RewardedVideoController>("Rewards");
    rewards.noLockItems = true;
    duel->rotationSpeed = 1.0f;
    SetArmAngle(armFP, 0.5f);
    SetArmAngle(armSP, 0.5f);
    WakeMenu();
    // Read after waking and just before the game opens, so that the difference below is what this
    // duel paid.
    const int before = PlayerPrefs::GetInt("shopcurrency");
    game->Open({0, 3}, false);
    // Ten pushes at speed 1 take the arm from 0.5 to 10.5, inside the window, and 10 x 3 points
    // make 30 coins.
    for (int push = 0; push < 10; ++push) duel->PushFP();
    ASSERT_FALSE(game->isStart);
    // Character 3 earns 3 a push; item index -1 leaves the amount unscaled.
    EXPECT_EQ(PlayerPrefs::GetInt("shopcurrency") - before, 30);
    EXPECT_EQ(rewards.currency - before, 30);
    // The warning that Payments reads is for scenes without a reward controller, so here it has to
    // stay absent.
    EXPECT_TRUE(Payments().empty());
}

TEST_F(ArmControllTest, PushesAfterTheWinNeitherPayNorEndTheGameAgain) {
    Build();
    record->scoreType = ScoreType::TotalScore;
    game->gameType = GameType::CollectedItem;
    game->collectedItemContainer = &Object("Items");
    duel->rotationSpeed = 0.25f;  // three pushes in a row land inside the window
    // The pushes would end at 10.25, 10.5 and 10.75, each a winning angle, so only the stopped
    // game keeps the second and third from winning again.
    SetArmAngle(armFP, 10.0f);
    WakeMenu();
    game->Open({0, 0}, true);
    game->OpenTwoPlayers({0, 0});
    game->countPickUpItems = 4;
    DuelRecorder& heard = Record();
    duel->PushFP();
    ASSERT_FALSE(game->isStart);
    duel->PushFP();
    duel->PushFP();
    EXPECT_EQ(Payments(), std::vector<int>{2});
    // The two late pushes are not even announced, and the last check shows the arm still at 10.25:
    // a push after the end does nothing.
    EXPECT_EQ(heard.pushes, "F");
    EXPECT_EQ(heard.winners.size(), 1u);
    EXPECT_EQ(prefs.GetInt("BestScore"), 40);  // the record was added to once
    EXPECT_NEAR(ArmAngle(armFP), 10.25f, 1e-3f);
}

TEST_F(ArmControllTest, ABotWinStopsTheBotWithGameTime) {
    Build();
    duel->botPower = 0.1f;
    duel->rotationSpeed = 1.0f;
    // Four bot pushes at speed 1 lead from 6.5 to 10.5. They take well under the 2 s played, so a
    // bot that went on would have turned the arm past the window by the end.
    SetArmAngle(armSP, 6.5f);
    WakeMenu();
    game->Open({0, 0}, false);
    duel->RoundBegins();
    PlayFor(2.0f);
    EXPECT_EQ(game->playerWon->text(), "Second Player Won!");
    EXPECT_NEAR(ArmAngle(armSP), 10.5f, 1e-3f);
    // The win sets the time scale to zero, and this is what holds back the repeating push.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Payments(), std::vector<int>{});
}

TEST_F(ArmControllTest, MissingArmsAndLabelAreReportedAndThePushGoesOn) {
    Build();
    duel->armSP = nullptr;
    duel->scoreText = nullptr;
    WakeMenu();
    // The push scores its point although one arm is missing, and the second error shows that it
    // runs on as far as the label. Each missing object is reported once, in the order in which the
    // push reaches it.
    duel->PushFP();
    EXPECT_EQ(duel->score, 1);
    const std::vector<std::string> expected = {"ArmControll.PushFP: armSP is not set or was destroyed",
                                               "ArmControll.PushFP: scoreText is not set or was destroyed"};
    EXPECT_EQ(Errors(), expected);
}
}  // namespace
