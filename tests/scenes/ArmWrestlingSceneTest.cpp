/*
 * Plays the built arm-wrestling scene frame by frame, with simulated fingers, keys or direct
 * pushes, and checks what the player would see: panels, label texts, arm angles and controls
 * within reach. Each test starts at the menu, because the fixture fills the store and then loads
 * the scene. PlayUntilOver carries a simulated player through the menus and gives the seconds of
 * play, or nothing when no game ended in time. LabelTrace records texts as they are set, for
 * checks that a label's last state cannot answer.
 */
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "duels/ArmControll.h"
#include "platform/Debug.h"
#include "platform/SceneManager.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/SceneTestSupport.h"

namespace {
using scene_test::OnePlayer;
using scene_test::SceneTest;
using scene_test::TwoPlayers;

// Compared letter for letter with the WinnerLabel, and used as the expected values in the duel
// tables below.
constexpr const char* firstWon = "First Player Won!";
constexpr const char* secondWon = "Second Player Won!";

class ArmWrestlingSceneTest : public SceneTest {
protected:
    // Fighter 0 gets no key, and the others are stored one higher than their index: fighter 1 is
    // lockitem_2, fighter 11 is lockitem_12. The keys are written before the load, so the scene
    // finds them when it is built.
    void SetUp() override {
        // Every fighter may be chosen: those sold or unlocked by a video are unlocked in the store.
        for (int fighter = 1; fighter < 12; ++fighter)
            store.SetInt("lockitem_" + std::to_string(fighter + 1), 1);
        ASSERT_TRUE(world->LoadScene(ArmWrestlingSceneName));
    }

