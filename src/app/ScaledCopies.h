#pragma once
// Pictures kept ready at the size they are drawn at, for renderers that scale on the processor
// (the software renderer): copying a picture pixel for pixel costs a fraction of filtering it
// down every frame. A copy is made once a size has been drawn a few frames in a row, so that a
// picture in the middle of a scale animation makes none; copies not drawn for a while are freed.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

class ScaledCopies {
public:
    static constexpr int kFramesBeforeCopy = 3;
    static constexpr long long kKeepFrames = 120;

    explicit ScaledCopies(SDL_Renderer* renderer);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The copy of the whole `texture` at width x height, or null while there is none (yet).
    SDL_Texture* Get(SDL_Texture* texture, int width, int height);
    // The pixels of that copy (ARGB, rows `width` apart), read back once for blending on the
    // processor; null while there is no copy.
    const std::vector<std::uint32_t>* Pixels(SDL_Texture* texture, int width, int height);
    void EndFrame();
    long long released() const { return releaseCount; }

private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        long long lastUsed = -1;
        int framesInARow = 0;
        std::vector<std::uint32_t> pixels;
    };
    SDL_Texture* Make(SDL_Texture* texture, int width, int height);

    SDL_Renderer* renderer;
    std::map<std::tuple<SDL_Texture*, int, int>, Copy> copies;
    long long frame = 0;
    long long releaseCount = 0;
};
