// The gallery and the sniper range played whole through their UI by the simulated player: the
// menu's zoom choice, the countdown, a round of aiming and shooting while the enemies shoot back,
// and the end of the game by the clock or by health, with the score on the result label, the
// record under "BestScore" and the coins paid.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/EpicGame.h"
#include "platform/Time.h"
#include "platform/audio/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UILabel.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/ShootingGalleryScene.h"
#include "shooting/EnemiesSpamer.h"
#include "shooting/sniper.h"

namespace {
using scene_test::OnePlayer;
using scene_test::SceneTest;

class GalleryScene : public SceneTest {
protected:
    void SetUp() override {
        Resources::SetRoot(PD_RESOURCES_DIR);
        observer = UILabel::SetTextObserver([this](const UILabel& label, const std::string& text) {
            traced[label.gameObject().name].push_back(text);
        });
    }
    void TearDown() override {
        UILabel::SetTextObserver(std::move(observer));
        Resources::SetRoot(previousRoot);
    }

    // Plays until the end-of-game panel shows; the game time the round took, or nothing.
    std::optional<double> Play(const char* scene, const CommandLine& options, double seconds = 120.0) {
        EXPECT_TRUE(world->LoadScene(scene));
        const std::unique_ptr<IAutoPlayer> player = MakeAutoPlayer(options);
        for (double now = 0.0; now < seconds; now += scene_test::frameTime) {
            player->BeforeFrame(*world, now);
            StepWithAds();
            if (Shown("EndGamePanel")) return world->clock.time;
        }
        return std::nullopt;
    }
    std::string Text(const std::string& label) { return Object(label).GetComponent<UILabel>()->text(); }
    int Score() {
        const EpicGame& game = *EpicGame::Instance;
        return (game.countPickUpItems + game.headshot) * 10;
    }

    std::map<std::string, std::vector<std::string>> traced;
    UILabel::TextObserver observer;
    const std::filesystem::path previousRoot = Resources::Root();
};

TEST_F(GalleryScene, TheClockEndsAGameOfHitsWithTheScoreTheRecordAndTheCoins) {
    const int coinsBefore = PlayerPrefs::GetInt("shopcurrency");
    ASSERT_TRUE(Play(ShootingGallerySceneName, OnePlayer(2.0f)));
    const int score = Score();
    EXPECT_GT(score, 0);
    EXPECT_GT(EpicGame::Instance->HP, 0.0f) << "it should have ended by the clock";
    EXPECT_EQ(Text("WinnerLabel"), "Time's up! " + std::to_string(score) + " points");
    EXPECT_EQ(Text("EndScoreLabel"), "SCORE: " + std::to_string(score));
    EXPECT_EQ(PlayerPrefs::GetInt("BestScore"), score);
    EXPECT_EQ(PlayerPrefs::GetInt("shopcurrency"), coinsBefore + score);
    EXPECT_EQ(traced[gallery_names::clock].back(), "00:00");
    EXPECT_FALSE(traced["ScoreLabel"].empty());
}

TEST_F(GalleryScene, APlayerWhoHardlyShootsIsShotDownBeforeTheClockRunsOut) {
    const std::optional<double> over = Play(ShootingGallerySceneName, OnePlayer(0.01f));
    ASSERT_TRUE(over);
    EXPECT_LT(*over, 50.0);
    EXPECT_LE(EpicGame::Instance->HP, 0.0f);
    EXPECT_EQ(Text("WinnerLabel"), "Shot down! " + std::to_string(Score()) + " points");
    EXPECT_EQ(traced[gallery_names::health].back(), "HP 0");
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// The location page chooses the zoom: x16 shoots at the far spawn points.
TEST_F(GalleryScene, TheMenusLastZoomLevelSpawnsFarAway) {
    CommandLine options = OnePlayer(2.0f, std::pair(3, 0));
    (void)Play(ShootingGallerySceneName, options, 25.0);  // 25 s of the round are enough
    ASSERT_TRUE(EnemiesSpamer::Instance);
    EXPECT_EQ(EpicGame::Instance->numberScope, 3);
    ASSERT_FALSE(EnemiesSpamer::Instance->spawnPoint.empty());
    for (const Ref<GameObject>& point : EnemiesSpamer::Instance->spawnPoint) EXPECT_EQ(point->tag, "SPFar");
}

TEST_F(GalleryScene, TheRiflesShotsScoreAndItsAmmunitionIsShown) {
    ASSERT_TRUE(Play(SniperRangeSceneName, OnePlayer(2.0f)));
    EXPECT_GT(Score(), 0);
    const std::vector<std::string>& ammo = traced[gallery_names::ammo];
    ASSERT_GE(ammo.size(), 2u);
    EXPECT_EQ(ammo.front(), "4 / 25") << "the first shot";
    EXPECT_NE(std::find(ammo.begin(), ammo.end(), "5 / 20"), ammo.end()) << "a reload from the reserve";
    // Every hit was a shot the rifle fired: no more hits than cartridges.
    const EpicGame& game = *EpicGame::Instance;
    EXPECT_LE(game.countPickUpItems, 30);
}

}  // namespace
