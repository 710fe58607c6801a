/*
 * Runs the game in an SDL window, or hands the run to the headless demo when the environment names
 * no display. Start builds the session, stepper, window, renderer and sound, and Run then repeats
 * Frame, which needs them all. In a frame, events and script touches become the scene's input, the
 * stepper moves the game on, and sound, screen saver and drawing follow the new state. The sum of
 * the frame times drives both the script and the --seconds limit.
 */
#include "app/DesktopApp.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/AdOverlay.h"
#include "app/AutoPlayer.h"
#include "app/FrameStepper.h"
#include "app/HeadlessGame.h"
#include "app/HeadlessRunner.h"
#include "app/SaveNotice.h"
#include "app/SceneVoices.h"
#include "app/Screenshot.h"
#include "app/ScriptPlayer.h"
#include "app/Startup.h"
#include "app/WorldRenderer.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/ui/UILabel.h"

namespace {
// A variable that is set but empty counts as not set.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL_VIDEODRIVER counts too, because it can name a driver that needs no display server, such as
// SDL's dummy driver.
bool HasDisplay() {
    return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY") ||
           EnvironmentSet("SDL_VIDEODRIVER");
}

int RunHeadlessInstead(const CommandLine& options) {
    CommandLine headless = options;
    headless.headless = true;
    // Nobody can press anything here: unless told otherwise, a simulated player plays one game
    // and the labels are traced, so that the demo shows the game going from menu to winner.
    const bool playerGiven = options.scriptPath || options.autoplayRate || options.twoPlayerRates;
    if (!playerGiven) {
        headless.autoplayRate = 7.0f;
        headless.traceUi = true;
    }
    // A given --seconds is kept; otherwise a run with its own player gets 10 seconds and the demo
    // 30.
    if (!headless.seconds) headless.seconds = playerGiven ? 10.0 : 30.0;
    // This text is for the message only; the run takes its settings from the copied options.
    std::string equivalent = fmt::format("--headless --seconds {}", *headless.seconds);
    if (!options.scene.empty()) equivalent += " --scene " + options.scene;
    if (!playerGiven) equivalent += " --autoplay 7 --trace-ui";
    if (options.screenshotPath) {
        // Running on would end with status 0 and no picture: a failure reported as success.
        std::fprintf(stderr, "pocket-duels: no display found; a screenshot needs a window\n");
        return 2;
    }
    std::fprintf(stderr, "pocket-duels: no display found; running the headless demo instead (%s)\n",
                 Debug::Printable(equivalent).c_str());
    return RunHeadlessGame(headless);
}
}  // namespace

int RunDesktop(const CommandLine& options) {
    if (!HasDisplay()) return RunHeadlessInstead(options);
    WindowOptions window;
    // With a fixed canvas the picture's size does not depend on the size of the window.
    window.fixedCanvasSize = options.screenshotPath.has_value();
    DesktopApp app(options, window);
    if (const int status = app.Start(); status != 0) return status;
    return app.Run();
}

// The console hooks are in place before Start, so messages from loading the script and the scene
// already go through them.
DesktopApp::DesktopApp(const CommandLine& commandLine, const WindowOptions& window)
    : options(commandLine), windowOptions(window), console(stderr, commandLine.traceUi) {}

// SDL goes last, after everything that holds its objects. This also serves a Start that stopped
// halfway: resetting an empty pointer does nothing, and sdlStarted guards the quits. The console
// is a member and outlives this body, so it still receives what is logged here.
DesktopApp::~DesktopApp() {
    sound.Close();
    stepper.reset();
    session.reset();
    worldRenderer.reset();  // its textures belong to the window's renderer
    gameWindow.reset();
    if (sdlStarted) {
        IMG_Quit();
        SDL_Quit();
    }
}

// Script and scene are checked before SDL starts, so a bad one returns 2 without a window
// appearing. After a nonzero result gameWindow may be null, and Frame and Run must not be called.
int DesktopApp::Start() {
    if (options.scriptPath) {
        script = ScriptPlayer::Load(*options.scriptPath);
        if (!script) return 2;
    }
    session = std::make_unique<GameSession>(options);
    if (!session->Ready()) return 2;
    stepper = std::make_unique<FrameStepper>(HouseAdsSdk::Shared(), options, true);
    // A finger is a finger and the mouse is the mouse: neither pretends to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pocket-duels: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    sdlStarted = true;
    // Controllers are optional: without them the keyboard and the screen still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "pocket-duels: game controllers unavailable: %s\n", SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    std::string error;
    gameWindow = GameWindow::Open(windowOptions, error);
    if (!gameWindow) {
        std::fprintf(stderr, "pocket-duels: %s\n", error.c_str());
        return 1;
    }
    worldRenderer = std::make_unique<WorldRenderer>(gameWindow->renderer());
    int w = 0, h = 0;
    gameWindow->WindowSize(w, h);
    // Later sizes reach the mapper through size events; the first one has to be given here.
    mapper.SetWindowSize(w, h);
    sound.Open();
    return 0;
}

