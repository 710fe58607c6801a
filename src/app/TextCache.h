#pragma once
// Rendered text, one texture per (text, pixel size, face, colours, alignment), kept while it is
// drawn. A label whose text does not change costs no font work after its first frame; textures
// not drawn for a while (an old timer value) are released.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/FontCache.h"

struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = true;
    std::uint32_t rgb = 0xFFFFFF;  // 0xRRGGBB
    std::uint32_t outline = 0;     // 0xRRGGBBAA; alpha 0 is no outline
    int alignment = 1;             // lines of several-line text: 0 left, 1 centre, 2 right
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

class TextCache {
public:
    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };
    static constexpr long long kKeepFrames = 90;

    TextCache(SDL_Renderer* renderer, FontCache& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null for empty text or when no font is available.
    const Image* Get(const TextKey& key);
    void EndFrame();
    long long renders() const { return renderCount; }
    long long released() const { return releaseCount; }

    static int OutlineWidth(int pixelSize);

private:
    SDL_Surface* Render(const TextKey& key);

    SDL_Renderer* renderer;
    FontCache& fonts;
    std::unordered_map<TextKey, Image, TextKeyHash> images;
    long long frame = 0;
    long long renderCount = 0;
    long long releaseCount = 0;
};
