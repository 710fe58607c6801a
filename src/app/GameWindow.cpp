/*
 * Opens the window, picks a renderer, and keeps a drawing target in step with the window's size.
 * Opening settles the renderer first, because both the target's size and the choice between a
 * canvas texture and the window itself depend on it. A frame then runs from BeginFrame, whole or
 * for one rectangle, to Present, which copies the canvas between the bars unless drawing went
 * straight into the window. Window events and canvas checks raise a shared flag, and StartNoting
 * takes it to decide whether the pixels of the last frame can still be built upon.
 */
#include "app/GameWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/SceneManager.h"

namespace {
// Both BeginFrame versions paint with this colour; if they differed, a partly redrawn frame would
// show patches.
constexpr SDL_Color kBackground{24, 28, 40, 255};

// True for an OpenGL renderer whose "graphics card" is a rasteriser running on the processor
// (virtual machines, X servers without a GPU).
bool DrawsOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Six characters are compared, so the OpenGL ES drivers, whose names also begin with "opengl",
    // are examined too.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    const std::string device(name);
    for (const char* emulated : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
        if (device.find(emulated) != std::string::npos) return true;
    }
    return false;
}

// Takes at most nine tenths of the usable height, between 320 and 800, and derives the width from
// the canvas shape. With 700 usable points the height is 630 and the width 630 * 720 / 1280 = 354.
void DefaultWindowSize(int& width, int& height) {
    height = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        height = std::min(height, static_cast<int>(usable.h * 0.9));
    }
    height = std::max(height, 320);
    width = height * Screen::width / Screen::height;
}
}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->fixedCanvas = options.fixedCanvasSize;
    int width = options.width, height = options.height;
    // One missing dimension replaces both, so a width given alone is not kept.
    if (width <= 0 || height <= 0) DefaultWindowSize(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->sdlWindow = SDL_CreateWindow("Pocket Duels", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         width, height, flags);
    if (!window->sdlWindow) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->sdlWindow, Screen::width / 8, Screen::height / 8);
    SDL_DisplayMode mode;
    // A rate of 0 means the display does not tell; the default of 60 then stays.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        window->refresh = mode.refresh_rate;
    // An early return destroys the half-built window, so the destructor has to cope with members
    // still null.
    if (!window->CreateRenderer(error) || !window->EnsureCanvas(error)) return nullptr;
    // The watch holds a bare pointer: handing on the unique_ptr leaves the object where it is, and
    // the destructor removes the watch.
    SDL_AddEventWatch(&GameWindow::Watch, window.get());
    window->watching = true;
    return window;
}

// Events are watched as they are queued, ahead of the game's own polling: whatever may have spoilt
// the window's pixels makes the next frame whole.
int SDLCALL GameWindow::Watch(void* self, SDL_Event* event) {
    // SDL may call this on whichever thread queues the event, so it touches no drawing state and
    // only sets the atomic flag.
    auto* window = static_cast<GameWindow*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(window->sdlWindow)) return 1;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            window->shownLost = true;
            break;
        default:
            break;
    }
    return 1;
}

GameWindow::~GameWindow() {
    // The watch goes first, since it reads sdlWindow; then the texture before its renderer, and
    // the renderer before its window.
    if (watching) SDL_DelEventWatch(&GameWindow::Watch, this);
    if (canvasTexture) SDL_DestroyTexture(canvasTexture);
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
}

