/*
 * Turns a canvas of premultiplied float pixels into an 8-bit RGBA PNG. SavePng fills one packed
 * buffer row by row through StorePixel, then hands it to libpng's simplified write call.
 */
#include "PngFile.h"

#include <png.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

void StorePixel(uint8_t* out, const Color& premultiplied) {
    const float a = premultiplied.a;
    // PNG stores straight alpha, so the colour is divided by alpha: red 0.25 at alpha 0.5 becomes
    // 0.5, stored as 128. Alpha 0 gives black instead of a division by zero.
    const float inv = a > 0.0f ? 1.0f / a : 0.0f;
    out[0] = ToByte(premultiplied.r * inv);
    out[1] = ToByte(premultiplied.g * inv);
    out[2] = ToByte(premultiplied.b * inv);
    out[3] = ToByte(a);
}
}  // namespace

void SavePng(const Canvas& canvas, const std::filesystem::path& path) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) StorePixel(row + x * 4, canvas.At(x, y));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // No row filters (and a quicker compression level): what the game's start-up pays for.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The row stride of 0 tells libpng that rows follow each other without gaps, as they do in
    // rgba.
    const bool written = png_image_write_to_file(&image, path.string().c_str(), 0, rgba.data(), 0, nullptr);
    const std::string reason = image.message;
    png_image_free(&image);
    if (!written) throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}
