/*
 * Reads and writes PNG files through libpng's simplified API, with 32-bit ARGB pixels on the
 * program's side. Reading goes in two steps, header first and pixels second, so the size can be
 * checked before memory is set aside for it.
 */
#include "app/PngCodec.h"

#include <png.h>

#include <bit>

namespace {
// 0xAARRGGBB in memory: B, G, R, A on a little-endian machine.
constexpr png_uint_32 kFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
// Larger than any picture of the game; a broken or hostile header asks for no more than this.
constexpr png_uint_32 kMaxSide = 16384;

// Ties libpng's state to a scope, so each early return frees it. The version must be set before
// libpng is called, and a copy would free the same state twice.
struct Image {
    png_image image{};
    Image() { image.version = PNG_IMAGE_VERSION; }
    ~Image() { png_image_free(&image); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
};
}  // namespace

bool PngCodec::Read(const std::string& path, PngPixels& out, std::string& error) {
    Image file;
    png_image& image = file.image;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        error = "a picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) + " pixels";
        return false;
    }
    // Set after the header is read, because that step fills in the file's own format; the second
    // step converts to this one.
    image.format = kFormat;
    out.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    // Reached only on success. After a failed decode the pixels may already be resized, so the
    // picture counts only when true is returned.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return true;
}

bool PngCodec::Opaque(const PngPixels& picture) {
    for (const std::uint32_t pixel : picture.pixels) {
        // One pixel with alpha 0xFE is enough to fail; a picture without pixels passes.
        if ((pixel >> 24) != 0xFF) return false;
    }
    return true;
}

bool PngCodec::Write(const std::string& path, const void* argb, int width, int height, int pitch,
                    std::string& error) {
    Image file;
    png_image& image = file.image;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = kFormat;
    // libpng counts the row stride in components, which are single bytes in this format, so the
    // byte pitch fits unchanged.
    if (!png_image_write_to_file(&image, path.c_str(), 0, argb, pitch, nullptr)) {
        error = image.message;
        return false;
    }
    return true;
}