bool GameWindow::CreateRenderer(std::string& error) {
    // Accelerated with vsync where there is one; otherwise whatever works, down to software.
    const Uint32 attempts[] = {
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
        SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE};
    for (Uint32 flags : attempts) {
        sdlRenderer = SDL_CreateRenderer(sdlWindow, -1, flags);
        if (sdlRenderer) break;
    }
    if (!sdlRenderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    // A driver named in the environment is kept, even when it turns out to be emulated.
    if (!std::getenv("SDL_RENDER_DRIVER") && DrawsOnProcessor(sdlRenderer)) {
        // OpenGL emulated on the processor costs ten times what SDL's own software renderer does.
        // Its window surface must not go through OpenGL either.
        SDL_DestroyRenderer(sdlRenderer);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdlRenderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!sdlRenderer) {
            error = std::string("cannot draw into the window: ") + SDL_GetError();
            return false;
        }
    }
    SDL_RendererInfo info;
    // Asked of the renderer actually obtained, since either path above may have ended in software.
    software = SDL_GetRendererInfo(sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return true;
}

// Settles on one target: the window itself (direct, no texture) or a canvas texture. A software
// renderer with a 450x800 output is filled exactly by the canvas and draws direct; at 1000x800 the
// canvas is still 450x800, so it needs the texture and bars.
bool GameWindow::EnsureCanvas(std::string& error) {
    int w = Screen::width, h = Screen::height;
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &outputWidth, &outputHeight);
    if (!fixedCanvas) {
        // Drawn at the size it is shown at: sharp text, and no pixel drawn that is not seen.
        const SDL_Rect shown = Letterbox(outputWidth, outputHeight).pixelDestination();
        w = std::max(shown.w, Screen::width / 8);
        h = std::max(shown.h, Screen::height / 8);
    }
    // Raised even if the canvas keeps its size, so the next noted frame is drawn whole.
    shownLost = true;
    if (software && !fixedCanvas && w == outputWidth && h == outputHeight) {
        if (canvasTexture) SDL_DestroyTexture(canvasTexture);
        canvasTexture = nullptr;
        direct = true;
        UseSize(w, h);
        return true;
    }
    if (canvasTexture) {
        int currentWidth = 0, currentHeight = 0;
        SDL_QueryTexture(canvasTexture, nullptr, nullptr, &currentWidth, &currentHeight);
        // A texture exists only while direct is false, so that flag needs no change here.
        if (currentWidth == w && currentHeight == h) {
            UseSize(w, h);
            return true;
        }
    }
    // The new texture is made before the old one is destroyed, so a failure leaves the old canvas
    // usable.
    SDL_Texture* texture =
        SDL_CreateTexture(sdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture) {
        error = std::string("cannot make the canvas texture: ") + SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (canvasTexture) SDL_DestroyTexture(canvasTexture);
    canvasTexture = texture;
    direct = false;
    UseSize(w, h);
    return true;
}

void GameWindow::UseSize(int width, int height) {
    canvasWidth = width;
    canvasHeight = height;
    // Height alone sets the scale: 800 / 1280 = 0.625.
    scale = static_cast<float>(height) / static_cast<float>(Screen::height);
}

void GameWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(sdlWindow, &width, &height);
}

void GameWindow::BeginFrame() {
    SDL_SetRenderTarget(sdlRenderer, canvas());
    SDL_SetRenderDrawColor(sdlRenderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(sdlRenderer);
}

FrameDamage& GameWindow::StartNoting() {
    // Reading and lowering the flag is one step; an event arriving just after it raises the flag
    // again for the next frame, where a separate read and write could lose it.
    if (shownLost.exchange(false)) damage.Forget();
    damage.Begin(drawArea());
    return damage;
}

// A clear ignores the clip; a fill keeps to it.
void GameWindow::BeginFrame(const SDL_Rect& area) {
    SDL_SetRenderTarget(sdlRenderer, canvas());
    // The clip stays set after this call, so the drawing that follows is held to the area as well.
    SDL_RenderSetClipRect(sdlRenderer, &area);
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdlRenderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderFillRect(sdlRenderer, &area);
}

void GameWindow::Present() {
    if (direct) {
        // Here the render target never changes, so the clip of the last rectangle would otherwise
        // carry over into later drawing.
        SDL_RenderSetClipRect(sdlRenderer, nullptr);
        SDL_RenderPresent(sdlRenderer);
        return;
    }
    SDL_SetRenderTarget(sdlRenderer, nullptr);
    SDL_SetRenderDrawColor(sdlRenderer, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    const SDL_Rect dest = Letterbox(w, h).pixelDestination();
    SDL_RenderCopy(sdlRenderer, canvasTexture, nullptr, &dest);
    SDL_RenderPresent(sdlRenderer);
}

void GameWindow::Resized() {
    std::string error;
    EnsureCanvas(error);  // on failure the old canvas stays, merely scaled
}

void GameWindow::ToggleFullscreen() {
    // The desktop fullscreen flag includes this bit, so the test recognises either kind of
    // fullscreen.
    const bool full = (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(sdlWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Resized();
}
