/*
 * Converts a canvas to 8-bit RGBA in a temporary SDL surface and writes that as a PNG. Failure to
 * create the surface or to write the file throws, and the surface is freed on either path.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// Divides the alpha back out because PNG stores straight colour: red 0.25 at alpha 0.5 becomes
// 0.5, stored as 128. Zero alpha gives transparent black instead of a division by zero.
void StorePixel(uint8_t* out, const Color& premultiplied) {
    const float a = premultiplied.a;
    const float inv = a > 0.0f ? 1.0f / a : 0.0f;
    out[0] = ToByte(premultiplied.r * inv);
    out[1] = ToByte(premultiplied.g * inv);
    out[2] = ToByte(premultiplied.b * inv);
    out[3] = ToByte(a);
}
}  // namespace

void SavePng(const Canvas& canvas, const std::filesystem::path& path) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error("cannot create a surface for " + path.string() + ": " + SDL_GetError());
    auto* base = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows advance by pitch, which is in bytes and may include padding beyond width * 4.
        uint8_t* row = base + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < canvas.Width(); ++x) StorePixel(row + x * 4, canvas.At(x, y));
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}
