#include "app/DesktopApp.h"

#include <algorithm>
#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/AdOverlay.h"
#include "app/AutoPlayer.h"
#include "app/FrameStepper.h"
#include "app/HeadlessGame.h"
#include "app/PicturePrefetch.h"
#include "app/SaveNotice.h"
#include "app/SceneVoices.h"
#include "app/Screenshot.h"
#include "app/ScriptPlayer.h"
#include "app/ShownPictures.h"
#include "app/Startup.h"
#include "app/WindowFrame.h"
#include "app/WorldRenderer.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/audio/Resources.h"
#include "platform/ui/UILabel.h"

int RunDesktop(const CommandLine& options, std::unique_ptr<GameSession> session) {
    if (!HasDisplay()) return RunHeadlessDemo(options);
    WindowOptions window;
    window.fixedCanvasSize = options.screenshotPath.has_value();
#ifdef __EMSCRIPTEN__
    // The browser calls the frames, after this returns: the app lives until its last one.
    auto* app = new DesktopApp(options, window, std::move(session));
    app->EndsWithProcess();
    if (const int status = app->Start(); status != 0) {
        delete app;
        return status;
    }
    app->HandToBrowser();
    return 0;
#else
    DesktopApp app(options, window, std::move(session));
    app.EndsWithProcess();
    if (const int status = app.Start(); status != 0) return status;
    return app.Run();
#endif
}

DesktopApp::DesktopApp(const CommandLine& commandLine, const WindowOptions& window,
                       std::unique_ptr<GameSession> prepared)
    : options(commandLine), windowOptions(window), console(stderr, commandLine.traceUi),
      session(std::move(prepared)) {}

DesktopApp::~DesktopApp() {
    if (endsWithProcess) {
        sound.LetGo();
    } else {
        sound.Close();
    }
    stepper.reset();
    session.reset();
    worldRenderer.reset();  // its textures belong to the window's renderer
    gameWindow.reset();
    if (!sdlStarted) return;
    if (endsWithProcess) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    } else {
        SDL_Quit();
    }
}

int DesktopApp::Start() {
    if (options.scriptPath) {
        script = ScriptPlayer::Load(*options.scriptPath);
        if (!script) return 2;
    }
    if (!session) session = std::make_unique<GameSession>(options);
    if (!session->Ready()) return 2;
    // Decoded and opened while SDL and the window start: the first frame only hands them over.
    auto pictures = std::make_unique<PicturePrefetch>(ShownPictures(session->world()), Resources::Root() / "Sprites");
    FontCache::OpenAhead();
    stepper = std::make_unique<FrameStepper>(HouseAdsSdk::Shared(), options, true);
    // A finger is a finger and the mouse is the mouse: neither pretends to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pocket-duels: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    sdlStarted = true;
    std::string error;
    gameWindow = GameWindow::Open(windowOptions, error);
    if (!gameWindow) {
        std::fprintf(stderr, "pocket-duels: %s\n", error.c_str());
        return 1;
    }
    worldRenderer = std::make_unique<WorldRenderer>(gameWindow->renderer());
    worldRenderer->pictures().Expect(std::move(pictures));
    int w = 0, h = 0;
    gameWindow->WindowSize(w, h);
    mapper.SetWindowSize(w, h);
    sound.Open();
    return 0;
}

World& DesktopApp::world() {
    return session->world();
}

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
    if (stepper->Frame(scene, dt)) sound.Submit(CollectVoices(scene));
    sound.SetPaused(stepper->CoversGame());
    FollowScreenSaver();
    if (draw) Draw();
    if (!firstFrameShown) AfterFirstFrame();
    elapsedSeconds += dt;
    return !quitting;
}

// The first frame does not wait for the devices to be looked for: SDL announces the controllers
// already plugged in as if they had just arrived, and the next frame opens them.
void DesktopApp::AfterFirstFrame() {
    firstFrameShown = true;
    worldRenderer->pictures().StopExpecting();
    // Controllers are optional: without them the keyboard and the screen still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "pocket-duels: game controllers unavailable: %s\n", SDL_GetError());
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

void DesktopApp::Draw() {
    // Only where the frame changed; a frame that shows what the last one did is not presented.
    const bool drawn = window_frame::Draw(*gameWindow, *worldRenderer, session->world(), HouseAdsSdk::Shared(),
                                          session->SavesProgress());
    if (drawn) gameWindow->Present();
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
    float dt = static_cast<float>(period);
    Uint64 last = SDL_GetPerformanceCounter();
    while (Frame(dt)) {
        if (options.seconds && elapsedSeconds >= *options.seconds) break;
        // Vsync paces the loop where it works; this keeps a machine without it from spinning.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
        if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
        const Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(std::min(static_cast<double>(now - last) / frequency, 0.25));
        last = now;
    }
    return Finish();
}

int DesktopApp::Finish() {
    if (options.screenshotPath) {
        const std::string error = SaveScreenshot(*options.screenshotPath);
        if (!error.empty()) {
            std::fprintf(stderr, "pocket-duels: screenshot: %s\n", Debug::Printable(error).c_str());
            return 1;
        }
    }
    return 0;
}

std::string DesktopApp::SaveScreenshot(const std::string& path) {
    SurfacePtr pixels = Screenshot::Capture(gameWindow->renderer(), gameWindow->canvas());
    return Screenshot::SavePng(pixels.get(), path);
}

#ifdef __EMSCRIPTEN__
// A page must not block: the browser calls one frame per display refresh (and none while the
// page is hidden, so the first frame after it comes back is clamped like any long one).
void DesktopApp::HandToBrowser() {
    lastFrameCounter = SDL_GetPerformanceCounter();
    emscripten_set_main_loop_arg(&DesktopApp::BrowserFrame, this, 0, false);
}

void DesktopApp::BrowserFrame(void* self) {
    auto* app = static_cast<DesktopApp*>(self);
    if (app->StepInBrowser()) return;
    emscripten_cancel_main_loop();
    const int status = app->Finish();
    delete app;
    emscripten_force_exit(status);
}

bool DesktopApp::StepInBrowser() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double since = static_cast<double>(now - lastFrameCounter) / frequency;
    lastFrameCounter = now;
    const float dt = static_cast<float>(std::min(since > 0.0 ? since : 1.0 / 60.0, 0.25));
    if (!Frame(dt)) return false;
    return !(options.seconds && elapsedSeconds >= *options.seconds);
}
#endif
