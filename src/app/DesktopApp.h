#pragma once
// The game in a real window: SDL2 drawing, sound, mouse, touch and keyboard.
#include <memory>
#include <optional>
#include <string>

#include "app/AudioOutput.h"
#include "app/ConsoleOutput.h"
#include "app/CommandLine.h"
#include "app/GameWindow.h"
#include "app/InputMapper.h"
#include "app/Startup.h"
#include "platform/Debug.h"
#include "platform/ui/UILabel.h"

class FrameStepper;
class ScriptPlayer;
class World;
class WorldRenderer;

// Returns the exit status; 1 when no window can be opened, 2 for a bad script or scene. Without
// a display it says so and runs the headless demo instead. `session`: the game already set up
// for these options (while the window's code was being loaded), or null to set it up here.
int RunDesktop(const CommandLine& options, std::unique_ptr<GameSession> session = nullptr);

class DesktopApp {
public:
    // `session`: as for RunDesktop.
    DesktopApp(const CommandLine& options, const WindowOptions& window,
               std::unique_ptr<GameSession> session = nullptr);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Loads the script and the first scene, opens the window and the sound. 0 when all is ready,
    // else the exit status (the reason already reported).
    int Start();
    // One frame of `dt` seconds of real time: events, input, the scene's step (held while an ad
    // covers the game, as is the sound), the ad SDK, sound, drawing
    // (tests and benchmarks may skip the drawing of frames they do not look at). False once the
    // player has asked to leave.
    bool Frame(float dt, bool draw = true);
    // Frames at the display's pace until the player leaves or --seconds are over, then the
    // screenshot if one is asked for.
    int Run();
#ifdef __EMSCRIPTEN__
    // Hands the frames to the browser and returns at once; the app deletes itself after the
    // last one and ends the program with Run's status.
    void HandToBrowser();
#endif
    // The process ends once this app is gone: the sound device is let go instead of closed, and
    // SDL's sound is not shut down, so leaving takes no time (see AudioOutput::LetGo).
    void EndsWithProcess() { endsWithProcess = true; }
    std::string SaveScreenshot(const std::string& path);

    World& world();
    GameWindow& window() { return *gameWindow; }
    WorldRenderer& renderer() { return *worldRenderer; }
    AudioOutput& audio() { return sound; }
    double elapsed() const { return elapsedSeconds; }

private:
    void PollEvents();
    void Draw();
    void FollowScreenSaver();
    void AfterFirstFrame();
    // After the last frame: the screenshot if one is asked for; the exit status.
    int Finish();
#ifdef __EMSCRIPTEN__
    static void BrowserFrame(void* self);
    bool StepInBrowser();
    Uint64 lastFrameCounter = 0;
#endif

    CommandLine options;
    WindowOptions windowOptions;
    ConsoleOutput console;
    std::unique_ptr<ScriptPlayer> script;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<FrameStepper> stepper;
    bool sdlStarted = false;
    bool firstFrameShown = false;
    std::unique_ptr<GameWindow> gameWindow;
    std::unique_ptr<WorldRenderer> worldRenderer;
    AudioOutput sound;
    InputMapper mapper;
    bool quitting = false;
    bool endsWithProcess = false;
    double elapsedSeconds = 0.0;
    std::optional<bool> screenSaverBlocked;
};
