// The sheep tap duel: activation, the 5 s tap phase with the bot and the coins, the run to the
// meeting points and the punch, and how the round ends.
#include <fmt/format.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "duels/DuelListener.h"
#include "duels/SheepControl.h"
#include "game/GameTestStage.h"
#include "platform/Random.h"
#include "rewards/RewardedVideoController.h"

namespace {
using game_test::DuelStage;

// What presentation hears of the duel.
class Hearing : public DuelListener {
public:
    std::vector<DuelPush> pushes;
    // Holds the game time of each push by the second side, whether a bot or a person made it. The
    // bot's schedule is checked against these times.
    std::vector<double> secondTapTimes;
    std::vector<DuelWinner> winners;
    int ties = 0;
    int coins = 0;
    int punches = 0;
    // Ties, coins and punches have no override in this class, so these three plain methods are
    // subscribed by hand in BuildSheepScene.
    void HearTie() { ++ties; }
    void HearCoin() { ++coins; }
    void HearPunch() { ++punches; }

protected:
    // Pushes of both sides go into one list in the order they were told, and the time is kept for
    // the second side alone. A test that needs one side's count has to filter, as FirstTaps does.
    void OnPushed(const DuelPush& push) override {
        pushes.push_back(push);
        if (push.side == DuelSide::Second) secondTapTimes.push_back(Time::time());
    }
    void OnWinner(const DuelWinner& winner) override { winners.push_back(winner); }
};

class SheepControlTest : public DuelStage {
protected:
    // Every list gets the same number of entries, so one character index is valid for the objects
    // and for the animators alike. All references are filled in before WakeAndFillLibrary, and the
    // single step at the end lets Start run before a test activates anything.
    void BuildSheepScene(int sheepPerSide = 4) {
        Build({.duel = false, .record = false, .characters = sheepPerSide});
        BuildRewards();
        sheep = &Add<SheepControl>("Sheep");
        // The tap buttons begin hidden, so a button found active later was shown by the duel
        // itself.
        sheep->firstPlayerBtn = &Object("TapF", false);
        sheep->secondPlayerBtn = &Object("TapS", false);
        sheep->firstPlayerPowerBar = &Add<UISprite>("BarF");
        sheep->secondPlayerPowerBar = &Add<UISprite>("BarS");
        sheep->firstPlayerPowerBar->SetFillAmount(0.0f);
        sheep->secondPlayerPowerBar->SetFillAmount(0.0f);
        sheep->timerText = &Add<UILabel>("Timer");
        sheep->punch = punch;
        sheep->cam = &Object("SheepCamera");
        // Half a second between bot taps gives ten of them in the 5 s phase, the number the bot's
        // test counts.
        sheep->botPower = 0.5f;
        for (int i = 0; i < sheepPerSide; ++i) {
            // The left sheep stand at 0.25 and the right ones at 10.25. The run test relies on
            // these starts: they fix the 3 units each sheep has to cover, so moving them changes
            // the time of the punch.
            sheep->onePlayerItemsPl.push_back(&Sheep(fmt::format("Pl{}", i), 0.25f));
            sheep->onePlayerItemsAi.push_back(&Sheep(fmt::format("Ai{}", i), 10.25f));
            sheep->twoPlayerItemsFirst.push_back(&Sheep(fmt::format("First{}", i), 0.25f));
            sheep->twoPlayerItemsSecond.push_back(&Sheep(fmt::format("Second{}", i), 10.25f));
            sheep->sheepsOnePlayerAnim.push_back(&Add<Animator>(fmt::format("AnimLeft{}", i)));
            sheep->sheepsAiPlayerAnim.push_back(&Add<Animator>(fmt::format("AnimRight{}", i)));
        }
        // The listener gets its duel before the scene wakes, as the other duel listeners in these
        // tests do.
        hearing = &Add<Hearing>("Hearing");
        hearing->duel = sheep;
        sheep->tied.Subscribe(hearing, &Hearing::HearTie);
        sheep->coinEarned.Subscribe(hearing, &Hearing::HearCoin);
        sheep->punched.Subscribe(hearing, &Hearing::HearPunch);
        WakeAndFillLibrary();
        // The punch clip is this fixture's own, so it is entered under its name once the stage has
        // filled the library.
        sound->sounds[punch->name()] = punch;
        world.Step(0.02f);  // Start: the duel finds the game controller
    }
    // Objects are made inactive; the activation tests depend on this, since an active sheep then
    // means that the duel chose it.
    GameObject& Sheep(const std::string& name, float x) {
        GameObject& object = Object(name, false);
        object.transform().SetPosition({x, 0.0f, 0.0f});
        return object;
    }
    void BuildRewards() {
        GameObject& object = Object("Rewards");
        rewards = &object.AddComponent<RewardedVideoController>();
        rewards->noLockItems = true;
        rewards->currencyLabel = &Add<UILabel>("Coins");
        rewards->rewardAmountLabel = &Add<UILabel>("RewardAmount");
    }
    // The game as the scene opens it: running, game time going.
    void BeginRound(bool twoPlayers, int left = 3, int right = 1) {
        // The mode and the sheep are chosen first, then the game is marked as running with time
        // flowing, and only then is the round told to begin. The value of right counts for two
        // players only, because the bot's sheep is not the caller's choice.
        if (twoPlayers) {
            sheep->TwoPlayersActivate(left, right);
        } else {
            sheep->OnePlayerActivate(left);
        }
        game->isStart = true;
        Time::SetTimeScale(1.0f);
        sheep->RoundBegins();
    }
    // Frames of `dt` until the tap phase is over; the game time it ended at.
    double PlayTapPhase(float dt = 0.02f) {
        // The limit of 2000 frames keeps a phase that never ends from hanging the test. Even at
        // 144 frames a second it allows almost 14 s, well over the 5 s phase.
        for (int i = 0; i < 2000 && sheep->tapTime; ++i) world.Step(dt);
        return world.clock.time;
    }
    void PlayFor(float seconds, float dt = 0.02f) {
        // Rounding keeps a quotient that falls just under a whole number from losing a frame: 1.9
        // s at 0.02 s must give 95 frames, not 94.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) world.Step(dt);
    }
    float X(const Ref<GameObject>& object) const { return object->transform().position().x; }

