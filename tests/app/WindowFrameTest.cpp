// Frames drawn only where they changed, over what the window kept, against the same frames drawn
// whole by a second renderer into a second window: every pixel must agree, frame after frame,
// while the scene plays (sprites moving, text changing, 3D views, the red flash), in a window drawn
// straight into and in one drawn through a canvas texture, and after the window is resized.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "app/AdOverlay.h"
#include "app/DesktopApp.h"
#include "app/Screenshot.h"
#include "app/WorldRenderer.h"
#include "platform/World.h"
#include "platform/ads/HouseAdsSdk.h"
#include "scenes/SceneCatalog.h"

namespace {
struct Case {
    const char* scene;
    const char* script;
    int frames;
    bool canvasTexture;  // a canvas of its own size (letterboxed window), not the window itself
};

class WindowFrameTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        AdsManager::ResetForTests();
        RegisterAllScenes();
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        reference.reset();
        referenceWindow.reset();
        app.reset();
        std::filesystem::remove_all(folder);
        AdsManager::ResetForTests();
    }

    void Start(const Case& c) {
        std::ofstream(folder / "run.script") << c.script;
        CommandLine options;
        options.scene = c.scene;
        options.seed = 5;
        options.prefsPath = (folder / "prefs.db").string();
        options.scriptPath = (folder / "run.script").string();
        WindowOptions window;
        window.width = c.canvasTexture ? 500 : 450;
        window.height = 800;
        window.hidden = true;
        app = std::make_unique<DesktopApp>(options, window);
        ASSERT_EQ(app->Start(), 0);
        ASSERT_EQ(app->window().drawsStraightIntoWindow(), !c.canvasTexture);
        OpenReference(window.width, window.height);
    }

    void OpenReference(int width, int height) {
        reference.reset();
        referenceWindow.reset();
        WindowOptions window;
        window.width = width;
        window.height = height;
        window.hidden = true;
        std::string error;
        referenceWindow = GameWindow::Open(window, error);
        ASSERT_TRUE(referenceWindow) << error;
        reference = std::make_unique<WorldRenderer>(referenceWindow->renderer());
    }

    SurfacePtr Whole() {
        referenceWindow->BeginFrame();
        reference->SetPixelsPerUnit(referenceWindow->canvasScale());
        reference->Draw(app->world());
        AdOverlay::Draw(referenceWindow->renderer(), reference->pictures(), reference->texts(),
                        referenceWindow->canvasScale(), HouseAdsSdk::Shared());
        return Screenshot::Capture(referenceWindow->renderer(), referenceWindow->canvas());
    }

    // Frames until `frames` are played; false at the first that differs from its whole drawing.
    void PlayAndCompare(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            app->Frame(1.0f / 60.0f);
            const SurfacePtr shown = Screenshot::Capture(app->window().renderer(), app->window().canvas());
            const SurfacePtr whole = Whole();
            ASSERT_TRUE(shown && whole) << SDL_GetError();
            ASSERT_EQ(shown->w, whole->w);
            ASSERT_EQ(shown->h, whole->h);
            int differing = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < shown->h; ++y) {
                for (int x = 0; x < shown->w; ++x) {
                    if (Screenshot::PixelAt(shown.get(), x, y) == Screenshot::PixelAt(whole.get(), x, y)) continue;
                    if (differing++ == 0) firstX = x, firstY = y;
                }
            }
            ASSERT_EQ(differing, 0) << "frame " << frame << ", first at " << firstX << "," << firstY << ": shown "
                                    << std::hex << Screenshot::PixelAt(shown.get(), firstX, firstY) << ", whole "
                                    << Screenshot::PixelAt(whole.get(), firstX, firstY);
        }
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pd-window-frame-test-" + std::to_string(getpid()));
    std::unique_ptr<DesktopApp> app;
    std::unique_ptr<GameWindow> referenceWindow;
    std::unique_ptr<WorldRenderer> reference;
};

TEST_P(WindowFrameTest, FramesDrawnWhereTheyChangedShowWhatWholeFramesShow) {
    const Case& c = GetParam();
    Start(c);
    if (HasFatalFailure()) return;
    PlayAndCompare(c.frames);
    if (HasFatalFailure()) return;
    // A new size: the window's pixels are gone, and the canvas is made anew (or given up, the
    // window now of the canvas's shape). The reference is a new window of that size.
    SDL_SetWindowSize(app->window().window(), 360, 640);
    OpenReference(360, 640);
    if (HasFatalFailure()) return;
    PlayAndCompare(30);
}

constexpr const char* kDuel =
    "0.2 tap TwoPlayersButton\n0.6 tap PlayTwoPlayers\n4.0 key A down\n4.1 key A up\n4.2 key L down\n"
    "4.3 key L up\n4.5 key A down\n4.6 key A up\n";
constexpr const char* kStart =
    "0.3 tap StartButton\n4.0 key Space down\n4.1 key Space up\n4.6 key Space down\n4.7 key Space up\n"
    "4.8 key S down\n4.9 key S up\n";

INSTANTIATE_TEST_SUITE_P(
    Scenes, WindowFrameTest,
    ::testing::Values(Case{"Lobby", "", 90, false}, Case{"ArmWrestling", kDuel, 330, false},
                      Case{"SheepDuel", kStart, 300, false}, Case{"ShootingGallery", kStart, 330, false},
                      Case{"CollectRun", kStart, 300, false}, Case{"ShootingGallery", kStart, 330, true}),
    [](const auto& info) {
        return std::string(info.param.scene) + (info.param.canvasTexture ? "ThroughCanvas" : "");
    });
}  // namespace
