#pragma once
// Pictures by sprite name, loaded once from <resources>/Sprites/<name>.png. A picture that is
// missing or broken is reported once, by file, and stands in as a checker so the scene still
// shows where it should be. Pictures decoded ahead (see PicturePrefetch) are taken from there.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "app/PicturePrefetch.h"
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

    // Pictures already being decoded: each is taken from there when it is first drawn (waiting
    // for it if need be), every other picture is read then.
    void Expect(std::unique_ptr<PicturePrefetch> decoding);
    // Pictures decoded ahead and still not drawn are let go: the first frame has drawn what it shows.
    void StopExpecting() { ahead.reset(); }
    const Picture& Get(const std::string& spriteName);
    // One white pixel, for rectangles of plain colour that are turned.
    SDL_Texture* White();

private:
    Picture Load(const std::string& spriteName);
    Picture Upload(const PngPixels& pixels, bool opaque, std::string& error);
    SDL_Texture* FromPixels(const Uint32* pixels, int width, int height);
    SDL_Texture* Checker();

    SDL_Renderer* renderer;
    SDL_Texture* checker = nullptr;
    SDL_Texture* white = nullptr;
    std::unordered_map<std::string, Picture> pictures;
    PngPixels decoded;  // one buffer for every picture read here: its memory is fresh only once
    std::unique_ptr<PicturePrefetch> ahead;
};