    int FirstTaps() const {
        int n = 0;
        // Only taps made by a person on the first side count. Adding the conditional's 1 or 0 sums
        // the matches.
        for (const DuelPush& push : hearing->pushes) n += push.side == DuelSide::First && !push.byBot ? 1 : 0;
        return n;
    }

    AudioClipPtr punch = MakeClip("punch", 100.0f);
    SheepControl* sheep = nullptr;
    RewardedVideoController* rewards = nullptr;
    Hearing* hearing = nullptr;
};

TEST_F(SheepControlTest, OnePlayerShowsTheChosenSheepAndOneBotSheep) {
    BuildSheepScene();
    sheep->OnePlayerActivate(2);
    EXPECT_EQ(sheep->currentSheepNmb, 2);
    EXPECT_EQ(sheep->currentSheepGoF.Get(), sheep->onePlayerItemsPl[2].Get());
    EXPECT_TRUE(sheep->currentSheepGoF->activeSelf());
    EXPECT_EQ(sheep->currentOnePlayerSheepAnim.Get(), sheep->sheepsOnePlayerAnim[2].Get());
    // Which bot sheep appears is left open, so the loop looks for the active one, checks that the
    // current object and animator both come from that same index, and counts to prove there is
    // just one.
    int shownBots = 0;
    for (std::size_t i = 0; i < sheep->onePlayerItemsAi.size(); ++i) {
        if (!sheep->onePlayerItemsAi[i]->activeSelf()) continue;
        ++shownBots;
        EXPECT_EQ(sheep->currentSheepGoS.Get(), sheep->onePlayerItemsAi[i].Get());
        EXPECT_EQ(sheep->currentAiPlayerSheepAnim.Get(), sheep->sheepsAiPlayerAnim[i].Get());
    }
    EXPECT_EQ(shownBots, 1);
    // RoundBegins has not been called, so the full 5 s are still on the clock and no tap would
    // count yet.
    EXPECT_EQ(sheep->roundTime, 5.0f);
    EXPECT_FALSE(sheep->tapTime);
    EXPECT_FALSE(sheep->twoPlayers);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SheepControlTest, TwoPlayersShowBothChosenSheepAndABadIndexIsAnErrorLine) {
    BuildSheepScene();
    sheep->TwoPlayersActivate(1, 3);
    EXPECT_TRUE(sheep->twoPlayers);
    EXPECT_TRUE(sheep->twoPlayerItemsFirst[1]->activeSelf());
    EXPECT_TRUE(sheep->twoPlayerItemsSecond[3]->activeSelf());
    EXPECT_EQ(sheep->currentFirstPlayerSheepAnim.Get(), sheep->sheepsOnePlayerAnim[1].Get());
    EXPECT_EQ(sheep->currentSecondPlayerSheepAnim.Get(), sheep->sheepsAiPlayerAnim[3].Get());
    EXPECT_EQ(sheep->roundTime, 5.0f);
    // Index 4 is the first one past a list of four. The sheep list and the animator list each
    // report it, while the valid left index 0 adds no line. Since the whole error list is
    // compared, the earlier call with 1 and 3 must have logged nothing.
    sheep->TwoPlayersActivate(0, 4);
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{
            "SheepControl.TwoPlayersActivate: character index 4 is outside twoPlayerItemsSecond (4 entries)",
            "SheepControl.TwoPlayersActivate: character index 4 is outside sheepsAiPlayerAnim (4 entries)"}));
}

