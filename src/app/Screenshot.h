#pragma once
// Reads a render target back into memory and writes it as PNG. Reading must happen before the
// window's frame is presented; the canvas texture (and the window of the software renderer) keeps
// its pixels after that, so reading it at any time between frames gives the last frame drawn.
#include <SDL.h>

#include <memory>
#include <string>

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Screenshot {
public:
    // ARGB8888 pixels of the texture (a render target), or of the window's own pixels when `target`
    // is null; null on failure, with SDL's error set.
    static SurfacePtr Capture(SDL_Renderer* renderer, SDL_Texture* target);
    // Empty on success, else what went wrong.
    static std::string SavePng(SDL_Surface* surface, const std::string& path);
    static Uint32 PixelAt(const SDL_Surface* surface, int x, int y);  // 0xAARRGGBB
};