World& DesktopApp::world() {
    return session->world();
}

// Input is set before the step, so a press counts in the frame it arrives in. The script sees the
// time before dt is added, so the first frame plays at 0. A frame in which the player quits is
// still stepped and, if asked, drawn before false is returned.
bool DesktopApp::Frame(float dt, bool draw) {
    PollEvents();
    World& scene = session->world();
    std::vector<Touch> touches = mapper.TakeTouches();
    if (script) {
        script->Advance(scene, elapsedSeconds);
        touches.insert(touches.end(), script->Touches().begin(), script->Touches().end());
    }
    scene.input.SetTouches(touches);
    // Keys from the keyboard and from a script alike.
    if (scene.input.KeyDown(KeyCode::Escape)) quitting = true;
    if (scene.input.KeyDown(KeyCode::F11)) gameWindow->ToggleFullscreen();
    // Voices are collected only when the world stepped; a frame that began under an ad submits
    // none.
    if (stepper->Frame(scene, dt)) sound.Submit(CollectVoices(scene));
    // Asked anew after the step, because the stepper's result only tells whether an ad covered the
    // game when the frame began. An ad opened during the step thus pauses the sound in this very
    // frame.
    sound.SetPaused(stepper->CoversGame());
    FollowScreenSaver();
    if (draw) Draw();
    elapsedSeconds += dt;
    return !quitting;
}

void DesktopApp::PollEvents() {
    InputState& input = session->world().input;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quitting = true;
        // The mapper gets the new size at once, so that events later in the same queue are mapped
        // with it.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            mapper.SetWindowSize(event.window.data1, event.window.data2);
            gameWindow->Resized();
        }
        sound.HandleEvent(event);
        mapper.Handle(event, input);
    }
}

// Order is depth: the ads cover the world, and the save notice covers both. All of it must lie
// between BeginFrame and Present.
void DesktopApp::Draw() {
    gameWindow->BeginFrame();
    // Set for every frame, since a resize can change the canvas scale.
    worldRenderer->SetPixelsPerUnit(gameWindow->canvasScale());
    worldRenderer->Draw(session->world());
    AdOverlay::Draw(gameWindow->renderer(), worldRenderer->pictures(), worldRenderer->texts(),
                    gameWindow->canvasScale(), HouseAdsSdk::Shared());
    if (!session->SavesProgress())
        SaveNotice::Draw(gameWindow->renderer(), worldRenderer->texts(), gameWindow->canvasScale());
    gameWindow->Present();
}

// The optional starts empty and equals neither value, so the first frame always tells SDL; after
// that only a change does.
void DesktopApp::FollowScreenSaver() {
    const bool block = Screen::neverSleep();
    if (screenSaverBlocked == block) return;
    screenSaverBlocked = block;
    if (block) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int DesktopApp::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double period = 1.0 / gameWindow->refreshRate();
    // No frame has been measured yet, so the first one is taken to last one refresh period.
    float dt = static_cast<float>(period);
    Uint64 last = SDL_GetPerformanceCounter();
    while (Frame(dt)) {
        // Checked after the frame, so even a limit of 0 runs one frame and a screenshot has
        // something to show.
        if (options.seconds && elapsedSeconds >= *options.seconds) break;
        // Vsync paces the loop where it works; this keeps a machine without it from spinning.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
        // The wait is cut to whole milliseconds: at 60 Hz a frame that took 4 ms leaves 12.67 ms
        // and sleeps for 12.
        if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall counts as a quarter of a second at most: after a two-second hang the next frame
        // gets 0.25, not 2.
        dt = static_cast<float>(std::min(static_cast<double>(now - last) / frequency, 0.25));
        last = now;
    }
    if (options.screenshotPath) {
        const std::string error = SaveScreenshot(*options.screenshotPath);
        if (!error.empty()) {
            std::fprintf(stderr, "pocket-duels: screenshot: %s\n", Debug::Printable(error).c_str());
            return 1;
        }
    }
    return 0;
}

// Reads the canvas rather than the window, so the bars around the picture are not in it. An empty
// result means success.
std::string DesktopApp::SaveScreenshot(const std::string& path) {
    SurfacePtr pixels = Screenshot::Capture(gameWindow->renderer(), gameWindow->canvas());
    return Screenshot::SavePng(pixels.get(), path);
}
