#pragma once
// The pixels of the pictures drawn on the processor, read back once per texture from a scratch
// target (the picture cache keeps only textures), and where each has any ink: the smallest
// rectangle holding every pixel that is not wholly see-through. A turned picture is drawn from
// that part only: SDL's software renderer turns a picture through temporaries as large as its
// whole rectangle, and a needle on a square picture is mostly air. Only textures that last as
// long as the renderer (the picture cache's) may be asked for: entries are never freed.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class PicturePixels {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;  // rows `width` apart; empty if it could not be read
        SDL_Rect ink{0, 0, 0, 0};         // the whole picture when unread; empty with no ink at all
    };

    explicit PicturePixels(SDL_Renderer* renderer);

    const Pixels& Of(SDL_Texture* texture);

private:
    Pixels Read(SDL_Texture* texture);

    SDL_Renderer* renderer;
    std::unordered_map<SDL_Texture*, Pixels> known;
};
