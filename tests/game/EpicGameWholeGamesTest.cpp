// The three game types played to their end, as a world scene plays them: a small driver stands in
// for the scene (it runs the clock, supplies the distance and ends the game on the controller's
// queries), and each game is a fresh load of the scene, so records carry from one game to the next.
#include <fmt/format.h>

#include <functional>

#include "game/GameTestStage.h"
#include "platform/ui/UISlider.h"
#include "rewards/RewardedVideoController.h"

namespace {

// Plays whole games in a scene built by hand and checks frame counts, labels, records and coins. A
// GameSetup names the game type and record and carries a configure function; Play registers a
// scene that BuildScene makes from it, loads it, opens the game and steps frames until isStart
// falls. Within each frame SceneDriver moves the clock and distance and ends the game when the
// setup's isOver says so. The preferences store outlives the single games, so a test that calls
// Play several times sees earlier records and coins carried on.
const char* const kScene = "WholeGameTestScene";
// A quarter of a second is exact in binary, so clocks land exactly on their bounds and the frame
// counts expected below are not blurred by rounding.
constexpr float kFrame = 0.25f;

// The scene's part: per-frame clock and distance, and the end of the game.
class SceneDriver : public Component {
public:
    float distancePerFrame = 0.0f;
    std::function<bool(const EpicGame&)> isOver;
    std::function<std::string(const EpicGame&)> resultText;

    // Clock and distance move before isOver is asked, so the ending frame still counts: a fuel run
    // of five frames reports 5 m. Ending the game clears isStart, and the early return then keeps
    // later frames from ending it again and paying the coins twice.
    void Update() override {
        EpicGame* game = EpicGame::Instance.Get();
        if (!game || !game->isStart) return;
        game->UpdateTime();
        game->currentDistance += distancePerFrame;
        if (isOver(*game)) {
            game->GameOverWithText(resultText(*game));
            game->AddCurrencyByType();
        }
    }
};

struct GameSetup {
    GameType type = GameType::None;
    ScoreType record = ScoreType::BestScore;
    std::string recordKey;
    // Runs last in BuildScene, so it may override the common wiring. It must set the driver's
    // isOver and resultText, because Update calls both without a check and an empty std::function
    // throws when called.
    std::function<void(EpicGame&, SceneDriver&, World&, GameObject&)> configure;
};

void BuildScene(World& w, const GameSetup& setup) {
    GameObject& root = w.CreateGameObject("Scene");
    // Objects are switched off before the caller adds components or wires them up, and all of them
    // hang under the one root.
    auto object = [&](const std::string& name, bool active = true) -> GameObject& {
        GameObject& made = w.CreateGameObject(name, &root);
        made.SetActive(active);
        return made;
    };
    auto label = [&](const std::string& name) { return &object(name).AddComponent<UILabel>(); };

    RewardedVideoController& rewards = object("Rewards").AddComponent<RewardedVideoController>();
    rewards.currencyLabel = label("Coins");
    BestScore& record = object("Record").AddComponent<BestScore>();
    record.scoreType = setup.record;
    record.recordKey = setup.recordKey;
    record.bestScoreLabel = label("Best");
    record.endGameScoreLabel = label("EndGameScore");

    EpicSelect& menu = object("Menu").AddComponent<EpicSelect>();
    menu.gameContainer = &object("GamePanel", false);
    menu.selectItemContainer = &object("SelectPanel", false);
    menu.twoPlayersSelectContainer = &object("TwoPlayersPanel", false);
    menu.endGameContainer = &object("EndGamePanel", false);
    LevelItem page;
    page.parentContainer = &object("Locations", false);
    page.childrenItems = {&object("Location0", false)};
    menu.menuItems = {page};
    TwoPlayersItem chooser;
    chooser.fisrtParentContainer = &object("FirstArea", false);
    chooser.secondParentContainer = &object("SecondArea", false);
    chooser.firstPlayerItems = {&object("First0", false)};
    chooser.secondPlayerItems = {&object("Second0", false)};
    menu.selectItems = {chooser};

    EpicGame& game = object("Game").AddComponent<EpicGame>();
    game.gameType = setup.type;
    game.placeModels = {&object("Place", false)};
    game.collectedItemContainer = &object("Items", false);
    game.playerWon = label("PlayerWon");
    game.timerIncreaseLabel = label("ClockUp");
    game.timerDecreaseLabel = label("ClockDown");
    game.distanceLabel = label("Distance");
    game.fuelSlider = &object("Fuel").AddComponent<UISlider>();
    // Three sprites mean three can slots, which is what limits the cans a player can hold in the
    // fuel tests.
    for (int i = 0; i < 3; ++i)
        game.fuelCountUI.push_back(&object(fmt::format("Can{}", i)).AddComponent<UISprite>());
    game.fuel_On = {"full"};
    game.fuel_Off = {"empty"};
    SceneDriver& driver = object("Driver").AddComponent<SceneDriver>();
    setup.configure(game, driver, w, root);
}

class EpicGameWholeGamesTest : public ::testing::Test {
protected:
    // Preferences go to the in-memory store for the length of one test; the destructor takes it
    // out again before the member is destroyed, so no pointer to a dead store stays behind.
    EpicGameWholeGamesTest() { PlayerPrefs::Use(&prefs); }
    ~EpicGameWholeGamesTest() override {
        World::UnregisterScene(kScene);
        PlayerPrefs::Use(nullptr);
    }

