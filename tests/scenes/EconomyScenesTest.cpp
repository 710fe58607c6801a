// The economy where the player meets it: the lobby's timed gifts, its reward dialog and "NO ADS";
// the arm-wrestling menu's locked fighters bought with coins or unlocked by a video; what the
// games pay, shown on the end-of-game panel; and the simulated player refusing a locked choice.
#include <string>

#include "duels/ArmControll.h"
#include "platform/Debug.h"
#include "platform/WallClock.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/EconomyParts.h"
#include "scenes/LobbyScene.h"
#include "scenes/MiniGameShell.h"
#include "scenes/SceneTestSupport.h"

namespace {
using namespace economy_names;
using scene_test::SceneTest;

// A fixed start makes the stored times and the countdown texts the same on every run.
constexpr std::int64_t christmasEve = 1798106400;  // 2026-12-24T10:00:00Z

class EconomyTest : public SceneTest {
protected:
    // The wall clock is shared by the whole process, so the destructor hands it back to the system
    // clock for the tests that follow.
    EconomyTest() { WallClock::StartAt(christmasEve); }
    ~EconomyTest() override { WallClock::UseSystemClock(); }

    void Load(const char* scene) {
        ASSERT_TRUE(world->LoadScene(scene));
        StepWithAds(3);  // the provider registers with the facade
    }
    std::string Text(const std::string& label) const { return Object(label).GetComponent<UILabel>()->text(); }
    int Balance() const { return store.GetInt("shopcurrency", 0); }
    // Tells whether the refusal sound is playing now, by looking for its clip among the voices of
    // the reward controller's source. The answer is also false when there is no controller or no
    // source.
    bool DenyPlaying() const {
        const RewardedVideoController* rewards = RewardedVideoController::Instance.Get();
        if (!rewards || !rewards->aSource) return false;
        for (const AudioVoice& voice : rewards->aSource->Voices())
            if (voice.clip && voice.clip->name() == "wah") return true;
        return false;
    }
    // Shows fighter `index` on the one-player menu's fighter page.
    void ShowFighter(int index) {
        // Counts its taps from the first fighter, so it needs a freshly loaded menu: a second call
        // would go on from the fighter already shown.
        if (!Shown("FighterPage")) Tap("NextPage");
        for (int i = 0; i < index; ++i) Tap("NextCharacter");
    }
    // The control a finger at the middle of `control` lands on.
    std::string Hit(const std::string& control) const {
        // Only looks and presses nothing. An empty name means that no control lies there; a
        // different name tells which control covers the expected one.
        const glm::vec2 at(Object(control).transform().position());
        const UIBoxCollider* hit = world->FindObjectOfType<UICamera>()->Raycast(at);
        return hit ? hit->gameObject().name : std::string();
    }
};

TEST_F(EconomyTest, AFreeGiftPaysOnceAndComesBackAfterItsHour) {
    Load(LobbySceneName);
    const std::string gift = std::string(lobby_names::giftPrefix) + "0";
    EXPECT_EQ(Text(gift + "Timer"), "FREE!");
    Tap(gift);
    ASSERT_TRUE(Shown(rewardDialog));
    EXPECT_EQ(Text(std::string(rewardDialog) + "Text"), "+500");
    EXPECT_EQ(Hit(gift), std::string(rewardDialog) + "Blocker");  // modal
    Tap(Yes(rewardDialog));
    EXPECT_FALSE(Shown(rewardDialog));
    EXPECT_EQ(Balance(), 500);
    EXPECT_EQ(Text(lobby_names::coinBalance), "500");
    const std::string stored = store.GetString("timebaseditem_0", "");
    // Only the form of the stored time is checked, its length and its first characters, not the
    // exact value.
    EXPECT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.substr(0, 3), "-85");

    // Half of the gift's hour has passed, so 60 - 30 = 30 minutes must remain. The 31 minutes
    // added further down make 61, just past the hour.
    WallClock::Advance(30 * 60);
    Load(LobbySceneName);  // a later start of the game
    EXPECT_FALSE(Shown(gift + "Glow"));
    EXPECT_EQ(Text(gift + "Timer"), "30m:00s");
    Tap(gift);
    EXPECT_FALSE(Shown(rewardDialog));
    EXPECT_TRUE(DenyPlaying());