    std::string Text(const std::string& label) { return Object(label).GetComponent<UILabel>()->text(); }
    void ExpectGameOver(const std::string& winner) {
        EXPECT_TRUE(Object("EndGamePanel").activeInHierarchy());
        EXPECT_FALSE(Object("GamePanel").activeInHierarchy());
        EXPECT_EQ(Text("WinnerLabel"), winner);
    }
};

// Collects every text a label is given while it lives.
class LabelTrace {
public:
    // All labels share one observer, so the previous one is kept here and put back by the
    // destructor; until then it is not called. Nested traces must therefore end in reverse order.
    // Labels with the same object name share one list.
    LabelTrace() {
        previous = UILabel::SetTextObserver([this](const UILabel& label, const std::string& text) {
            seen[label.gameObject().name].push_back(text);
        });
    }
    ~LabelTrace() { UILabel::SetTextObserver(std::move(previous)); }
    std::map<std::string, std::vector<std::string>> seen;

private:
    UILabel::TextObserver previous;
};

// The character is the fighter's index in the menu, counted from 0. Both time limits belong to the
// allowed span.
struct OnePlayerDuel {
    int character;
    float tapsPerSecond;
    const char* winner;
    double shortest, longest;  // game seconds from the push control showing to the end
};

// The tunables' promise: 5 to 8 taps a second win in roughly 10 to 30 s; 2 taps lose to the hard
// fighters and, since the bot pushes less than once a second, beat the others slowly.
const OnePlayerDuel onePlayerDuels[] = {
    {0, 7.0f, firstWon, 17.0, 22.0},  {0, 5.0f, firstWon, 26.0, 31.0}, {0, 8.0f, firstWon, 15.0, 18.5},
    {10, 5.0f, firstWon, 17.0, 21.0}, {11, 8.0f, firstWon, 7.0, 9.0},  {10, 2.0f, secondWon, 44.0, 50.0},
    {0, 2.0f, firstWon, 90.0, 100.0},
};

class OnePlayerDuelTest : public ArmWrestlingSceneTest,
                          public ::testing::WithParamInterface<OnePlayerDuel> {};

TEST_P(OnePlayerDuelTest, PlaysThroughTheMenuToTheWinnerAsLongAsTheTuningSays) {
    const OnePlayerDuel& duel = GetParam();
    LogCapture log;
    // The pair holds the choice for each menu page, counted from 0: the third location, then the
    // fighter. Hence LocationBackground_2 must show below, and character 10 must give the head
    // sprite head_fp_10.
    const std::optional<double> seconds =
        PlayUntilOver(OnePlayer(duel.tapsPerSecond, std::pair(2, duel.character)));
    ASSERT_TRUE(seconds.has_value()) << "the duel did not end";
    EXPECT_GE(*seconds, duel.shortest);
    EXPECT_LE(*seconds, duel.longest);
    ExpectGameOver(duel.winner);
    EXPECT_TRUE(Object("LocationBackground_2").activeSelf());
    EXPECT_FALSE(Object("LocationBackground_0").activeSelf());
    EXPECT_EQ(Object("HeadFP").GetComponent<UISprite>()->sprite.name,
              "head_fp_" + std::to_string(duel.character));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Duels, OnePlayerDuelTest, ::testing::ValuesIn(onePlayerDuels));

TEST_F(ArmWrestlingSceneTest, TheTraceFollowsTheCountdownTheScoreAndTheWinner) {
    LabelTrace trace;
    // The fixture's own load came before the trace, so the scene is loaded a second time to have
    // its building observed too.
    ASSERT_TRUE(world->LoadScene(ArmWrestlingSceneName));  // again, now traced
    ASSERT_TRUE(PlayUntilOver(OnePlayer(7.0f)));
    EXPECT_EQ(trace.seen.count("StartButtonCaption"), 0u) << "the texts a scene is built with are no changes";
    EXPECT_EQ(trace.seen["CountdownStep"], (std::vector<std::string>{"3", "2", "1", "GO!"}));
    // The reference stays valid when the WinnerLabel lookup below adds an entry, since a std::map
    // does not move its elements.
    const std::vector<std::string>& score = trace.seen["ScoreLabel"];
    ASSERT_FALSE(score.empty());
    // No reset to 0 may be reported ahead of the first point.
    EXPECT_EQ(score.front(), "1");
    EXPECT_EQ(score.back(), Text("ScoreLabel"));
    EXPECT_EQ(trace.seen["WinnerLabel"], std::vector<std::string>{firstWon});
}

struct TwoPlayerDuel {
    float first, second;
    const char* winner;
};

class TwoPlayerDuelTest : public ArmWrestlingSceneTest,
                          public ::testing::WithParamInterface<TwoPlayerDuel> {};

TEST_P(TwoPlayerDuelTest, BothFingersTapTheirOwnControlsUntilOneWins) {
    LogCapture log;
    ASSERT_TRUE(PlayUntilOver(TwoPlayers(GetParam().first, GetParam().second)));
    ExpectGameOver(GetParam().winner);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Duels, TwoPlayerDuelTest,
                         ::testing::Values(TwoPlayerDuel{8.0f, 3.0f, firstWon},
                                           TwoPlayerDuel{3.0f, 8.0f, secondWon}));

TEST_F(ArmWrestlingSceneTest, EachPlayersKeysPushTheirOwnSide) {
    // The result is ignored because no winner is expected within 5 seconds: 0.01 taps a second is
    // one tap in 100 seconds. The next line checks that the round was reached.
    PlayUntilOver(TwoPlayers(0.01f, 0.01f), 5.0);  // through the menus to the round, barely tapping
    ASSERT_TRUE(Shown("PushSecondPlayer"));
    const struct {
        KeyCode key;
        int points;  // a first-player push counts 1 + 1 in two-player mode, a second-player push 1
    } keys[] = {{KeyCode::Space, 2}, {KeyCode::A, 2}, {KeyCode::L, 1}};
    for (const auto& [key, points] : keys) {
        // Read afresh for each key, so that points scored earlier do not matter and only the gain
        // of this one press is compared.
        const int before = std::stoi(Text("ScoreLabel"));
        world->input.SetKey(key, true);
        world->Step(scene_test::frameTime);
        // The key is released for a frame of its own, so the next key is pressed with no other
        // held down.
        world->input.SetKey(key, false);
        world->Step(scene_test::frameTime);
        EXPECT_EQ(std::stoi(Text("ScoreLabel")), before + points) << static_cast<int>(key);
    }
}

// Every control on screen answers a finger at its middle: nothing drawn over it takes the press,
// and it lies on the canvas.
void ExpectControlsReachable(World& world, const char* phase) {
    SCOPED_TRACE(phase);
    const UICamera* camera = world.FindObjectOfType<UICamera>();
    ASSERT_NE(camera, nullptr);
    const std::vector<UIBoxCollider*> controls = world.FindObjectsOfType<UIBoxCollider>();
    // Without this check the loop would pass on a scene that has no controls.
    EXPECT_FALSE(controls.empty());
    for (UIBoxCollider* control : controls) {
        const glm::vec2 middle(control->transform().position());
        EXPECT_EQ(camera->Raycast(middle), control) << control->gameObject().name;
        // The canvas has its origin in the middle, so the absolute value covers the left and right
        // edges at once. A control 400 wide at x = -100 reaches 100 + 200 = 300 from the middle,
        // which must not exceed half the screen width.
        EXPECT_LE(std::abs(middle.x) + control->width * 0.5f, Screen::width * 0.5f)
            << control->gameObject().name;
        EXPECT_LE(std::abs(middle.y) + control->height * 0.5f, Screen::height * 0.5f)
            << control->gameObject().name;
    }
}

TEST_F(ArmWrestlingSceneTest, EveryPanelsControlsCanBePressedWhereTheyAreDrawn) {
    world->Step(scene_test::frameTime);
    ExpectControlsReachable(*world, "one-player menu");
    Tap("HelpButton");
    ExpectControlsReachable(*world, "help");
    Tap("HelpBackButton");
    Tap("TwoPlayersButton");
    ExpectControlsReachable(*world, "two-player choice");
    // One tap a second on both sides keeps the duel undecided for these 6 seconds, so the controls
    // can be checked during play. The 8 to 1 duel further down then brings it to its end.
    PlayUntilOver(TwoPlayers(1.0f, 1.0f), 6.0);
    ASSERT_TRUE(Shown("PushSecondPlayer"));
    ExpectControlsReachable(*world, "two-player duel");
    ASSERT_TRUE(PlayUntilOver(TwoPlayers(8.0f, 1.0f)));
    ExpectControlsReachable(*world, "end of game");
}

TEST_F(ArmWrestlingSceneTest, TheForearmsStartUprightAndSwingTogetherWithTheHandsLocked) {
    ArmControll& duel = *world->FindObjectOfType<ArmControll>();
    const auto angle = [&](const char* arm) {
        return NormalizeAngle(Object(arm).transform().eulerAngles().z);
    };
    const auto elbowX = [&](const char* arm) { return Object(arm).transform().position().x; };
    EXPECT_NEAR(angle("ArmFPPicture"), 0.0f, 1e-3f);
    EXPECT_NEAR(angle("ArmSPPicture"), 0.0f, 1e-3f);
    EXPECT_LT(Object("ArmFPPicture").transform().position().y, 0.0f);  // toward the first player, below
    EXPECT_GT(Object("ArmSPPicture").transform().position().y, 0.0f);
    // The pushes go straight to the controller, with no frame stepped in between, so the arms must
    // turn within the calls. Twenty pushes add up to 10 degrees; the other arm turns by -10, which
    // reads as 350 in the normalized range.
    for (int i = 0; i < 20; ++i) duel.PushFP();
    EXPECT_NEAR(angle("ArmFPPicture"), 10.0f, 1e-2f);
    EXPECT_NEAR(angle("ArmSPPicture"), 350.0f, 1e-2f);
    // Both elbows swing the same way: the clasped hands are forced the other way between them.
    EXPECT_GT(elbowX("ArmFPPicture"), 10.0f);
    EXPECT_GT(elbowX("ArmSPPicture"), 10.0f);
    EXPECT_EQ(Object("ArmFP").transform().position(), Object("ArmSP").transform().position());
}

TEST_F(ArmWrestlingSceneTest, PlaysAgainFromTheEndOfGamePanelUntilItHasPlayedTheGamesAskedFor) {
    LabelTrace trace;
    CommandLine options = OnePlayer(12.0f);
    options.games = 3;
    const std::unique_ptr<IAutoPlayer> player = MakeAutoPlayer(options);
    // Runs the full 100 seconds even after the third game, so that a fourth would add another
    // winner text and fail the comparison. One player object serves all the games, and it acts
    // before each step so that the frame sees its input.
    for (double now = 0.0; now < 100.0; now += scene_test::frameTime) {
        player->BeforeFrame(*world, now);
        world->Step(scene_test::frameTime);
    }
    EXPECT_EQ(trace.seen["WinnerLabel"], (std::vector<std::string>(3, firstWon)));
    ExpectGameOver(firstWon);
}

TEST_F(ArmWrestlingSceneTest, AChoiceTheMenuDoesNotOfferIsReportedAndNothingIsPlayed) {
    LogCapture log;
    // Index 5 asks for the sixth choice on page 0, which is why the message says "not 6" where 3
    // are offered.
    EXPECT_FALSE(PlayUntilOver(OnePlayer(9.0f, std::pair(5, 0)), 5.0));
    EXPECT_TRUE(log.Contains("autoplay: cannot play --choose as asked: page 0 offers 3 choices, not 6"));
    EXPECT_TRUE(Shown("StartButton"));
}

}  // namespace
