/*
 * Keeps one texture for each distinct TextKey. Get returns the stored one stamped with the current
 * frame, or has Render draw the text with SDL_ttf and uploads the result. EndFrame moves the frame
 * counter on and drops entries left unused, so a pointer from Get should not be kept across it.
 */
#include "app/TextCache.h"
#include "app/UnusedEntries.h"

#include <algorithm>
#include <functional>

namespace {
SDL_Color Unpack(std::uint32_t rgb, Uint8 alpha) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), alpha};
}

int WrappedAlign(int alignment) {
    if (alignment == 0) return TTF_WRAPPED_ALIGN_LEFT;
    return alignment == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

std::size_t TextKeyHash::operator()(const TextKey& key) const {
    std::size_t h = std::hash<std::string>()(key.text);
    for (std::size_t part : {static_cast<std::size_t>(key.pixelSize), static_cast<std::size_t>(key.bold),
                             static_cast<std::size_t>(key.rgb), static_cast<std::size_t>(key.outline),
                             static_cast<std::size_t>(key.alignment)}) {
        // The running hash is shifted into each step, so the order of the fields counts as well as
        // their values.
        h ^= part + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

TextCache::TextCache(SDL_Renderer* target, FontCache& faces) : renderer(target), fonts(faces) {}

TextCache::~TextCache() {
    for (auto& [key, image] : images) SDL_DestroyTexture(image.texture);
}

// One pixel for every 16 of text size, rounded to the nearest and at least 1: size 20 gives 28 /
// 16 = 1, size 40 gives 48 / 16 = 3.
int TextCache::OutlineWidth(int pixelSize) {
    return std::max(1, (pixelSize + 8) / 16);
}

const TextCache::Image* TextCache::Get(const TextKey& key) {
    if (key.text.empty() || key.pixelSize <= 0) return nullptr;
    if (auto it = images.find(key); it != images.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    SDL_Surface* surface = Render(key);
    if (!surface) return nullptr;
    Image image;
    image.texture = SDL_CreateTextureFromSurface(renderer, surface);
    image.width = surface->w;
    image.height = surface->h;
    image.lastUsed = frame;
    SDL_FreeSurface(surface);
    // Failures are not stored, so the next Get with this key tries again.
    if (!image.texture) return nullptr;
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    ++renderCount;
    return &images.emplace(key, image).first->second;
}

// The caller frees the surface returned. When the outline cannot be made, the plain text is
// returned instead.
SDL_Surface* TextCache::Render(const TextKey& key) {
    TTF_Font* font = fonts.Get(key.bold, key.pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, WrappedAlign(key.alignment));
    // Wrap length 0: lines break at newlines only.
    SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), Unpack(key.rgb, 255), 0);
    const Uint8 outlineAlpha = static_cast<Uint8>(key.outline & 0xFF);
    if (!text || outlineAlpha == 0) return text;
    const int width = OutlineWidth(key.pixelSize);
    TTF_Font* outlined = fonts.Get(key.bold, key.pixelSize, width);
    if (!outlined) return text;
    TTF_SetFontWrappedAlign(outlined, WrappedAlign(key.alignment));
    // The colour sits above the alpha byte: 0x112233FF gives colour 0x112233 and alpha 255.
    SDL_Surface* ring =
        TTF_RenderUTF8_Blended_Wrapped(outlined, key.text.c_str(), Unpack(key.outline >> 8, outlineAlpha), 0);
    if (!ring) return text;
    // The outline reaches width pixels beyond the letters on each side, so the fill is moved in by
    // that much to sit in the middle of it.
    SDL_Rect at{width, width, text->w, text->h};
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text, nullptr, ring, &at);
    SDL_FreeSurface(text);
    return ring;
}

void TextCache::EndFrame() {
    ++frame;
    // Image does not free its texture itself, so the callback has to do it for an entry being
    // dropped.
    unused_entries::Drop(images, frame, 30, kKeepFrames, [this](Image& image) {
        SDL_DestroyTexture(image.texture);
        ++releaseCount;
    });
}
