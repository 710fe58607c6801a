/*
 * Supplies the shared mini-game builder with the collect run's settings, pick-ups and HUD, and
 * registers the scene with a plan for playing it. AddRules makes the rules object and BuildArena
 * the arena; BuildControls then joins both to the HUD, so it depends on the two having run. The
 * pick-ups and the rules meet only in the game controller, whose count of items the rules read for
 * the points and the closing text.
 */
#include "scenes/CollectRunScene.h"

#include "game/BestScore.h"
#include "scenes/CollectRunRules.h"
#include "scenes/SceneCheck.h"
#include "scenes/WorldArena.h"

namespace {
// The help text says "the minute" in words, so a change here needs one there too.
constexpr float gameSeconds = 60.0f;

// Spread over the yard, clear of the blocks, a few near the start to get going.
const std::vector<glm::vec2> itemPoints{{0.0f, -10.0f},   {-6.0f, -14.0f}, {6.0f, -12.0f},  {15.0f, -15.0f},
                                        {-16.0f, -16.0f}, {17.0f, 0.0f},   {-17.0f, 0.0f},  {0.0f, 4.0f},
                                        {-4.0f, 14.0f},   {14.0f, 17.0f},  {-16.0f, 17.0f}, {3.0f, 18.0f},
                                        {-3.0f, -3.0f},   {12.0f, 4.0f}};

MiniGameSetup CollectRunSetup() {
    MiniGameSetup setup;
    setup.sceneName = CollectRunSceneName;
    setup.gameType = GameType::CollectedItem;
    AddWorldChoices(setup);
    setup.helpText = std::string(
                         "Roll your chair round the\n"
                         "yard and pick up every star,\n"
                         "gem and heart you can find\n"
                         "before the minute is up!\n"
                         "Each one is worth 10 coins;\n"
                         "picked ones come back later.\n"
                         "\n") +
                     WorldControlsHelp;
    setup.colors.backdrop = {0.14f, 0.26f, 0.20f, 1.0f};
    return setup;
}

class CollectRunContent final : public MiniGameContent {
public:
    void AddRules(ShellParts& parts) override {
        parts.record.scoreType = ScoreType::BestScore;
        parts.record.recordKey = CollectRunRecordKey;
        parts.game.timeToGameOver = gameSeconds;
        // Has the clock run down from timeToGameOver; the label that goes with this direction is
        // timerDecreaseLabel, set in BuildControls.
        parts.game.isIncraseTimer = false;
        rules = &parts.ui.world()
                     .CreateGameObject("CollectRun", &parts.ui.canvas())
                     .AddComponent<CollectRunRules>();
        rules->game = &parts.game;
        rules->timeUpSound = MakeClip("world_time_up", 0.7f);
    }
    void BuildArena(ShellParts& parts) override {
        arena = BuildWorldArena(parts);
        // At 15 seconds to come back, a star taken 10 seconds into the 60-second run is there
        // again at 25, so a second round of the yard pays.
        const PickUpLook look{.name = "Item",
                              .variants = {{"world_item0"}, {"world_item1"}, {"world_item2"}},
                              .respawnSeconds = 15.0f,
                              .chance = 6};
        // Needs the arena built above: the pick-ups are placed under its items object.
        AddPickUps(parts, arena, *arena.items, look, itemPoints);
    }
    void BuildControls(ShellParts& parts) override {
        BuildWorldHud(parts, arena);
        parts.game.timerDecreaseLabel = &AddWorldHudLabel(parts, world_names::timerLabel, {-230.0f, 590.0f});
        rules->pointsLabel = parts.scoreLabel;
    }

private:
    // Set by AddRules and used unchecked by BuildControls; the component itself belongs to the
    // world.
    CollectRunRules* rules = nullptr;
    WorldArena arena;
};
}  // namespace

void BuildCollectRunScene(World& world) {
    // Needed only during the build; what has to outlast it is held by the world's objects.
    CollectRunContent content;
    BuildMiniGameScene(world, CollectRunSetup(), content);
}

void RegisterCollectRunScene() {
    RegisterCheckedScene(CollectRunSceneName, BuildCollectRunScene);
    // ShownPickUps gives the plan its places to steer to, where the race gives its next gate.
    RegisterPlayPlan(CollectRunSceneName, WorldPlayPlan(ShownPickUps));
}
