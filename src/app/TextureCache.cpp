/*
 * Loads pictures on first request and keeps them until the cache is destroyed. Get calls Load once
 * per name and stores whatever comes back, a placeholder included, so a bad file is neither read
 * nor reported again. The checker and the white pixel are made on first use and shared. The cache
 * owns all these textures, so the renderer must outlive it.
 */
#include "app/TextureCache.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/Debug.h"
#include "platform/audio/Resources.h"

TextureCache::TextureCache(SDL_Renderer* target) : renderer(target) {}

TextureCache::~TextureCache() {
    for (auto& [name, picture] : pictures) {
        // Placeholders all point to the one checker texture, which is destroyed once below.
        if (!picture.placeholder && picture.texture) SDL_DestroyTexture(picture.texture);
    }
    if (checker) SDL_DestroyTexture(checker);
    if (white) SDL_DestroyTexture(white);
}

const TextureCache::Picture& TextureCache::Get(const std::string& spriteName) {
    auto it = pictures.find(spriteName);
    // Elements of an unordered_map stay put when it grows, so references handed out earlier remain
    // valid.
    if (it == pictures.end()) it = pictures.emplace(spriteName, Load(spriteName)).first;
    return it->second;
}

namespace {
// Expects 32-bit pixels with alpha in the top byte, as Load's conversion gives. The pitch counts
// bytes and may exceed the width, so rows are found by byte offset before the cast.
bool Opaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}
}  // namespace

TextureCache::Picture TextureCache::Load(const std::string& spriteName) {
    const std::string path = (Resources::Root() / "Sprites" / (spriteName + ".png")).string();
    Picture picture;
    // In the renderer's own pixel format, a picture is copied rather than converted at every draw.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (converted) {
        picture.texture = SDL_CreateTextureFromSurface(renderer, converted);
        picture.width = converted->w;
        picture.height = converted->h;
        picture.opaque = Opaque(converted);
        SDL_FreeSurface(converted);
    }
    // A failure to read, convert or upload leaves the texture null and falls through to the
    // placeholder.
    if (picture.texture) {
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
        return picture;
    }
    std::error_code error;
    // The error_code overload does not throw; if the check itself fails, the file is reported as
    // missing.
    if (!std::filesystem::exists(path, error)) {
        Debug::LogError("picture: missing " + path + "; drawing a placeholder");
    } else {
        Debug::LogError("picture: cannot read " + path + " (" + IMG_GetError() + "); drawing a placeholder");
    }
    picture = {Checker(), 8, 8, true, true};
    return picture;
}

SDL_Texture* TextureCache::FromPixels(const Uint32* pixels, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        // SDL wants the row length in bytes, four per pixel here.
        SDL_UpdateTexture(texture, nullptr, pixels, width * static_cast<int>(sizeof(Uint32)));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Nearest keeps the checker's squares sharp when its 8 by 8 pixels are stretched over a
        // large widget.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

SDL_Texture* TextureCache::Checker() {
    // If creation failed earlier, checker is still null and the next call tries again.
    if (checker) return checker;
    constexpr int size = 8;
    Uint32 pixels[size * size];
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) pixels[y * size + x] = ((x + y) % 2 == 0) ? 0xFFFF00FFu : 0xFF808080u;
    }
    checker = FromPixels(pixels, size, size);
    return checker;
}

SDL_Texture* TextureCache::White() {
    if (!white) {
        const Uint32 pixel = 0xFFFFFFFFu;
        white = FromPixels(&pixel, 1, 1);
    }
    return white;
}
