// Scene loading: an asynchronous load takes real time while frames go on, then the old scene goes
// (except what was kept) and the new one wakes; an unknown name loads nothing.
#include "EngineTestSupport.h"
#include "platform/SceneManager.h"

namespace engine_test {
namespace {

class EngineSceneLoading : public EngineTest {
protected:
    EngineSceneLoading() {
        RegisterScene("EngineTest.First", [this](World& w) {
            // Silence only keeps these calls out of the log. A hook set on a silenced call still
            // runs, which the last test here relies on.
            AddRecorder(w.CreateGameObject("Old"), "Old").Silence(kFrameCalls);
            GameObject& keeper = w.CreateGameObject("Keeper");
            AddRecorder(keeper, "Keeper").Silence(kFrameCalls);
            AddRecorder(w.CreateGameObject("KeeperChild", &keeper), "KeeperChild").Silence(kFrameCalls);
        });
        RegisterScene("EngineTest.Second", [this](World& w) {
            AddRecorder(w.CreateGameObject("New"), "New").Silence(kFrameCalls);
        });
        // With steps of 0.02 seconds a load finishes on the fifth step: 5 x 0.02 = 0.1.
        world.sceneLoadSeconds = 0.1f;
    }
    // Members are initialised before the constructor's body runs, wherever they are declared, and
    // the builders read this list only when a scene is loaded.
    const std::vector<std::string> kFrameCalls{"FixedUpdate", "Update", "LateUpdate"};
};

TEST_F(EngineSceneLoading, AsyncLoadTakesRealTimeWhileFramesGoOn) {
    ASSERT_TRUE(world.LoadScene("EngineTest.First"));
    Time::SetTimeScale(0.0f);  // the menu: game time stands still, loading does not
    const auto operation = SceneManager::LoadSceneAsync("EngineTest.Second");
    struct Row {
        bool loading;
        const char* scene;
        bool done;
    };
    // After four steps 0.08 seconds have passed and the old scene is still active; the fifth step
    // swaps. The sixth row checks that the finished state stays.
    const std::vector<Row> rows{
        {true, "EngineTest.First", false},  {true, "EngineTest.First", false},
        {true, "EngineTest.First", false},  {true, "EngineTest.First", false},
        {false, "EngineTest.Second", true}, {false, "EngineTest.Second", true},
    };
    EXPECT_TRUE(SceneManager::isLoadingScene());
    float lastProgress = operation->progress;
    for (std::size_t frame = 0; frame < rows.size(); ++frame) {
        world.Step(0.02f);
        EXPECT_EQ(world.IsLoadingScene(), rows[frame].loading) << "frame " << frame + 1;
        EXPECT_EQ(SceneManager::activeSceneName(), rows[frame].scene) << "frame " << frame + 1;
        EXPECT_EQ(operation->isDone, rows[frame].done) << "frame " << frame + 1;
        // Progress may stand still between frames but must never go back.
        EXPECT_GE(operation->progress, lastProgress);
        lastProgress = operation->progress;
    }
    EXPECT_EQ(operation->progress, 1.0f);
}

TEST_F(EngineSceneLoading, OldSceneGoesExceptWhatWasKeptAndTheNewOneWakes) {
    ASSERT_TRUE(world.LoadScene("EngineTest.First"));
    world.DontDestroyOnLoad(*world.Find("KeeperChild"));  // keeps its whole root
    Frames(1);
    // The load is asked for after frame 1, so its five steps are frames 2 to 6, and the swap comes
    // in frame 6.
    world.LoadSceneAsync("EngineTest.Second");
    Frames(5);
    // What was kept gets no call at all during the swap: no OnDisable, and no second Awake or
    // Start. The new scene wakes and starts within the frame that swaps it in.
    const CallLog expected{
        "Old.Awake", "Old.OnEnable", "Keeper.Awake", "Keeper.OnEnable",
        "KeeperChild.Awake", "KeeperChild.OnEnable",
        "frame 1", "Old.Start", "Keeper.Start", "KeeperChild.Start",
        "frame 2", "frame 3", "frame 4", "frame 5",
        "frame 6", "Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable", "New.Start",
    };
    EXPECT_EQ(Take(), expected);
    // Keeper, its child and New.
    EXPECT_EQ(world.Objects().size(), 3u);
    EXPECT_NE(world.Find("Keeper"), nullptr);
    EXPECT_NE(world.Find("New"), nullptr);
    EXPECT_EQ(world.Find("Old"), nullptr);
}

// An OnDestroy that loads a scene outside a frame unloads and builds while the world is still
// releasing the old scene's objects: the release goes on with those it had not reached.
TEST_F(EngineSceneLoading, AnOnDestroyMayLoadASceneWhileTheOldOneGoes) {
    RegisterScene("EngineTest.Loader", [this](World& w) {
        // This hook runs in the middle of the outer load of EngineTest.First, as the first object
        // of the old scene is being released.
        AddRecorder(w.CreateGameObject("Loader"), "Loader").Silence(kFrameCalls).On("OnDestroy", [](Recorder& self) {
            self.world().LoadScene("EngineTest.Second");
        });
        AddRecorder(w.CreateGameObject("Late"), "Late").Silence(kFrameCalls);
    });
    ASSERT_TRUE(world.LoadScene("EngineTest.Loader"));
    Take();
    ASSERT_TRUE(world.LoadScene("EngineTest.First"));
    // The inner load wakes New before Late has been released. The outer load then releases Late
    // and builds its own scene, leaving New alone because it was not among the objects still to
    // go.
    const CallLog expected{
        "Loader.OnDisable", "Loader.OnDestroy", "New.Awake",          "New.OnEnable",        "Late.OnDisable",
        "Late.OnDestroy",   "Old.Awake",        "Old.OnEnable",       "Keeper.Awake",        "Keeper.OnEnable",
        "KeeperChild.Awake", "KeeperChild.OnEnable",
    };
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(world.activeSceneName(), "EngineTest.First");
    // New from the inner load, plus Old, Keeper and KeeperChild from the outer one. The outer load
    // finishes last, so its name is the active one.
    EXPECT_EQ(world.Objects().size(), 4u);
}

TEST_F(EngineSceneLoading, UnknownNameIsAnErrorAndLoadsNothing) {
    ASSERT_TRUE(world.LoadScene("EngineTest.First"));
    Take();
    // A failed load still returns an operation, already done, so code that waits for isDone does
    // not wait forever.
    const auto operation = SceneManager::LoadSceneAsync("EngineTest.Nowhere");
    EXPECT_TRUE(operation->isDone);
    EXPECT_FALSE(world.IsLoadingScene());
    EXPECT_FALSE(world.LoadScene("EngineTest.Nowhere"));
    // Ten steps are 0.2 seconds, twice the time a load takes, so a load begun by mistake would
    // have shown itself by now.
    Steps(10);
    // One error from each of the two calls.
    EXPECT_EQ(logLines.CountLevel(LogLevel::Error), 2);
    EXPECT_TRUE(logLines.Contains("scene loading: no scene named \"EngineTest.Nowhere\" is registered"));
    EXPECT_EQ(world.activeSceneName(), "EngineTest.First");
    EXPECT_EQ(Take(), (CallLog{"Old.Start", "Keeper.Start", "KeeperChild.Start"}));
}

TEST_F(EngineSceneLoading, SecondLoadWhileOneIsRunningIsIgnored) {
    ASSERT_TRUE(world.LoadScene("EngineTest.First"));
    const auto first = world.LoadSceneAsync("EngineTest.Second");
    Steps(2);
    // The second request gets the running operation back, along with a warning, and its own scene
    // name is dropped.
    const auto second = world.LoadSceneAsync("EngineTest.First");
    EXPECT_EQ(second, first);
    EXPECT_EQ(logLines.CountLevel(LogLevel::Warning), 1);
    // Two steps and three more make five: the ignored request did not restart the clock.
    Steps(3);
    EXPECT_EQ(world.activeSceneName(), "EngineTest.Second");
    // Time enough for another whole load, which shows that the ignored request was not queued
    // either.
    Steps(10);
    EXPECT_EQ(world.activeSceneName(), "EngineTest.Second");
}

TEST_F(EngineSceneLoading, RegistryKnowsItsScenes) {
    EXPECT_TRUE(World::IsSceneRegistered("EngineTest.First"));
    EXPECT_FALSE(World::IsSceneRegistered("EngineTest.Nowhere"));
    const auto names = World::RegisteredScenes();
    // The list is searched for one name and not compared as a whole, so other registered scenes do
    // not matter.
    EXPECT_NE(std::find(names.begin(), names.end(), "EngineTest.Second"), names.end());
}

TEST_F(EngineSceneLoading, LoadSceneFromInsideAFrameSwapsAtTheStartOfTheNext) {
    ASSERT_TRUE(world.LoadScene("EngineTest.First"));
    world.Find("Old")->GetComponent<Recorder>()->On("Update", [](Recorder& self) {
        // Inside a frame the call succeeds but only books the swap, so the object that asked is
        // still alive for the next line.
        EXPECT_TRUE(self.world().LoadScene("EngineTest.Second"));
        self.Note("still here");
    });
    Take();
    Frames(2);
    // The swap comes before any update of frame 2, so Old notes "still here" just once. LoadScene
    // does not wait for sceneLoadSeconds, and Keeper's child is released before Keeper.
    const CallLog expected{
        "frame 1", "Old.Start", "Keeper.Start", "KeeperChild.Start", "Old.still here",
        "frame 2", "Old.OnDisable", "Old.OnDestroy", "KeeperChild.OnDisable", "KeeperChild.OnDestroy",
        "Keeper.OnDisable", "Keeper.OnDestroy", "New.Awake", "New.OnEnable", "New.Start",
    };
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(world.activeSceneName(), "EngineTest.Second");
}

}  // namespace
}  // namespace engine_test