    // Loads the scene, opens a game and plays frames until it is over (or `maxFrames` pass).
    // `during` runs before each frame, as the player's doings would.
    int Play(const GameSetup& setup, const std::function<void(EpicGame&, int frame)>& during = {},
             int maxFrames = 400) {
        // The builder holds its own copy of the setup, so the scene is registered anew for each
        // game; otherwise a second Play would still build the first game's scene.
        World::UnregisterScene(kScene);
        World::RegisterScene(kScene, [setup](World& w) { BuildScene(w, setup); });
        world.LoadScene(kScene);
        world.Step(kFrame);
        // Each load builds a new EpicGame, so the pointer is fetched again here. Tests may read it
        // after Play returns, until the next Play.
        game = EpicGame::Instance.Get();
        game->Open({0, 0}, false);
        int frame = 0;
        // A game that does not end stops at maxFrames, so a return value equal to maxFrames can
        // mean that it is still running; isStart tells the two apart.
        while (game->isStart && frame < maxFrames) {
            if (during) during(*game, frame);
            world.Step(kFrame);
            ++frame;
        }
        return frame;
    }
    // The name must be that of an object made with a label, since the component is used without a
    // check; only a missing object gives "(none)".
    std::string Text(const std::string& objectName) const {
        GameObject* object = world.Find(objectName);
        return object ? object->GetComponent<UILabel>()->text() : "(none)";
    }
    // The game's own lines: the reward controller here is built for its balance alone.
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const LogLine& line : log.lines) {
            const bool rewards =
                line.text.starts_with("RewardedVideoController") || line.text.starts_with("Lock items");
            if (line.level == LogLevel::Error && !rewards) texts.push_back(line.text);
        }
        return texts;
    }

    // Members are destroyed from the bottom up, so the world goes first, while the log and the
    // store that its components may use still exist.
    LogCapture log;
    MemoryPreferencesStore prefs;
    World world;
    EpicGame* game = nullptr;
};

// ---- limited fuel ----

// A quarter of the gauge per frame: 1, 0.75, 0.5, 0.25, 0, then below empty in frame 5.
GameSetup FuelRun(int cans) {
    GameSetup setup;
    setup.type = GameType::LimitedFuel;
    setup.record = ScoreType::TotalScore;
    setup.recordKey = "BestScoreFuelRun";
    setup.configure = [cans](EpicGame& game, SceneDriver& driver, World&, GameObject&) {
        game.fuelValue = 1.0f;
        game.factorFuelDecrease = 25.0f;
        game.countFuel = cans;
        driver.distancePerFrame = 1.0f;
        driver.isOver = [](const EpicGame& g) { return g.FuelExhausted(); };
        driver.resultText = [](const EpicGame& g) {
            return fmt::format("{} m", static_cast<int>(g.currentDistance));
        };
    };
    return setup;
}