    WallClock::Advance(31 * 60);
    // The scene is not loaded again here: the lobby on screen has to notice by itself that the
    // gift is ready.
    StepWithAds();
    EXPECT_TRUE(Shown(gift + "Glow"));
    EXPECT_EQ(Text(gift + "Timer"), "FREE!");
    Tap(gift);
    Tap(Yes(rewardDialog));
    EXPECT_EQ(Balance(), 1000);
}

TEST_F(EconomyTest, AVideoGiftPaysOnlyAVideoWatchedToItsReward) {
    const struct {
        ViewerAction viewer;
        int paid;
    } cases[] = {{ViewerAction::Watch, 2000}, {ViewerAction::CloseEarly, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.viewer));
        // Both keys are cleared so that the second case starts without the 2000 coins, and without
        // the waiting time, left by the first.
        store.DeleteKey("shopcurrency");
        store.DeleteKey("timebaseditem_1");
        sdk.Control().viewer.action = c.viewer;
        Load(LobbySceneName);
        const std::string gift = std::string(lobby_names::giftPrefix) + "1";
        Tap(gift);
        EXPECT_EQ(Text(std::string(rewardDialog) + "Text"), "+2000");
        Tap(Yes(rewardDialog));
        StepWithAds(60);
        EXPECT_FALSE(Shown(rewardDialog));
        EXPECT_EQ(Balance(), c.paid);
        // The glow stays exactly when nothing was paid, so a video closed early does not use up
        // the gift.
        EXPECT_EQ(Shown(gift + "Glow"), c.paid == 0);
    }
}

TEST_F(EconomyTest, NoAdsAsksFirstAndHoldsAcrossRestarts) {
    Load(LobbySceneName);
    Tap(lobby_names::noAds);
    ASSERT_TRUE(Shown(lobby_names::noAdsDialog));
    Tap(Close(lobby_names::noAdsDialog));
    // Closing the dialog must store nothing. The key's presence is what counts here, not its
    // value.
    EXPECT_FALSE(store.HasKey(lobby_names::noAdsKey));
    Tap(lobby_names::noAds);
    Tap(Yes(lobby_names::noAdsDialog));
    StepWithAds(3);
    EXPECT_TRUE(store.HasKey(lobby_names::noAdsKey));
    EXPECT_FALSE(Shown(lobby_names::noAds));

    AdsManager::ResetForTests();  // a fresh run with the same preferences
    // Only the preferences carry over, because the store belongs to the fixture and not to the
    // world that is replaced.
    world = std::make_unique<World>();
    Load(LobbySceneName);
    // Gives a banner 30 frames in which it could appear before its absence is checked.
    StepWithAds(30);
    EXPECT_FALSE(Shown(lobby_names::noAds));
    EXPECT_FALSE(sdk.VisibleBanner().visible);
}

// Fighter 4 is the first sold for coins (3000; list entry 3, key lockitem_5), fighter 6 the first
// unlocked by a video (key lockitem_7).
TEST_F(EconomyTest, ALockedFighterCoversPlayAndIsBoughtOnlyWithEnoughCoins) {
    // 2999 is one coin short and 3000 is the exact price, so the two cases meet at the limit. The
    // bought case must stay last, as the check after the loop relies on the key it stores.
    const struct {
        int coins;
        bool bought;
    } cases[] = {{2999, false}, {3000, true}};  // the last one is bought
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        store.DeleteKey("lockitem_5");
        store.SetInt("shopcurrency", c.coins);
        Load(ArmWrestlingSceneName);
        ShowFighter(4);
        EXPECT_TRUE(Shown("Fighter_4Lock"));
        EXPECT_EQ(Text("Fighter_4LockOffer"), "3000");
        // The start control is still in its place, but a finger there lands on the lock's overlay,
        // so a locked fighter cannot be played.
        EXPECT_EQ(Hit(shell_names::start), shopLockOverlay);
        EXPECT_EQ(Text(std::string(shopLockOverlay) + "Caption"), "3000");
        EXPECT_EQ(Text("MultiplierLabel"), "1.25");
        Tap(shopLockOverlay);
        ASSERT_TRUE(Shown(shopLockDialog));
        EXPECT_EQ(Text(std::string(shopLockDialog) + "Text"), "-3000");
        Tap(Yes(shopLockDialog));
        // A purchase leaves 3000 - 3000 = 0 coins. A refused one takes nothing, keeps the dialog
        // open and plays the refusal sound.
        EXPECT_EQ(Balance(), c.bought ? 0 : c.coins);
        EXPECT_EQ(store.GetInt("lockitem_5", 0), c.bought ? 1 : 0);
        EXPECT_EQ(Shown(shopLockDialog), !c.bought);
        EXPECT_EQ(DenyPlaying(), !c.bought);
        EXPECT_EQ(Shown(shopLockOverlay), !c.bought);
        EXPECT_EQ(Shown("Fighter_4Lock"), !c.bought);
    }
    // Bought for good: a new start shows fighter 4 open.
    Load(ArmWrestlingSceneName);
    ShowFighter(4);
    EXPECT_FALSE(Shown(shopLockOverlay));
    EXPECT_EQ(Hit(shell_names::start), shell_names::start);
}

