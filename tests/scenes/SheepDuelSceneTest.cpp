// The sheep scene played whole through its UI by the simulated player: the menu, the countdown,
// five seconds of taps, the run and the punch, and the end-of-game panel with the winner or the
// draw (its confetti: EndPanelConfettiTest).
#include <filesystem>
#include <string>
#include <vector>

#include "duels/SheepControl.h"
#include "platform/Time.h"
#include "platform/audio/Resources.h"
#include "platform/animation/Animation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/SheepDuelImpact.h"
#include "scenes/SheepDuelScene.h"

namespace {
using scene_test::OnePlayer;
using scene_test::SceneTest;
using scene_test::TwoPlayers;
namespace names = sheep_duel_names;

struct Game {
    const char* what;
    CommandLine options;
    const char* endText;
    SheepOutcome outcome;
};

void PrintTo(const Game& game, std::ostream* os) {
    *os << game.what;
}

class SheepDuelScene : public SceneTest, public ::testing::WithParamInterface<Game> {
protected:
    void SetUp() override {
        Resources::SetRoot(PD_RESOURCES_DIR);  // the generated sounds, so the taps and punch are found
        ASSERT_TRUE(world->LoadScene(SheepDuelSceneName));
        timerTexts.clear();
        observer = UILabel::SetTextObserver([this](const UILabel& label, const std::string& text) {
            if (label.gameObject().name == names::timer) timerTexts.push_back(text);
        });
    }
    void TearDown() override {
        UILabel::SetTextObserver(std::move(observer));
        Resources::SetRoot(previousRoot);
    }

    std::string Text(const std::string& label) { return Object(label).GetComponent<UILabel>()->text(); }
    SheepControl& Duel() { return *world->FindObjectOfType<SheepControl>(); }

    std::vector<std::string> timerTexts;
    UILabel::TextObserver observer;
    const std::filesystem::path previousRoot = Resources::Root();
};

TEST_P(SheepDuelScene, AWholeGameEndsOnThePanelWithItsText) {
    const Game& game = GetParam();
    const std::optional<double> round = PlayUntilOver(game.options, 30.0);
    ASSERT_TRUE(round) << "the end-of-game panel never showed";
    // Five seconds of taps, the run and the two-second pause.
    EXPECT_GT(*round, 7.0);
    EXPECT_LT(*round, 8.0);

    SheepControl& duel = Duel();
    EXPECT_EQ(duel.outcome(), game.outcome) << duel.tapPowerF << " : " << duel.tapPowerS;
    EXPECT_EQ(Text("WinnerLabel"), game.endText);
    // The coin label over the game showed the taps the one player was paid for; two earn nothing.
    EXPECT_EQ(Text("ScoreLabel"), std::to_string(game.options.twoPlayerRates ? 0 : duel.tapPowerF));
    EXPECT_FALSE(Object("GamePanel").activeInHierarchy());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(Object(names::worldCamera).activeInHierarchy()) << "the round's end puts the camera away";

    // The timer counted down to 0.00 and never below it.
    ASSERT_FALSE(timerTexts.empty());
    EXPECT_EQ(timerTexts.back(), "0.00");
    for (const std::string& shown : timerTexts) EXPECT_NE(shown.front(), '-') << shown;
    // Each counted tap filled its side's bar by 0.025.
    EXPECT_NEAR(Object(names::firstBar).GetComponent<UISprite>()->fillAmount(),
                std::min(1.0f, duel.tapPowerF * 0.025f), 1e-4f);
    EXPECT_NEAR(Object(names::secondBar).GetComponent<UISprite>()->fillAmount(),
                std::min(1.0f, duel.tapPowerS * 0.025f), 1e-4f);
    // Both sheep met at their points, and the punch set off its stars.
    EXPECT_EQ(duel.currentSheepGoF->transform().position().x, SheepControl::kMeetF);
    EXPECT_EQ(duel.currentSheepGoS->transform().position().x, SheepControl::kMeetS);
    EXPECT_TRUE(world->FindObjectOfType<SheepDuelImpact>()->fired());
}

INSTANTIATE_TEST_SUITE_P(
    Games, SheepDuelScene,
    ::testing::Values(Game{"EightTapsBeatTheBot", OnePlayer(8.0f), "First Player Won!", SheepOutcome::FirstWon},
                      Game{"TwoTapsLoseToTheBot", OnePlayer(2.0f), "Second Player Won!", SheepOutcome::SecondWon},
                      Game{"TheFasterOfTwoPlayersWins", TwoPlayers(3.0f, 7.0f), "Second Player Won!",
                           SheepOutcome::SecondWon},
                      Game{"TwoPlayersAlikeDraw", TwoPlayers(6.0f, 6.0f), "Draw!", SheepOutcome::Tie}));

// The chosen sheep and the bot's play their fight: running while they charge, the punch at the
// meeting point, and the flip-books stand still with game time.
TEST_F(SheepDuelScene, TheSheepRunThenPunchAndTheFlipBooksStandWithGameTime) {
    ASSERT_TRUE(PlayUntilOver(OnePlayer(8.0f, std::pair(1, 4)), 30.0));
    SheepControl& duel = Duel();
    ASSERT_TRUE(duel.currentSheepGoF);
    EXPECT_EQ(duel.currentSheepGoF->name, "SheepLeft_4");
    EXPECT_EQ(duel.currentOnePlayerSheepAnim->currentFlipBook(), "punch");
    EXPECT_EQ(duel.currentAiPlayerSheepAnim->currentFlipBook(), "punch");

    const int frame = duel.currentOnePlayerSheepAnim->currentFrame();
    for (int i = 0; i < 31; ++i) world->Step(scene_test::frameTime);
    EXPECT_EQ(duel.currentOnePlayerSheepAnim->currentFrame(), frame) << "the flip-book ran on without game time";
}

// The burst waits switched off through the taps; the fight switches it on, and the punch sets off
// the stars and the dust under them.
TEST_F(SheepDuelScene, ThePunchSetsOffTheStarsAndTheirDust) {
    GameObject& impact = Object(names::impact);
    ParticleSystem& stars = *impact.GetComponent<ParticleSystem>();
    ParticleSystem& dust = *Object("SheepImpactDust").GetComponent<ParticleSystem>();
    const SheepDuelImpact& burst = *world->FindObjectOfType<SheepDuelImpact>();
    const std::unique_ptr<IAutoPlayer> player = MakeAutoPlayer(OnePlayer(8.0f));
    bool seenOffDuringTaps = false;
    for (double now = 0.0; now < 30.0 && !burst.fired(); now += scene_test::frameTime) {
        player->BeforeFrame(*world, now);
        StepWithAds();
        if (Duel().tapTime) seenOffDuringTaps = !impact.activeSelf();
    }
    ASSERT_TRUE(burst.fired());
    EXPECT_TRUE(seenOffDuringTaps);
    StepWithAds();
    EXPECT_GT(stars.particleCount(), 0);
    EXPECT_GT(dust.particleCount(), 0);
}

}  // namespace
