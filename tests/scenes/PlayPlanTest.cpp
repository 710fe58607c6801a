// The simulated player's plans: each names only controls its scene has, so that renaming a
// control breaks this test rather than the headless runs; and with the plans a player goes from
// the lobby into a duel and plays every game scene to its end.
#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/ui/UILabel.h"
#include "scenes/DemoScene.h"
#include "scenes/LobbyScene.h"
#include "scenes/PlayPlan.h"
#include "scenes/SceneTestSupport.h"

namespace {
using scene_test::OnePlayer;
using scene_test::SceneTest;
using scene_test::TwoPlayers;

using PlayPlanTest = SceneTest;

TEST_F(PlayPlanTest, EveryControlAScenesPlanNamesIsInTheBuiltScene) {
    // Goes through the game's own list of scenes, so a newly listed scene fails here until it has
    // a plan.
    for (const std::string& scene : GameSceneNames()) {
        SCOPED_TRACE(scene);
        const PlayPlan* plan = FindPlayPlan(scene);
        ASSERT_NE(plan, nullptr) << "a game scene without a plan cannot be autoplayed";
        ASSERT_TRUE(world->LoadScene(scene));
        for (const std::string& control : PlanControls(*plan)) {
            bool found = false;
            // Looks through all objects by name and does not ask whether they show, since a plan
            // also names controls of panels that are still hidden after the load. Objects no
            // longer alive do not count.
            for (const auto& object : world->Objects())
                found = found || (object->IsAlive() && object->name == control);
            EXPECT_TRUE(found) << "the plan names " << control << ", which the scene does not have";
        }
    }
}

// One run: the scene it starts in, how the players tap, and the exact text the winner label must
// end with.
struct Game {
    const char* scene;
    CommandLine options;
    const char* winner;
};

// Lets a failed case be reported by its scene and winner in place of raw bytes.
void PrintTo(const Game& game, std::ostream* os) {
    *os << game.scene << " " << game.winner;
}

class PlayedToItsEnd : public SceneTest, public ::testing::WithParamInterface<Game> {};

TEST_P(PlayedToItsEnd, ThroughItsMenusByItsPlan) {
    LogCapture log;
    ASSERT_TRUE(world->LoadScene(GetParam().scene));
    // The player is given no fighter or location, so the plan's own way through the menus is what
    // gets tested.
    ASSERT_TRUE(PlayUntilOver(GetParam().options)) << "no game ended";
    EXPECT_EQ(Object("WinnerLabel").GetComponent<UILabel>()->text(), GetParam().winner);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

// The lobby cases have to pass through a scene load before a duel can begin. In the demo scene one
// player wins at 7 taps a second and loses at 1, so both outcomes are covered.
INSTANTIATE_TEST_SUITE_P(Plans, PlayedToItsEnd,
                         ::testing::Values(Game{LobbySceneName, OnePlayer(7.0f), "First Player Won!"},
                                           Game{LobbySceneName, TwoPlayers(3.0f, 8.0f), "Second Player Won!"},
                                           Game{DemoSceneName, OnePlayer(7.0f), "First Player Won!"},
                                           Game{DemoSceneName, OnePlayer(1.0f), "Second Player Won!"},
                                           Game{DemoSceneName, TwoPlayers(8.0f, 3.0f), "First Player Won!"},
                                           Game{DemoSceneName, TwoPlayers(3.0f, 8.0f),
                                                "Second Player Won!"}));

}  // namespace
