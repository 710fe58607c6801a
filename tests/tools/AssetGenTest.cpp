// Checks the art and sound that pd-assetgen writes into the build's resources folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {
// The build passes this path in as a macro. Pictures are looked up in its Sprites folder and
// sounds in its Sounds folder.
const std::filesystem::path Resources{PD_RESOURCES_DIR};

struct ExpectedSprite {
    std::string name;
    int width;
    int height;
};

// Most names are made from a pattern and an index, so a new location, portrait or colour means
// changing a loop here. The list comes to 109 pictures: 6 for locations, 84 for twelve characters,
// 4 countdown, 4 buttons and 11 singles.
std::vector<ExpectedSprite> ExpectedSprites() {
    std::vector<ExpectedSprite> list;
    for (int i = 0; i < 3; ++i) {
        list.push_back({"location_" + std::to_string(i), 720, 1280});
        list.push_back({"location_thumb_" + std::to_string(i), 400, 260});
    }
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i);
        list.push_back({"portrait_" + n, 300, 300});
        for (const char* side : {"fp_", "sp_"}) {
            list.push_back({std::string("head_") + side + n, 200, 200});
            list.push_back({std::string("shoulder_") + side + n, 420, 200});
            list.push_back({std::string("arm_") + side + n, 120, 420});
        }
    }
    for (int i = 0; i < 4; ++i) list.push_back({"countdown_" + std::to_string(i), 400, 400});
    for (const char* color : {"green", "blue", "orange", "red"})
        list.push_back({std::string("button_") + color, 400, 120});
    const std::vector<ExpectedSprite> singles = {
        {"arrow_left", 120, 120}, {"arrow_right", 120, 120}, {"push_fp", 300, 300}, {"push_sp", 300, 300},
        {"panel", 640, 900},      {"table", 720, 260},       {"lock", 96, 96},      {"coin", 64, 64},
        {"white", 16, 16},        {"logo", 600, 220},        {"trophy", 240, 240}};
    list.insert(list.end(), singles.begin(), singles.end());
    return list;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns an empty pointer if the file cannot be loaded, and the caller asserts on it. The
// conversion gives every picture the same four-byte layout whatever the PNG stored, which PixelAt
// relies on; the surface first loaded is freed on return.
SurfacePtr LoadRgba(const std::string& name) {
    const std::string path = (Resources / "Sprites" / (name + ".png")).string();
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// The pitch is a row's length in bytes and may include padding, so rows are found with pitch / 4
// rather than the width. The surface must have four bytes per pixel and contain x and y.
uint32_t PixelAt(const SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

// WAV numbers are little-endian, so the loop starts at the highest byte: 44 AC 00 00 in hex reads
// as 0xAC44, which is 44100. Without the cast to uint8_t a byte such as AC could be sign-extended
// and spoil the bits above it.
uint32_t ReadU32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

uint16_t ReadU16(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}
}  // namespace

TEST(AssetGen, EverySpriteExistsWithItsSize) {
    for (const auto& sprite : ExpectedSprites()) {
        SurfacePtr s = LoadRgba(sprite.name);
        // A missing picture ends the test, since its size could not be read; a wrong size is noted
        // and the loop goes on.
        ASSERT_TRUE(s) << sprite.name << ": " << IMG_GetError();
        EXPECT_EQ(s->w, sprite.width) << sprite.name;
        EXPECT_EQ(s->h, sprite.height) << sprite.name;
    }
}

TEST(AssetGen, FarSideArmIsTheNearSideUpsideDown) {
    SurfacePtr nearArm = LoadRgba("arm_fp_0");
    SurfacePtr farArm = LoadRgba("arm_sp_0");
    ASSERT_TRUE(nearArm && farArm);
    // Samples every seventh row and fifth column, 60 x 24 points of a 120 x 420 arm. Row 0 is
    // compared with row 419 of the other picture, while the column stays the same: a vertical
    // flip, not a half turn.
    for (int y = 0; y < nearArm->h; y += 7)
        for (int x = 0; x < nearArm->w; x += 5)
            ASSERT_EQ(PixelAt(nearArm.get(), x, y), PixelAt(farArm.get(), x, farArm->h - 1 - y))
                << x << "," << y;
}

TEST(AssetGen, WhiteIsOpaqueWhite) {
    SurfacePtr s = LoadRgba("white");
    ASSERT_TRUE(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            uint8_t r, g, b, a;
            SDL_GetRGBA(PixelAt(s.get(), x, y), s->format, &r, &g, &b, &a);
            // The AND of the four channels is 255 only if each of them is 255, because one cleared
            // bit in a channel clears it in the result.
            EXPECT_EQ(r & g & b & a, 255);
        }
}

TEST(AssetGen, SoundsAreMonoPcm16WithTheirLengths) {
    const std::vector<std::pair<std::string, double>> sounds = {{"countdown_tick", 0.15},
                                                                {"countdown_start", 0.6},
                                                                {"push", 0.12},
                                                                {"push_enemy", 0.12},
                                                                {"win", 1.6},
                                                                {"lose", 1.2},
                                                                {"click", 0.06},
                                                                {"coin", 0.35},
                                                                {"music_loop", 4.0}};
    for (const auto& [name, seconds] : sounds) {
        // Binary mode keeps the bytes as stored, with no newline translation to shift the offsets
        // read below.
        std::ifstream file(Resources / "Sounds" / (name + ".wav"), std::ios::binary);
        ASSERT_TRUE(file) << name;
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The reads below use fixed offsets up to byte 43, so a shorter file has to stop the test
        // here.
        ASSERT_GE(bytes.size(), 44u) << name;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << name;
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << name;
        // Format 1 is plain PCM; then come one channel, the sample rate and the bits per sample.
        EXPECT_EQ(ReadU16(bytes, 20), 1) << name;
        EXPECT_EQ(ReadU16(bytes, 22), 1) << name;
        EXPECT_EQ(ReadU32(bytes, 24), 44100u) << name;
        EXPECT_EQ(ReadU16(bytes, 34), 16) << name;
        // The data size must account for everything after the 44-byte header, so no further chunk
        // may follow the samples.
        EXPECT_EQ(ReadU32(bytes, 40), bytes.size() - 44) << name;
        // Two bytes per sample at 44100 samples a second: 0.15 s is 6615 samples or 13230 bytes.
        // The tolerance of 1 ms is about 44 samples.
        EXPECT_NEAR((bytes.size() - 44) / 2.0 / 44100.0, seconds, 0.001) << name;
    }
}
