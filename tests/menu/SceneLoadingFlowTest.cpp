// Scene loading behind the overlay: the load button, the loading screen that shows itself while a
// load is in progress, its label animation in game time, and the copy that a later scene brings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "menu/LoadLevelOnClickAsync.h"
#include "menu/LoadingScreen.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"

namespace {
// The scene registry is shared between tests, so the prefix keeps these names apart from other
// scenes.
const std::string startScene = "SceneLoadingTest.Start";
const std::string nextScene = "SceneLoadingTest.Next";

// ScreenSetup{false} means a scene without a loading screen; ScreenSetup{true, false} has one that
// isn't kept when the next scene loads.
struct ScreenSetup {
    bool present = true;
    bool dontDestroy = true;
};

void BuildLoadingScreen(World& world, const ScreenSetup& setup, const std::string& name) {
    if (!setup.present) return;
    GameObject& root = world.CreateGameObject(name);
    // The overlay is a child of the object that carries the component. Hiding the overlay hides
    // the label with it, while the component stays active and can show it again.
    GameObject& overlay = world.CreateGameObject("Overlay", &root);
    UILabel& label = world.CreateGameObject("LoadingLabel", &overlay).AddComponent<UILabel>();
    LoadingScreen& screen = root.AddComponent<LoadingScreen>();
    screen.dontDestroy = setup.dontDestroy;
    screen.loadingScreen = overlay;
    screen.loadingLabel = label;
}

class SceneLoadingTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // A static left from an earlier test could make the new screen take itself for a copy, so
        // it is cleared before any scene opens.
        LoadingScreen::Instance = nullptr;
        provider = &Registered([](AdsManager& f) { f.dntDestroyOnLoad = true; });
        // The provider has to outlive the change of scene, because tests read its call counts
        // after the next scene has replaced the first.
        world.DontDestroyOnLoad(provider->gameObject());
    }
    // The scene check's test loads every registered scene; these are broken on purpose.
    void TearDown() override {
        World::UnregisterScene(startScene);
        World::UnregisterScene(nextScene);
        AdsFixture::TearDown();
    }

    // The start scene holds a load button for `levelName` and, as set up, a loading screen.
    void OpenStartScene(const std::string& levelName, ScreenSetup startScreen = {},
                        ScreenSetup nextScreen = {false}) {
        // Captured by value, because the builders run later than this call: the one for the next
        // scene runs during a load, after the parameters are gone.
        World::RegisterScene(startScene, [=](World& w) {
            BuildLoadingScreen(w, startScreen, "StartLoadingScreen");
            w.CreateGameObject("LoadButton").AddComponent<LoadLevelOnClickAsync>().levelName = levelName;
        });
        World::RegisterScene(nextScene,
                             [=](World& w) { BuildLoadingScreen(w, nextScreen, "NextLoadingScreen"); });
        // ASSERT leaves only this helper, not the test that called it; the failure is still
        // recorded.
        ASSERT_TRUE(world.LoadScene(startScene));
        // Null when the start scene has no loading screen. It is held separately from Instance,
        // which may pass to another screen later.
        screen = LoadingScreen::Instance;
        world.Step(0.1f);
    }

    void Click() {
        GameObject* button = world.Find("LoadButton");
        // The lookup goes by name and works only while the start scene is open. On failure only
        // this helper returns.
        ASSERT_NE(button, nullptr);
        UICamera::NotifyClick(*button);
    }

    bool OverlayShown() const {
        // Gives false for a screen that is missing or destroyed, so the same check serves the
        // tests that run without one.
        return screen && screen->loadingScreen && screen->loadingScreen->activeSelf();
    }
    std::string Label() const {
        return screen && screen->loadingLabel ? screen->loadingLabel->text() : "<none>";
    }

    TestAdsProvider* provider = nullptr;
    Ref<LoadingScreen> screen;
};

