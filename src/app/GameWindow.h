#pragma once
// The window and its renderer. Every frame is drawn into a canvas texture of the portrait shape,
// as large as the canvas appears in the window (in drawable pixels, so sharp on dense screens),
// which is then copied into the window with black bars around it. For screenshots the canvas
// texture keeps the game's own 720x1280, whatever the window's size, and is what is read back.
#include <SDL.h>

#include <memory>
#include <string>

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
    SDL_Texture* canvas() const { return canvasTexture; }
    float canvasScale() const { return scale; }  // canvas texture pixels per canvas pixel
    int refreshRate() const { return refresh; }
    void WindowSize(int& width, int& height) const;

    // Draw the frame between these two.
    void BeginFrame();
    void Present();
    // Follows a new window size: the canvas texture is made anew at the size now shown.
    void Resized();
    void ToggleFullscreen();

private:
    GameWindow() = default;
    bool CreateRenderer(std::string& error);
    bool EnsureCanvas(std::string& error);

    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    SDL_Texture* canvasTexture = nullptr;
    float scale = 1.0f;
    bool fixedCanvas = false;
    int refresh = 60;
};