TEST_F(EconomyTest, AVideoLockedFighterUnlocksWhenTheVideoPays) {
    Load(ArmWrestlingSceneName);
    ShowFighter(6);
    EXPECT_EQ(Text("Fighter_6LockOffer"), "VIDEO");
    EXPECT_EQ(Hit(shell_names::start), simpleLockOverlay);
    Tap(simpleLockOverlay);
    // Fighters unlocked by a video use the simple lock's overlay and dialog, not the shop's. The
    // 60 frames that follow leave time for the video to run and pay.
    Tap(Yes(simpleLockDialog));
    StepWithAds(60);
    EXPECT_EQ(store.GetInt("lockitem_7", 0), 1);
    EXPECT_FALSE(Shown(simpleLockDialog));
    EXPECT_FALSE(Shown(simpleLockOverlay));
    EXPECT_EQ(Hit(shell_names::start), shell_names::start);
}

TEST_F(EconomyTest, WonGamesPayTheirScoresAndTheEndPanelShowsThePayment) {
    Load(LobbySceneName);
    CommandLine options = scene_test::OnePlayer(7.0f);
    options.games = 3;
    const std::unique_ptr<IAutoPlayer> player = MakeAutoPlayer(options);
    int scores = 0;
    int games = 0;
    bool overShown = false;
    // Ends at the third game or after 200 seconds, whichever comes first; the assertion after the
    // loop tells the two apart.
    for (double now = 0.0; now < 200.0 && games < 3; now += scene_test::frameTime) {
        player->BeforeFrame(*world, now);
        world->Step(scene_test::frameTime);
        const bool over = Shown(shell_names::endGamePanel);
        // The panel stays up for many frames, so a game is counted only in the frame where it
        // first shows. The score is read in that same frame, before another game can change it.
        if (over && !overShown) {
            const int score = world->FindObjectOfType<ArmControll>()->score;
            EXPECT_EQ(Text(shell_names::coinsPaid), "+" + std::to_string(score));
            scores += score;
            ++games;
        }
        overShown = over;
    }
    ASSERT_EQ(games, 3);
    // Rules out a run in which scores and balance agree only because both are 0.
    EXPECT_GT(scores, 0);
    EXPECT_EQ(Balance(), scores);
}

TEST_F(EconomyTest, ChoosingWhatTheMenuCannotStartEndsTheRun) {
    // Choices count from 0. Fighter 4 exists but is locked in this fresh store, while 12 lies one
    // past the last of the 12 fighters, whose index is 11.
    const struct {
        std::pair<int, int> choice;
        const char* why;
    } cases[] = {{{0, 4}, "is locked"}, {{0, 12}, "offers 12 choices"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Load(ArmWrestlingSceneName);
        // Created after the load, so that the single error expected below can come only from the
        // player's run.
        LogCapture log;
        const std::unique_ptr<SimulatedPlayer> player = MakeAutoPlayer(scene_test::OnePlayer(7.0f, c.choice));
        for (int frame = 0; frame < 120; ++frame) {
            player->BeforeFrame(*world, frame * scene_test::frameTime);
            world->Step(scene_test::frameTime);
        }
        EXPECT_EQ(player->StopStatus(), std::optional(2));
        // Exactly one error in 120 frames: the refusal is reported once and not repeated in every
        // frame.
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 1);
        for (const LogLine& line : log.lines) {
            if (line.level == LogLevel::Error) {
                EXPECT_NE(line.text.find(c.why), std::string::npos) << line.text;
            }
        }
        EXPECT_TRUE(Shown(shell_names::start));  // nothing started
        EXPECT_FALSE(Shown(shell_names::gamePanel));
    }
}

}  // namespace