TEST_F(SceneLoadingTest, LabelGrowsOnePointPerStepAndStartsOver) {
    world.sceneLoadSeconds = 10.0f;
    OpenStartScene(nextScene);
    Click();
    struct Sample {
        // The label moves once per game second, and the samples lie halfway between the moves, so
        // frame rounding can't change the result. After three points it starts over: 3.5 s shows
        // three and 4.5 s shows none.
        double at;  // game seconds after the click
        const char* text;
    };
    const std::vector<Sample> samples = {{0.5, "Loading"},    {1.5, "Loading."}, {2.5, "Loading.."},
                                         {3.5, "Loading..."}, {4.5, "Loading"},  {5.5, "Loading."}};
    double elapsed = 0.0;
    for (const Sample& sample : samples) {
        // The sample times count from the click, so only the difference from the previous sample
        // is advanced.
        Advance(sample.at - elapsed);
        elapsed = sample.at;
        EXPECT_EQ(Label(), sample.text) << "at " << sample.at << " s";
        EXPECT_TRUE(OverlayShown()) << "at " << sample.at << " s";
    }
    // Brings the total to 10.3 s: here 10 - 5.5 + 0.3 = 4.8 s more. The extra 0.3 s gives the load
    // a few frames to finish.
    Advance(10.0 - elapsed + 0.3);
    EXPECT_EQ(world.activeSceneName(), nextScene);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Label(), "Loading");
    Advance(3.0);  // the animation was stopped with the overlay
    EXPECT_EQ(Label(), "Loading");
}

TEST_F(SceneLoadingTest, LabelStandsStillAtTimeScaleZeroWhileTheOverlayShowsAndHides) {
    world.sceneLoadSeconds = 3.0f;
    OpenStartScene(nextScene);
    // Stopped after the scene has opened. The load still has to go on by itself, while the label,
    // which follows game time, must not move.
    world.clock.timeScale = 0.0f;
    Click();
    bool everShown = false;
    // 28 frames of 0.1 s make 2.8 s, just short of the 3 s load, so the overlay must still be up
    // after the loop. The 0.5 s below then carries it past the end.
    for (int frame = 0; frame < 28; ++frame) {
        world.Step(0.1f);
        everShown = everShown || OverlayShown();
        EXPECT_EQ(Label(), "Loading") << "frame " << frame;
    }
    EXPECT_TRUE(everShown);
    EXPECT_TRUE(OverlayShown());
    Advance(0.5);
    EXPECT_EQ(world.activeSceneName(), nextScene);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(SceneLoadingTest, LoadShorterThanOneStepShowsTheBarePrefixAndHides) {
    // Shorter than the one second before the first point. The loop runs for 3 s in all, so an
    // animation that went on after the overlay was hidden would show up as a point.
    world.sceneLoadSeconds = 0.3f;
    OpenStartScene(nextScene);
    Click();
    int shownFrames = 0;
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(0.1f);
        shownFrames += OverlayShown() ? 1 : 0;
        EXPECT_EQ(Label(), "Loading") << "frame " << frame;
    }
    // Without this the test would also pass if the overlay had never appeared.
    EXPECT_GT(shownFrames, 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(world.activeSceneName(), nextScene);
}

struct NameCase {
    std::string name;
    std::string levelName;
    // An empty name is dropped before anything happens, so no ad is asked for and nothing is
    // logged. An unregistered name gets as far as one ad request and then one error line.
    int interstitialsAsked;
    int errorLines;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadButtonNameTest : public SceneLoadingTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LoadButtonNameTest, LoadsNothing) {
    const NameCase& c = GetParam();
    OpenStartScene(c.levelName);
    // Created after the scene has opened, so the error count covers just the click.
    LogCapture log;
    Click();
    EXPECT_FALSE(world.IsLoadingScene());
    EXPECT_EQ(provider->Count("ShowInterstitial"), c.interstitialsAsked);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), c.errorLines);
    // Three seconds of frames, so that a load starting late would be caught too.
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(0.1f);
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(Label(), "Loading");
    }
    EXPECT_EQ(world.activeSceneName(), startScene);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadButtonNameTest,
                         ::testing::Values(NameCase{"Empty", "", 0, 0},
                                           NameCase{"NotRegistered", "SceneLoadingTest.Missing", 1, 1},
                                           NameCase{"NotRegisteredPath", "../../etc/passwd", 1, 1}),
                         [](const auto& info) { return info.param.name; });