TEST_F(SheepControlTest, TheBotTapsFromAHundredthOfASecondOnEveryBotPowerAndOnlyInThePhase) {
    BuildSheepScene();
    BeginRound(false);
    const double began = Time::time();
    EXPECT_TRUE(log.Contains("Lolo"));
    EXPECT_TRUE(sheep->firstPlayerBtn->activeSelf());
    // The bot plays the second side here, so no button is offered for it.
    EXPECT_FALSE(sheep->secondPlayerBtn->activeSelf());
    PlayTapPhase();
    const std::vector<double>& taps = hearing->secondTapTimes;
    // The taps come at 0.05 s and every 0.5 s after it, so the tenth is at 0.05 + 9 * 0.5 = 4.55
    // s. An eleventh would fall at 5.05 s, after the phase.
    ASSERT_EQ(taps.size(), 10u);
    EXPECT_NEAR(taps[0] - began, 0.05, 0.021);  // the first frame at or after 0.05 s
    EXPECT_NEAR(taps[1] - began, 0.55, 0.021);
    EXPECT_NEAR(taps[9] - began, 4.55, 0.021);
    EXPECT_TRUE(hearing->pushes.back().byBot);
    EXPECT_EQ(sheep->tapPowerS, 10);
    EXPECT_FLOAT_EQ(sheep->secondPlayerPowerBar->fillAmount(), 10 * SheepControl::kBarPerTap);
    // The bot's call goes on, and its taps are ignored.
    PlayFor(1.5f);
    // The repeating call is still pending, so it is the tap itself that must refuse to count
    // outside the phase. In these 1.5 s the calls due at about 5.05, 5.55 and 6.05 s all leave the
    // count at 10.
    EXPECT_TRUE(sheep->IsInvoking("TimeToFapS"));
    EXPECT_EQ(sheep->tapPowerS, 10);
}

TEST_F(SheepControlTest, TheTimerRunsOutAtZeroAndNeverShowsANegativeTime) {
    BuildSheepScene();
    // With two players and no taps there is no bot, and the timer runs undisturbed.
    BeginRound(true);
    std::set<std::string> shown;
    for (int i = 0; i < 400 && sheep->tapTime; ++i) {
        // After 166 frames 4.98 s have passed and after 167 it is 5.01 s, so an unclamped timer
        // would end at -0.01.
        world.Step(0.03f);  // 5 s is no whole number of these: the last frame overshoots
        shown.insert(sheep->timerText->text());
        // Written by hand each frame, the text reads as fmt's two decimals would.
        if (sheep->tapTime) {
            EXPECT_EQ(sheep->timerText->text(), fmt::format("{:.2f}", std::max(0.0f, sheep->roundTime)));
        }
    }
    // Exact equality is meant: the overshoot is cut to zero, not merely made small.
    EXPECT_EQ(sheep->roundTime, 0.0f);
    EXPECT_TRUE(shown.count("0.00"));
    EXPECT_TRUE(shown.count("4.97"));
    // Looking at the first character also catches a "-0.00", which a comparison of the numbers
    // would let through.
    for (const std::string& text : shown) EXPECT_NE(text.front(), '-') << text;
}

