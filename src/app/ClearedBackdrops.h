#pragma once
// Pictures laid over a plain colour ahead of time. The first thing a camera draws after clearing
// its viewport (the hills far behind the range) lies over nothing but the clear colour, so the
// picture mixed with that colour once looks the same as mixing it every frame; drawn opaque, the
// software renderer stretches it without blending, several times faster. Versions not drawn for
// a while are freed.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

class ClearedBackdrops {
public:
    static constexpr long long kKeepFrames = 120;

    explicit ClearedBackdrops(SDL_Renderer* renderer);
    ~ClearedBackdrops();
    ClearedBackdrops(const ClearedBackdrops&) = delete;
    ClearedBackdrops& operator=(const ClearedBackdrops&) = delete;

    struct Laid {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;  // ARGB, read back once, for stretching on the processor
        long long serial = 0;               // tells this version from any made before or after
    };
    // `texture` tinted by `tint` over `background`, opaque, at the picture's own size; null if it
    // cannot be made.
    const Laid* Get(SDL_Texture* texture, SDL_Color background, SDL_Color tint);
    void EndFrame();
    long long released() const { return releaseCount; }

private:
    struct Version {
        Laid laid;
        long long lastUsed = 0;
    };
    Laid Make(SDL_Texture* texture, SDL_Color background, SDL_Color tint);

    SDL_Renderer* renderer;
    std::map<std::tuple<SDL_Texture*, std::uint32_t, std::uint32_t>, Version> versions;
    long long frame = 0;
    long long releaseCount = 0;
    long long made = 0;
};