TEST_F(EpicGameWholeGamesTest, FuelRunsOutWithoutCansAndEachCanBuysAnotherGaugeFull) {
    struct {
        int cans;
        // Each can adds six frames, five to drain the gauge and one for the refill: 5 + 6 * 1 = 11
        // and 5 + 6 * 3 = 23.
        int frames;
    } cases[] = {{0, 5}, {1, 11}, {3, 23}};  // a refill takes the frame the gauge ran dry in
    int total = 0;
    for (const auto& c : cases) {
        const int frames = Play(FuelRun(c.cans), [](EpicGame& g, int) { g.SetDistanceTravelled(1.0f); });
        EXPECT_EQ(frames, c.frames) << c.cans << " cans";
        EXPECT_EQ(game->countFuel, 0);
        EXPECT_EQ(Text("PlayerWon"), fmt::format("{} m", c.frames));
        total += c.frames;
        EXPECT_EQ(prefs.GetInt("BestScoreFuelRun", -1), total) << "the total adds every run";
        EXPECT_EQ(prefs.GetInt("shopcurrency", -1), total) << "each run pays its distance";
    }
    // The totals grow 5, 16, 39, so the label still reads 16 in the last game, while the store
    // already holds 39.
    EXPECT_EQ(Text("Best"), std::to_string(total - 23));  // the menu showed the total before this run
    EXPECT_FALSE(prefs.HasKey("BestScore"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(EpicGameWholeGamesTest, ACanPickedUpOnTheWayIsHeldUntilTheGaugeRunsDry) {
    const int frames = Play(FuelRun(2), [](EpicGame& g, int frame) {
        g.SetDistanceTravelled(1.0f);
        // Two cans plus the one that fits make three, hence the 23 frames of a three-can run; had
        // the fourth counted too, the run would last 29.
        if (frame == 1) {
            g.IncraseFuelCount();
            g.IncraseFuelCount();  // the fourth can finds no slot
        }
    });
    EXPECT_EQ(frames, 23);
    EXPECT_EQ(game->fuelCountUI[2]->sprite.name, "empty");
}

TEST_F(EpicGameWholeGamesTest, AFullStopKeepsTheGameGoingOnAnEmptyGauge) {
    GameSetup setup = FuelRun(0);
    // The init-capture copies the old configure before the assignment replaces it, so the wrapper
    // calls the fuel setup and not itself. The inner call comes first, as it would otherwise
    // refill the gauge to 1.
    setup.configure = [inner = setup.configure](EpicGame& game, SceneDriver& driver, World& w,
                                                GameObject& root) {
        inner(game, driver, w, root);
        game.fuelValue = 0.0f;
        driver.distancePerFrame = 0.0f;
    };
    // With no distance added and none reported through SetDistanceTravelled, only the frame limit
    // of 40 ends the loop.
    EXPECT_EQ(Play(setup, {}, 40), 40);
    EXPECT_TRUE(game->isStart);
    EXPECT_FALSE(game->FuelExhausted());
}

// ---- checkpoints ----

GameSetup CheckpointRace() {
    GameSetup setup;
    setup.type = GameType::Checkpoints;
    setup.record = ScoreType::BestTime;
    setup.recordKey = "BestScoreCheckpointRace";
    setup.configure = [](EpicGame& game, SceneDriver& driver, World& w, GameObject& root) {
        game.isIncraseTimer = true;
        for (int i = 0; i < 3; ++i) {
            GameObject& checkpoint = w.CreateGameObject(fmt::format("Checkpoint{}", i), &root);
            checkpoint.SetActive(false);
            game.checkpoints.push_back(&checkpoint);
        }
        driver.isOver = [](const EpicGame& g) { return g.LastCheckpointReached(); };
        driver.resultText = [](const EpicGame& g) {
            return fmt::format("Time {}", static_cast<int>(g.timeInSecondsValue()));
        };
    };
    return setup;
}

// Reaches the checkpoints in order, one every `gap` frames; a stray object and a repeat come first.
std::function<void(EpicGame&, int)> Racer(int gap) {
    return [gap](EpicGame& g, int frame) {
        if (frame == 0) {
            g.NextCheckpoint(g.checkpoints[2].Get());  // not the next one
            g.NextCheckpoint(nullptr);
        }
        // Frame 0 is left out because 0 % gap is 0 for every gap, which would reach the first
        // checkpoint before the race has run. With a gap of 8 the three are reached at 8, 16 and
        // 24.
        if (frame > 0 && frame % gap == 0) g.NextCheckpoint(g.nextCheckpoint.Get());
    };
}

TEST_F(EpicGameWholeGamesTest, TheRaceEndsAtTheLastCheckpointAndTheShorterTimeIsKept) {
    EXPECT_EQ(Play(CheckpointRace(), Racer(8)), 25);  // the last one is reached before frame 24
    // The value is 2 after three checkpoints, and neither the stray object nor the null moved it
    // on.
    EXPECT_EQ(game->coutCheckPoints, 2);
    // 25 frames of 0.25 s are 6.25 s, and the cast drops the fraction.
    EXPECT_EQ(Text("PlayerWon"), "Time 6");
    EXPECT_EQ(Text("ClockUp"), "00:06");
    EXPECT_EQ(Text("Best"), "--:--");
    EXPECT_EQ(prefs.GetInt("BestScoreCheckpointRace", -1), 6);

    // The last checkpoint comes before frame index 12, so 13 frames or 3.25 s are played and 3
    // replaces the slower 6.
    Play(CheckpointRace(), Racer(4));
    EXPECT_EQ(Text("Best"), "00:06");  // the first race's time on the menu
    EXPECT_EQ(prefs.GetInt("BestScoreCheckpointRace", -1), 3);
    // A slower race of 121 frames, 30.25 s, shows its own time at the end but leaves the record at
    // 3.
    Play(CheckpointRace(), Racer(40));
    EXPECT_EQ(Text("Best"), "00:03");
    EXPECT_EQ(Text("EndGameScore"), "Your time: 00:30");
    EXPECT_EQ(prefs.GetInt("BestScoreCheckpointRace", -1), 3);
    EXPECT_EQ(prefs.GetInt("shopcurrency", -1), 0);  // a race pays its item score, not its time
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// ---- collected items ----

GameSetup CollectRun() {
    GameSetup setup;
    setup.type = GameType::CollectedItem;
    setup.record = ScoreType::BestScore;
    setup.recordKey = "BestScoreCollectRun";
    setup.configure = [](EpicGame& game, SceneDriver& driver, World&, GameObject&) {
        game.timeToGameOver = 2.0f;
        driver.isOver = [](const EpicGame& g) { return g.ClockRanOut(); };
        driver.resultText = [](const EpicGame& g) { return fmt::format("{} items", g.countPickUpItems); };
    };
    return setup;
}

TEST_F(EpicGameWholeGamesTest, TheCollectRunEndsWhenItsClockRunsOutAndKeepsTheHigherScore) {
    auto collector = [](int items) {
        // Adds one item in each of the first `items` frames, so the count must stay below the
        // eight frames the clock allows.
        return [items](EpicGame& g, int frame) {
            if (frame < items) g.countPickUpItems += 1;
        };
    };
    // The clock ends the game in the frame it reaches 0, unlike the fuel gauge, which has to fall
    // below empty.
    EXPECT_EQ(Play(CollectRun(), collector(3)), 8);  // 2 s counted down in frames of 0.25 s
    EXPECT_EQ(Text("ClockDown"), "00:00");
    EXPECT_EQ(Text("PlayerWon"), "3 items");
    EXPECT_EQ(Text("EndGameScore"), "SCORE: 30");
    Play(CollectRun(), collector(1));
    EXPECT_EQ(Text("Best"), "30");
    EXPECT_EQ(prefs.GetInt("BestScoreCollectRun", -1), 30);
    // The first run pays 30 and the second 10, although the second leaves the record alone.
    EXPECT_EQ(prefs.GetInt("shopcurrency", -1), 40);  // both runs pay their score
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(EpicGameWholeGamesTest, RecordsOfDifferentKindsStayUnderTheirOwnKeys) {
    Play(CollectRun(), [](EpicGame& g, int frame) { g.countPickUpItems += frame == 0 ? 5 : 0; });
    // A gap of 2 reaches the last checkpoint before frame index 6, so seven frames give 1.75 s,
    // saved as 1.
    Play(CheckpointRace(), Racer(2));
    Play(FuelRun(0), [](EpicGame& g, int) { g.SetDistanceTravelled(1.0f); });
    EXPECT_EQ(prefs.GetInt("BestScoreCollectRun", -1), 50);
    EXPECT_EQ(prefs.GetInt("BestScoreCheckpointRace", -1), 1);
    EXPECT_EQ(prefs.GetInt("BestScoreFuelRun", -1), 5);
    EXPECT_FALSE(prefs.HasKey("BestScore"));
}
}  // namespace