struct Payment {
    bool twoPlayers;
    int sheepIndex;
    int coins;  // for 5 counted taps
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failing case would be described by its raw bytes.
void PrintTo(const Payment& c, std::ostream* os) {
    *os << (c.twoPlayers ? "two players, sheep " : "one player, sheep ") << c.sheepIndex;
}

// Joining the fixture with WithParamInterface gives TEST_P both the scene helpers and GetParam().
// The run and ending tests are built the same way.
class SheepControlPaymentTest : public SheepControlTest, public ::testing::WithParamInterface<Payment> {};

TEST_P(SheepControlPaymentTest, TapsCountFillTheBarsAndPayCoinsOnlyForTheOnePlayersCountedTaps) {
    const Payment c = GetParam();
    BuildSheepScene();
    // Coins are compared as a difference, so the test does not depend on the balance the
    // controller starts with.
    const int startCoins = rewards->currency;
    // Were this early tap counted, the listener would hold six first-side pushes below instead of
    // five, even if beginning the round cleared the duel's own counter.
    sheep->TimeToFapF();  // before the phase: nothing
    BeginRound(c.twoPlayers, c.sheepIndex, 0);
    for (int i = 0; i < 5; ++i) sheep->TimeToFapF();
    EXPECT_EQ(sheep->tapPowerF, 5);
    EXPECT_EQ(FirstTaps(), 5);
    EXPECT_FLOAT_EQ(sheep->firstPlayerPowerBar->fillAmount(), 5 * SheepControl::kBarPerTap);
    // Each counted tap pays the sheep's multiplier: sheep 3 brings 5 * 2 = 10 coins, sheep 0
    // brings 5 * 1 = 5, and a two-player round pays nothing whichever sheep is chosen.
    EXPECT_EQ(rewards->currency - startCoins, c.coins);
    EXPECT_EQ(hearing->coins, c.twoPlayers ? 0 : 5) << "a coin told for each tap paid";
    // With 45 taps in all the bar is past full, and its fill has to stop at exactly 1.
    for (int i = 0; i < 40; ++i) sheep->TimeToFapF();
    EXPECT_EQ(sheep->firstPlayerPowerBar->fillAmount(), 1.0f);
}

// The multipliers of sheep 0 and 3 are 1 and 2.
INSTANTIATE_TEST_SUITE_P(Modes, SheepControlPaymentTest,
                         ::testing::Values(Payment{false, 0, 5}, Payment{false, 3, 10}, Payment{true, 3, 0}));

struct RunCase {
    float frameSeconds;
    double appRunningFor;  // game time before the round
};
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << std::lround(1.0f / c.frameSeconds) << " fps after " << c.appRunningFor << " s";
}

class SheepControlRunTest : public SheepControlTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(SheepControlRunTest, TheRunLastsTheSameAtAnyFrameRateAndStopsAtTheMeetingPoints) {
    const RunCase c = GetParam();
    BuildSheepScene();
    // The clock is moved forward without stepping frames. An hour on it would show up as a wrong
    // run if the movement used the total game time instead of the time since the run began.
    world.clock.time += c.appRunningFor;
    BeginRound(false, 1);
    const double ended = PlayTapPhase(c.frameSeconds);
    // Both starting values lie outside the sheep's track, 0 left of 0.25 and 100 right of 10.25,
    // so the first frame replaces them. The negative punchAt means that no punch has been heard
    // yet.
    float maxF = 0.0f, minS = 100.0f;
    double punchAt = -1.0;
    for (int i = 0; i < 2000 && punchAt < 0.0; ++i) {
        world.Step(c.frameSeconds);
        maxF = std::max(maxF, X(sheep->currentSheepGoF));
        minS = std::min(minS, X(sheep->currentSheepGoS));
        // The phase's end and the arrival are both seen only on whole frames, which is why the
        // check below allows two frames, about 0.068 s at 30 fps. The 1 s itself follows from 0.5
        // * 6 * 1 * 1 = 3 units.
        if (Plays(punch) > 0) punchAt = world.clock.time;
    }
    // 3 units at 6 units/s^2 take 1 s, whatever the frame rate and however long the app ran.
    EXPECT_NEAR(punchAt - ended, 1.0, 2.0 * c.frameSeconds + 1e-3);
    // The extremes were taken on every frame, so a sheep that ran past its meeting point for a
    // single frame and was then set back would fail here.
    EXPECT_FLOAT_EQ(maxF, SheepControl::kMeetF);
    EXPECT_FLOAT_EQ(minS, SheepControl::kMeetS);
    EXPECT_TRUE(sheep->currentOnePlayerSheepAnim->GetBool("Punch"));
    EXPECT_TRUE(sheep->currentAiPlayerSheepAnim->GetBool("Punch"));
    PlayFor(0.5f, c.frameSeconds);  // standing at the meeting points: the punch sounds once only
    EXPECT_EQ(Plays(punch), 1);
    EXPECT_EQ(hearing->punches, 1) << "the punch told as often as it sounds";
    EXPECT_FLOAT_EQ(X(sheep->currentSheepGoF), SheepControl::kMeetF);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SheepControlRunTest,
                         ::testing::Values(RunCase{1.0f / 30.0f, 0.0}, RunCase{1.0f / 144.0f, 0.0},
                                           RunCase{1.0f / 30.0f, 3600.0}));

