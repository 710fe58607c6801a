/*
 * Mixes a picture with a plain background once, in a texture of its own, and hands that texture
 * out for later frames. Get looks a version up by source texture, background and tint, and has
 * Make render it on a miss. Each Get stamps the version with the current frame number, which
 * EndFrame advances and passes on when dropping unused entries.
 */
#include "app/ClearedBackdrops.h"
#include "app/UnusedEntries.h"

#include "app/RenderState.h"

namespace {
std::uint32_t Pack(SDL_Color c) {
    // Red lands in the top byte: {255, 128, 0, 255} packs to 0xFF8000FF.
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}
}  // namespace

ClearedBackdrops::ClearedBackdrops(SDL_Renderer* target) : renderer(target) {}

// Must run while the renderer still exists, since destroying a renderer frees its textures too.
ClearedBackdrops::~ClearedBackdrops() {
    for (auto& [key, version] : versions) {
        if (version.laid.texture) SDL_DestroyTexture(version.laid.texture);
    }
}

const ClearedBackdrops::Laid* ClearedBackdrops::Get(SDL_Texture* texture, SDL_Color background, SDL_Color tint) {
    // Backgrounds differing only in alpha share one version.
    background.a = 255;
    const auto key = std::make_tuple(texture, Pack(background), Pack(tint));
    auto it = versions.find(key);
    // A failed Make is stored too, with a null texture, so it is not retried while the entry
    // stays.
    if (it == versions.end()) it = versions.emplace(key, Version{Make(texture, background, tint), frame}).first;
    it->second.lastUsed = frame;
    return it->second.laid.texture ? &it->second.laid : nullptr;
}

ClearedBackdrops::Laid ClearedBackdrops::Make(SDL_Texture* texture, SDL_Color background, SDL_Color tint) {
    Laid laid;
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return laid;
    SDL_Texture* version = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!version) return laid;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    bool read = false;
    {
        const RenderState::Target into(renderer, version);
        const RenderState::Untinted plain(texture);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Reads the current render target, so it has to happen before this scope ends.
        read = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    }
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &scaling);
    SDL_SetTextureBlendMode(version, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(version, scaling);
    laid.texture = version;
    laid.serial = ++made;
    laid.width = w;
    laid.height = h;
    // After a failed copy or read, pixels stays empty though the texture is still returned.
    if (read) laid.pixels = std::move(pixels);
    return laid;
}

void ClearedBackdrops::EndFrame() {
    ++frame;
    unused_entries::Drop(versions, frame, 60, kKeepFrames, [this](auto& version) {
        if (!version.laid.texture) return;
        SDL_DestroyTexture(version.laid.texture);
        ++releaseCount;
    });
}
