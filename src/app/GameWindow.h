#pragma once
// The window and its renderer. Every frame is drawn into a canvas texture of the portrait shape,
// as large as the canvas appears in the window (in drawable pixels, so sharp on dense screens),
// which is then copied into the window with black bars around it. For screenshots the canvas
// texture keeps the game's own 720x1280, whatever the window's size, and is what is read back.
// Where the canvas fills the window exactly and the renderer draws on the processor (whose window
// pixels stay as drawn from one frame to the next), frames are drawn straight into the window:
// no canvas to clear, no copy of it each frame.
#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

#include "app/FrameDamage.h"
#include "app/Letterbox.h"

struct WindowOptions {
    int width = 0;  // window points; 0: as large as fits the screen comfortably, up to 450x800
    int height = 0;
    bool fixedCanvasSize = false;  // keep the canvas at 720x1280 (screenshots, tests)
    bool hidden = false;
};

class GameWindow {
public:
    // Null and a message in `error` when no window can be opened.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Renderer* renderer() const { return sdlRenderer; }
    SDL_Window* window() const { return sdlWindow; }
    // What frames are drawn into: the canvas texture, or null for the window itself.
    SDL_Texture* canvas() const { return direct ? nullptr : canvasTexture; }
    bool drawsStraightIntoWindow() const { return direct; }
    // The target's pixels, origin at its top left.
    SDL_Rect drawArea() const { return {0, 0, canvasWidth, canvasHeight}; }
    float canvasScale() const { return scale; }  // canvas texture pixels per canvas pixel
    int refreshRate() const { return refresh; }
    void WindowSize(int& width, int& height) const;

    // Draw the frame between these two.
    void BeginFrame();
    void Present();
    // What the target shows against the next frame, begun over its area; forgotten whenever its
    // pixels may have been lost (a new size, the window uncovered).
    FrameDamage& StartNoting();
    // Only `area` of the frame is drawn: clipped to it, and cleared there.
    void BeginFrame(const SDL_Rect& area);
    // Follows a new window size: the canvas texture is made anew at the size now shown.
    void Resized();
    void ToggleFullscreen();

private:
    GameWindow() = default;
    bool CreateRenderer(std::string& error);
    bool EnsureCanvas(std::string& error);
    void UseSize(int width, int height);
    static int SDLCALL Watch(void* self, SDL_Event* event);

    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    SDL_Texture* canvasTexture = nullptr;
    int canvasWidth = 0, canvasHeight = 0;
    float scale = 1.0f;
    bool fixedCanvas = false;
    bool software = false;
    bool direct = false;
    int refresh = 60;
    FrameDamage damage;
    std::atomic<bool> shownLost{true};
    bool watching = false;
};
