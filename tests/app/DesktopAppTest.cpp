// The program around the drawing: exit statuses, the screenshot of a scripted run, keys that end
// it, and the headless demo when there is no display at all.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ScopedEnv.h"
#include "app/DesktopApp.h"
#include "app/SaveNotice.h"
#include "app/Screenshot.h"
#include "platform/World.h"

namespace {
// Runs the desktop program inside the test process, either through a DesktopApp with a hidden
// window or through RunDesktop, which also decides what to do without a display. Each test fills
// in the command line, starts the app and checks the status, the captured output or the pixels.
// Start must return 0 before frames are run. The fixture supplies SDL drivers that need no
// hardware and a temporary folder for preferences, scripts and screenshots, removed after each
// test.
class DesktopAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a value already in the environment, so the tests can be run on another
        // driver from outside. Tests about a missing display must therefore remove the variable
        // themselves.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(folder);
        options.scene = "Demo";
        options.prefsPath = (folder / "prefs.db").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string WriteScript(const std::string& text) {
        const std::filesystem::path file = folder / "run.script";
        // The temporary stream closes at the end of this statement, so the script is completely
        // written before its path is handed out.
        std::ofstream(file) << text;
        return file.string();
    }

    static WindowOptions Hidden() {
        WindowOptions window;
        // Much smaller than the 720 by 1280 canvas, though of the same shape, so a screenshot
        // taken at window size would be noticed.
        window.width = 270;
        window.height = 480;
        window.fixedCanvasSize = true;
        window.hidden = true;
        return window;
    }

    // The process id keeps test programs running at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pd-desktop-test-" + std::to_string(getpid()));
    CommandLine options;
};

TEST_F(DesktopAppTest, TheScreenshotIsTheLastFrameAtTheCanvasSize) {
    options.seconds = 0.05;
    options.screenshotPath = (folder / "shot.png").string();
    DesktopApp app(options, Hidden());
    ASSERT_EQ(app.Start(), 0);
    EXPECT_EQ(app.Run(), 0);
    SDL_Surface* shot = IMG_Load(options.screenshotPath->c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    SDL_FreeSurface(shot);
}

// A session whose progress cannot be saved says so on screen, not only in a log nobody reads.
TEST_F(DesktopAppTest, AStoreThatCannotBeUsedIsANoticeOnScreen) {
    for (const bool usable : {true, false}) {
        SCOPED_TRACE(usable ? "usable store" : "store is a folder");
        const std::filesystem::path prefs = folder / (usable ? "prefs.db" : "taken");
        // A folder with something in it stands where the database file should be, so SQLite cannot
        // open it. Start must still return 0: an unusable store does not stop the game.
        if (!usable) std::filesystem::create_directories(prefs / "inside");
        options.prefsPath = prefs.string();
        LogCapture log;
        DesktopApp app(options, Hidden());
        ASSERT_EQ(app.Start(), 0);
        app.Frame(0.02f);
        const SurfacePtr shot = Screenshot::Capture(app.window().renderer(), app.window().canvas());
        ASSERT_NE(shot, nullptr);
        const SDL_Color c = SaveNotice::kBackground;
        // Packs the colour as opaque ARGB; red 16, green 32, blue 48 would give 0xFF102030. The
        // channels are widened to 32 bits before they are shifted.
        const Uint32 noticeColour = 0xFF000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
        // Comparing with !usable checks both ways: the notice is there for the bad store and
        // absent for the good one. The two points lie near the top and bottom edges of its band.
        EXPECT_EQ(Screenshot::PixelAt(shot.get(), 4, 4) == noticeColour, !usable);
        EXPECT_EQ(Screenshot::PixelAt(shot.get(), 4, SaveNotice::kHeight - 4) == noticeColour, !usable);
    }
}

TEST_F(DesktopAppTest, AScreenshotWithoutADisplayIsExitTwo) {
    ScopedEnv display("DISPLAY", std::nullopt);
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    // SetUp has set this driver, which would otherwise let a window open even with both display
    // variables gone.
    ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    options.screenshotPath = (folder / "shot.png").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunDesktop(options), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("a screenshot needs a window"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(*options.screenshotPath));
}

TEST_F(DesktopAppTest, ABadScriptLineIsExitTwoNamingFileAndLine) {
    // The second line has an x but no y. Start already refuses the script, so the error does not
    // wait for 0.2 s of play.
    options.scriptPath = WriteScript("0.1 press 10 10\n0.2 press 10\n");
    DesktopApp app(options, Hidden());
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.Start(), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(*options.scriptPath + ":2: expected a point"), std::string::npos) << said;
}

