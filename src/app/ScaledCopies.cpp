/*
 * Counts per texture and size how many frames in a row Get was asked for it, and renders a scaled
 * copy when the count is reached. The frame counter moves only in EndFrame, which has to run once
 * per frame for the counting and the freeing to work.
 */
#include "app/ScaledCopies.h"

ScaledCopies::ScaledCopies(SDL_Renderer* target) : renderer(target) {}

// Destroying an SDL renderer frees its textures too, so this object must go first.
ScaledCopies::~ScaledCopies() {
    for (auto& [key, copy] : copies) {
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    }
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* texture, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    Copy& copy = copies[{texture, width, height}];
    // Several requests within one frame count once; a skipped frame restarts the count at 1.
    if (copy.lastUsed != frame) {
        copy.framesInARow = copy.lastUsed == frame - 1 ? copy.framesInARow + 1 : 1;
        copy.lastUsed = frame;
    }
    if (!copy.texture && copy.framesInARow >= kFramesBeforeCopy) copy.texture = Make(texture, width, height);
    return copy.texture;
}

SDL_Texture* ScaledCopies::Make(SDL_Texture* texture, int width, int height) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    // The texture's tint and alpha are set aside so that they are not baked into the copy, then
    // put back.
    Uint8 r, g, b, a;
    SDL_BlendMode blend;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // the copy takes the picture's own alpha
    SDL_SetRenderTarget(renderer, copy);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, previousTarget);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

void ScaledCopies::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
    for (auto it = copies.begin(); it != copies.end();) {
        // Last used at frame 10, a copy survives the sweep at 120 and goes at 180.
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = copies.erase(it);
        } else {
            ++it;
        }
    }
}
