/*
 * Two guards that save SDL state when constructed and restore it when destroyed, one for the
 * renderer's target, clip and draw settings, the other for a texture's modulation and blend mode.
 */
#include "app/RenderState.h"

namespace RenderState {

Target::Target(SDL_Renderer* target, SDL_Texture* into)
    : renderer(target), previous(SDL_GetRenderTarget(target)), clipped(SDL_RenderIsClipEnabled(target)) {
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_SetRenderTarget(renderer, into);
}

Target::~Target() {
    // The target goes back before the clip, so that the clip is set on the target it was read
    // from. A null rectangle turns clipping off again.
    SDL_SetRenderTarget(renderer, previous);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
}

Untinted::Untinted(SDL_Texture* picture) : texture(picture) {
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

Untinted::~Untinted() {
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
}

}  // namespace RenderState