TEST_F(DesktopAppTest, AnUnreadableScriptOrUnknownSceneIsExitTwo) {
    {
        options.scriptPath = (folder / "absent.script").string();
        DesktopApp app(options, Hidden());
        testing::internal::CaptureStderr();
        EXPECT_EQ(app.Start(), 2);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("absent.script"), std::string::npos);
    }
    // Without this the absent script would again give status 2, and the unknown scene would go
    // untested.
    options.scriptPath.reset();
    options.scene = "NoSuchScene";
    DesktopApp app(options, Hidden());
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.Start(), 2);
    // Fetching the text ends the capture and gives stderr back; the wording is not checked here.
    testing::internal::GetCapturedStderr();
}

TEST_F(DesktopAppTest, AWindowThatCannotBeOpenedIsExitOneWithAMessage) {
    // SDL fails to start video with a driver name it does not know. That is status 1, while bad
    // input such as a script or scene gives 2.
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-video-driver");
    DesktopApp app(options, Hidden());
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.Start(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("pocket-duels: cannot open a window: ", 0), 0u) << said;
}

// The first frame does not wait for the devices to be looked for; they are, right after it.
TEST_F(DesktopAppTest, ControllersAreLookedForOnceTheFirstFrameIsShown) {
    DesktopApp app(options, Hidden());
    ASSERT_EQ(app.Start(), 0);
    // SDL's subsystems belong to the whole process, so this also relies on earlier apps having
    // shut theirs down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    app.Frame(0.02f);
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

TEST_F(DesktopAppTest, EscapeEndsTheRunAfterItsFrame) {
    options.scriptPath = WriteScript("0.1 key Escape down\n");
    DesktopApp app(options, Hidden());
    ASSERT_EQ(app.Start(), 0);
    // Counting starts at 1 because the frame that returns false does not reach the increment: two
    // frames return true, and the third, at 0.1 s, reads Escape. The limit of 100 stops the loop
    // if the key is never seen.
    int frames = 1;
    while (app.Frame(0.05f, false) && frames < 100) ++frames;
    EXPECT_EQ(frames, 3);  // frames at 0, 0.05 and 0.1 s
}

TEST_F(DesktopAppTest, WithoutADisplayItSaysSoAndRunsTheHeadlessDemo) {
    ScopedEnv display("DISPLAY", std::nullopt);
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    // Long enough for the one-second tick and counter expected below, and short enough for the
    // demo to end by itself.
    options.seconds = 1.5;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // The status is kept and checked only after both captures end, since a failure reported
    // earlier would be swallowed with the captured output.
    const int status = RunDesktop(options);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    // Searching backwards from position 0 can match only at the start, so nothing may be printed
    // to stderr before this message.
    EXPECT_EQ(said.rfind("pocket-duels: no display found; running the headless demo instead (--headless", 0),
              0u)
        << said;
    EXPECT_NE(said.find("--autoplay 7 --trace-ui"), std::string::npos) << said;  // it plays itself
    EXPECT_NE(printed.find("Demo tick 1"), std::string::npos) << printed;
    EXPECT_NE(printed.find("[ui] Counter: 1 s"), std::string::npos) << printed;
}
}  // namespace
