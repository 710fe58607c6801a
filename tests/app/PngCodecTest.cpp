// Pictures through libpng in the renderer's own 0xAARRGGBB order: what is written reads back
// exactly, and SDL_image (which wrote the game's art before) sees the same colours and alpha.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/PngCodec.h"

namespace {
// Opaque, see-through with colour left in, half see-through, and each channel alone.
const std::vector<std::uint32_t> kPixels{0xFF102030u, 0x00FFFFFFu, 0x80FF0000u,
                                         0xFF00FF00u, 0xFF0000FFu, 0x40123456u};
constexpr int kWidth = 3, kHeight = 2;

class PngCodecTest : public ::testing::Test {
protected:
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pd-png-codec-" + std::to_string(getpid()) + ".png");
    void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(PngCodecTest, WhatIsWrittenReadsBackTheSameHereAndInSdlImage) {
    std::string error;
    ASSERT_TRUE(PngCodec::Write(file.string(), kPixels.data(), kWidth, kHeight, kWidth * 4, error)) << error;
    PngPixels read;
    read.pixels.assign(100, 0xDEADBEEFu);  // memory kept from a larger picture
    ASSERT_TRUE(PngCodec::Read(file.string(), read, error)) << error;
    EXPECT_EQ(read.width, kWidth);
    EXPECT_EQ(read.height, kHeight);
    EXPECT_EQ(read.pixels, kPixels);

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < kWidth; ++x) EXPECT_EQ(row[x], kPixels[y * kWidth + x]) << x << "," << y;
    }
    SDL_FreeSurface(argb);
}

TEST_F(PngCodecTest, AFileThatIsNoPictureIsFalseWithAReason) {
    const std::pair<const char*, std::string> cases[] = {
        {"not a PNG", "just text"},
        {"cut short", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18)},
    };
    for (const auto& [what, bytes] : cases) {
        std::ofstream(file, std::ios::binary) << bytes;
        PngPixels read;
        std::string error;
        EXPECT_FALSE(PngCodec::Read(file.string(), read, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
    PngPixels read;
    std::string error;
    EXPECT_FALSE(PngCodec::Read((file.string() + ".absent"), read, error));
    EXPECT_FALSE(error.empty());
}
}  // namespace