// The parameter says whether the start scene has a loading screen; the load and the ad request
// must not depend on it.
class LoadWithScreenTest : public SceneLoadingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadWithScreenTest, LoadsAndAsksForAPacedInterstitial) {
    world.sceneLoadSeconds = 2.0f;
    OpenStartScene(nextScene, ScreenSetup{GetParam(), true});
    Click();
    EXPECT_EQ(provider->Count("ShowInterstitial"), 1);
    // The request just made starts the pause between interstitials, so another one isn't allowed
    // straight away.
    EXPECT_FALSE(AdsManager::CanShowInterstitial());
    Advance(2.3);
    EXPECT_EQ(world.activeSceneName(), nextScene);
    EXPECT_FALSE(OverlayShown());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadWithScreenTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? "WithLoadingScreen" : "WithoutLoadingScreen";
});

struct CopyCase {
    std::string name;
    // A new screen that wants to be kept gives way to the one already kept and destroys itself. A
    // plain one survives and becomes Instance, while the first stays alive beside it.
    bool nextDontDestroy;
    bool nextSurvives;
    bool firstStaysInstance;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadingScreenCopyTest : public SceneLoadingTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(LoadingScreenCopyTest, FirstKeptScreenStays) {
    const CopyCase& c = GetParam();
    world.sceneLoadSeconds = 1.0f;
    OpenStartScene(nextScene, ScreenSetup{true, true}, ScreenSetup{true, c.nextDontDestroy});
    const Ref<LoadingScreen> first = screen;
    Click();
    Advance(1.3);
    ASSERT_EQ(world.activeSceneName(), nextScene);
    // The first screen was marked to be kept, so it must be alive in both cases, even when it is
    // no longer Instance.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->loadingScreen->activeSelf());
    EXPECT_EQ(world.Find("NextLoadingScreen") != nullptr, c.nextSurvives);
    EXPECT_EQ(LoadingScreen::Instance == first, c.firstStaysInstance);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingScreenCopyTest,
                         ::testing::Values(CopyCase{"KeptCopyDestroysItself", true, false, true},
                                           CopyCase{"PlainScreenTakesOver", false, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SceneLoadingTest, SecondClickDuringALoadKeepsOnePointPerStep) {
    world.sceneLoadSeconds = 10.0f;
    OpenStartScene(nextScene);
    Click();
    Advance(0.5);
    // If this click left the first animation running beside a new one, points would come from
    // both: one at 1.0 s and one at 1.5 s. The label would then show two points at 1.7 s instead
    // of one.
    Click();
    Advance(1.2);  // 1.2 s after the second click: one step
    EXPECT_EQ(Label(), "Loading.");
    Advance(1.0);
    EXPECT_EQ(Label(), "Loading..");
    // Two clicks, but the second one must not lead to another ad request.
    EXPECT_EQ(provider->Count("ShowInterstitial"), 1);
}

TEST_F(SceneLoadingTest, ScreenGoneBeforeTheButtonsFirstStepIsLeftAlone) {
    world.sceneLoadSeconds = 10.0f;
    OpenStartScene(nextScene);
    Click();
    // A second handle to the same screen, taken before it is destroyed, to check at the end that
    // it really went.
    const Ref<LoadingScreen> gone = screen;
    // No frame has run since the click, so whatever the click started still has its first step
    // ahead of it and will find the screen gone.
    world.Destroy(&screen->gameObject());
    Advance(2.0);  // the first step runs on the button and must not touch the destroyed screen
    EXPECT_FALSE(gone);
}
}  // namespace
