/*
 * Copies a renderer's pixels into a 32-bit ARGB surface, writes such a surface out through
 * PngCodec and looks up single pixels in one. The surface from Capture owns its memory, so it
 * stays as it was when the renderer draws on.
 */
#include "app/Screenshot.h"

#include "app/PngCodec.h"

SurfacePtr Screenshot::Capture(SDL_Renderer* renderer, SDL_Texture* target) {
    int w = 0, h = 0;
    if (target ? SDL_QueryTexture(target, nullptr, nullptr, &w, &h) != 0
               : SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
        return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    // SDL reads from the current target, so the wanted one is bound for the read, and the caller's
    // is put back before the status is tested, on failure too.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    const int status =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer, previous);
    if (status != 0) return nullptr;
    return surface;
}

std::string Screenshot::SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return std::string("nothing to save: ") + SDL_GetError();
    // Keeps the converted copy alive until the return, because surface then points at it.
    SurfacePtr converted;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return std::string("cannot convert the picture: ") + SDL_GetError();
        surface = converted.get();
    }
    std::string error;
    if (!PngCodec::Write(path, surface->pixels, surface->w, surface->h, surface->pitch, error))
        return "cannot write " + path + ": " + error;
    return {};
}

// Rows are pitch bytes apart, so y steps in bytes and x in pixels. The point must lie inside a
// surface with 32-bit pixels.
Uint32 Screenshot::PixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* row =
        static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}
