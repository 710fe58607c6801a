/*
 * Looks pictures up by name and loads each at its first request, from those decoded ahead or else
 * from its PNG file, then uploads it as a static texture. Get stores whatever Load returns, the
 * placeholder included, so a picture that failed is not tried again. The cache owns its textures
 * and must be destroyed before the renderer they belong to.
 */
#include "app/TextureCache.h"

#include <filesystem>

#include "platform/Debug.h"
#include "platform/audio/Resources.h"

TextureCache::TextureCache(SDL_Renderer* target) : renderer(target) {}

TextureCache::~TextureCache() {
    for (auto& [name, picture] : pictures) {
        // Placeholder entries share the one checker texture, which is destroyed once below;
        // freeing it here would free it again for every such entry.
        if (!picture.placeholder && picture.texture) SDL_DestroyTexture(picture.texture);
    }
    if (checker) SDL_DestroyTexture(checker);
    if (white) SDL_DestroyTexture(white);
}

void TextureCache::Expect(std::unique_ptr<PicturePrefetch> decoding) {
    ahead = std::move(decoding);
}

const TextureCache::Picture& TextureCache::Get(const std::string& spriteName) {
    auto it = pictures.find(spriteName);
    if (it == pictures.end()) it = pictures.emplace(spriteName, Load(spriteName)).first;
    // Entries are not removed while the cache lives, and unordered_map leaves its elements in
    // place as it grows, so the reference stays valid through later loads.
    return it->second;
}

TextureCache::Picture TextureCache::Load(const std::string& spriteName) {
    const std::string path = (Resources::Root() / "Sprites" / (spriteName + ".png")).string();
    std::optional<PicturePrefetch::Decoded> early = ahead ? ahead->Take(spriteName) : std::nullopt;
    const PngPixels* pixels = nullptr;
    std::string error;
    bool opaque = false;
    if (early) {
        // A result decoded ahead is final: if it carries an error, pixels stays null and the file
        // is not read a second time.
        if (early->error.empty()) pixels = &early->pixels;
        error = early->error;
        opaque = early->opaque;
    } else if (PngCodec::Read(path, decoded, error)) {
        pixels = &decoded;
        opaque = PngCodec::Opaque(decoded);
    }
    Picture picture;
    // When the upload fails, error is replaced by SDL's message, which the log line below then
    // gives as the reason.
    if (pixels) picture = Upload(*pixels, opaque, error);
    if (picture.texture) return picture;
    std::error_code missing;
    // The overload with an error code does not throw; a check that itself fails counts as missing.
    if (!std::filesystem::exists(path, missing)) {
        Debug::LogError("picture: missing " + path + "; drawing a placeholder");
    } else {
        Debug::LogError("picture: cannot read " + path + " (" + error + "); drawing a placeholder");
    }
    // The checker's pixels all have full alpha, so the placeholder is marked opaque as well.
    picture = {Checker(), 8, 8, true, true};
    return picture;
}

// Decoded straight into the renderer's own pixel format: a picture is copied rather than
// converted at every draw, and its pixels are touched once on the way to the texture.
TextureCache::Picture TextureCache::Upload(const PngPixels& pixels, bool opaque, std::string& error) {
    Picture picture;
    picture.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        pixels.width, pixels.height);
    // A texture that could not be filled is destroyed at once, so Load needs to test only for
    // null. The row length is in bytes, 4 to a pixel.
    if (picture.texture &&
        SDL_UpdateTexture(picture.texture, nullptr, pixels.pixels.data(), pixels.width * 4) != 0) {
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
    }
    if (!picture.texture) {
        error = SDL_GetError();
        return picture;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    picture.width = pixels.width;
    picture.height = pixels.height;
    picture.opaque = opaque;
    return picture;
}

SDL_Texture* TextureCache::FromPixels(const Uint32* pixels, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, pixels, width * static_cast<int>(sizeof(Uint32)));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Nearest scaling keeps the checker's cells sharp when it is stretched, where loaded
        // pictures are smoothed.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

SDL_Texture* TextureCache::Checker() {
    // Made when first needed and then shared; if creation fails, the member stays null and the
    // next call tries again.
    if (checker) return checker;
    constexpr int size = 8;
    Uint32 pixels[size * size];
    for (int y = 0; y < size; ++y) {
        // Magenta and grey alternate along rows and columns: (0, 0) is magenta, (1, 0) grey, (1,
        // 1) magenta again.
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
