/*
 * Copies a texture's pixels into a surface the caller owns, which can then be saved or inspected
 * pixel by pixel.
 */
#include "app/Screenshot.h"

#include <SDL_image.h>

SurfacePtr Screenshot::Capture(SDL_Renderer* renderer, SDL_Texture* target) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(target, nullptr, nullptr, &w, &h) != 0) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    // SDL reads from the current target, so the texture takes that place for the read; the earlier
    // target is back before the status is checked, on failure too.
    SDL_SetRenderTarget(renderer, target);
    const int status =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer, previous);
    if (status != 0) return nullptr;
    return surface;
}

std::string Screenshot::SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return std::string("nothing to save: ") + SDL_GetError();
    if (IMG_SavePNG(surface, path.c_str()) != 0) return "cannot write " + path + ": " + IMG_GetError();
    return {};
}

Uint32 Screenshot::PixelAt(const SDL_Surface* surface, int x, int y) {
    // Rows are pitch bytes apart, which may exceed the width times 4. The caller keeps x and y
    // inside the surface.
    const auto* row =
        static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}
