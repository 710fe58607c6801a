#pragma once
// Scoped changes to SDL renderer state for drawing off to one side (into a scratch texture, a
// picture without its tint) in the middle of a frame, put back as they were on leaving: changing
// the target resets the clip rectangle, which a camera's viewport still needs afterwards.
#include <SDL.h>

namespace RenderState {

class Target {
public:
    Target(SDL_Renderer* renderer, SDL_Texture* target);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

private:
    SDL_Renderer* renderer;
    SDL_Texture* previous;
    SDL_Rect clip{0, 0, 0, 0};
    bool clipped;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
};

// The texture's own pixels: no colour or alpha modulation, no blending.
class Untinted {
public:
    explicit Untinted(SDL_Texture* texture);
    ~Untinted();
    Untinted(const Untinted&) = delete;
    Untinted& operator=(const Untinted&) = delete;

private:
    SDL_Texture* texture;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
};

}  // namespace RenderState