// Taps for each side and the result they must give. In a tie whoWin is false, just as when the
// second player wins, so only outcome tells these two apart.
struct Ending {
    int tapsF;
    int tapsS;
    bool whoWin;
    const char* text;
    SheepOutcome outcome;
};
void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.tapsF << " to " << e.tapsS;
}

class SheepControlEndingTest : public SheepControlTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(SheepControlEndingTest, AfterTheFightTheSideThatTappedMoreWinsAndATieIsNobodys) {
    const Ending e = GetParam();
    BuildSheepScene();
    BeginRound(true, 0, 2);
    for (int i = 0; i < e.tapsF; ++i) sheep->TimeToFapF();
    for (int i = 0; i < e.tapsS; ++i) sheep->TimeToFapS();
    PlayTapPhase();
    world.Step(0.02f);  // the frame that ends the phase starts the fight
    EXPECT_FALSE(sheep->firstPlayerBtn->activeSelf());
    EXPECT_FALSE(sheep->secondPlayerBtn->activeSelf());
    EXPECT_TRUE(sheep->currentFirstPlayerSheepAnim->GetBool("Fight"));
    EXPECT_TRUE(sheep->currentSecondPlayerSheepAnim->GetBool("Fight"));
    // Together with the frame above, this reaches 1.92 s after the phase and the result must still
    // be open. The 0.2 s played further down passes the 2 s mark, so the two checks enclose the
    // moment of decision.
    PlayFor(1.9f);
    EXPECT_EQ(sheep->outcome(), SheepOutcome::Undecided);
    EXPECT_TRUE(sheep->cam->activeSelf());
    std::vector<std::string> shown;  // every text the winner label is given, in order
    const UILabel* winnerLabel = game->playerWon.Get();
    // The observer is shared by all labels, so the lambda keeps only the texts of the winner
    // label. It is installed just before the deciding frames, and earlier texts are not recorded.
    UILabel::TextObserver previous =
        UILabel::SetTextObserver([&shown, winnerLabel](const UILabel& label, const std::string& text) {
            if (&label == winnerLabel) shown.push_back(text);
        });
    PlayFor(0.2f);
    // The lambda refers to the local list shown, so the previous observer must be put back before
    // this test returns.
    UILabel::SetTextObserver(std::move(previous));
    EXPECT_EQ(sheep->outcome(), e.outcome);
    EXPECT_EQ(sheep->whoWin, e.whoWin);
    EXPECT_FALSE(sheep->cam->activeSelf());
    EXPECT_EQ(shown, std::vector<std::string>{e.text}) << "the panel showed another result first";
    EXPECT_FALSE(game->isStart);
    // The end of a round stops game time, which is why BeginRound sets the scale to 1 itself.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(menu->endGameContainer->activeSelf());
    EXPECT_EQ(hearing->ties, e.outcome == SheepOutcome::Tie ? 1 : 0);
    // A tie is told through its own notification, and the winner notification must then stay
    // silent.
    if (e.outcome == SheepOutcome::Tie) {
        EXPECT_TRUE(hearing->winners.empty());
    } else {
        // This stops the test when the list is empty, before its first element is read.
        ASSERT_EQ(hearing->winners.size(), 1u);
        EXPECT_EQ(hearing->winners[0].side,
                  e.outcome == SheepOutcome::FirstWon ? DuelSide::First : DuelSide::Second);
        // The score told is the winner's own tap count. It is 12 in both decided cases, 12 to 8
        // and 8 to 12, so a new case with another winning count needs this number changed.
        EXPECT_EQ(hearing->winners[0].score, 12);
        EXPECT_FALSE(hearing->winners[0].botWon);  // two players
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, SheepControlEndingTest,
                         ::testing::Values(Ending{12, 8, true, "First Player Won!", SheepOutcome::FirstWon},
                                           Ending{8, 12, false, "Second Player Won!",
                                                  SheepOutcome::SecondWon},
                                           Ending{10, 10, false, "Draw!", SheepOutcome::Tie},
                                           Ending{0, 0, false, "Draw!", SheepOutcome::Tie}));

}  // namespace
