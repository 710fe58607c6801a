#pragma once
// PNG files straight to and from ARGB8888 pixels (0xAARRGGBB, the renderer's own format), with
// libpng: a picture is decoded once, into memory that is then only copied into its texture.
#include <cstdint>
#include <string>
#include <vector>

struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // rows top down, no padding
};

namespace PngCodec {
// False and what went wrong in `error` for a file that cannot be read as a PNG. `out` keeps its
// memory from picture to picture.
bool Read(const std::string& path, PngPixels& out, std::string& error);
// No pixel of the picture is see-through at all.
bool Opaque(const PngPixels& picture);
// `pitch`: bytes from one row to the next. False and what went wrong in `error`.
bool Write(const std::string& path, const void* argb, int width, int height, int pitch, std::string& error);
}  // namespace PngCodec
