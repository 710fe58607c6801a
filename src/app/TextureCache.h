#pragma once
// Pictures by sprite name, loaded once from <resources>/Sprites/<name>.png. A picture that is
// missing or broken is reported once, by file, and stands in as a checker so the scene still
// shows where it should be.
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "app/PngCodec.h"

class TextureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool placeholder = false;
        bool opaque = false;  // no see-through pixel: drawn without blending when fully visible
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Picture& Get(const std::string& spriteName);
    // One white pixel, for rectangles of plain colour that are turned.
    SDL_Texture* White();

private:
    Picture Load(const std::string& spriteName);
    SDL_Texture* FromPixels(const Uint32* pixels, int width, int height);
    SDL_Texture* Checker();

    SDL_Renderer* renderer;
    SDL_Texture* checker = nullptr;
    SDL_Texture* white = nullptr;
    std::unordered_map<std::string, Picture> pictures;
    PngPixels decoded;  // one buffer for every picture: its memory is fresh only once
};
