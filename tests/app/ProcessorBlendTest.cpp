// Mixing on the processor must give what SDL's own "blend" mode gives, tint and all, so that a
// picture looks the same whichever way it is drawn.
#include "app/ProcessorBlend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Surface(const std::vector<std::uint32_t>& pixels) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.size()), 1, 32, SDL_PIXELFORMAT_ARGB8888),
                 SDL_FreeSurface);
    std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(s->pixels));
    return s;
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

void ExpectClose(const std::vector<std::uint32_t>& mine, const SDL_Surface* sdl, const char* what) {
    const auto* theirs = static_cast<const std::uint32_t*>(sdl->pixels);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        for (int shift : {0, 8, 16, 24})
            ASSERT_NEAR(Channel(mine[i], shift), Channel(theirs[i], shift), 3)
                << what << " pixel " << i << std::hex << " " << mine[i] << " " << theirs[i];
    }
}

// Under and over pixels of every kind (see-through, half, opaque; the canvas opaque or not), more
// than one SSE step and a tail; tints white, faded, coloured.
TEST(ProcessorBlendTest, PicturesAndFillsMixAsSdlBlendsThem) {
    std::vector<std::uint32_t> under, over;
    for (int i = 0; i < 23; ++i) {
        under.push_back(((i % 3 == 0 ? 255u : 40u * i % 256) << 24) | ((0x123456u * (i + 1)) & 0xFFFFFF));
        over.push_back(((i * 37u % 256) << 24) | ((0x9A0808u + 0x0B0D07u * i) & 0xFFFFFF));
    }
    over[0] = 0x00FFFFFF;
    over[1] = 0xFF00FF00;
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 120}, {200, 100, 50, 255}, {10, 250, 128, 3}};
    for (const SDL_Color tint : tints) {
        std::vector<std::uint32_t> mine = under;
        ProcessorBlend::PictureRow(mine.data(), over.data(), static_cast<int>(mine.size()), tint);
        SurfacePtr dst = Surface(under), src = Surface(over);
        SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(src.get(), tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(src.get(), tint.a);
        ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, dst.get(), nullptr), 0);
        ExpectClose(mine, dst.get(), "picture");

        std::vector<std::uint32_t> filled = under;
        ProcessorBlend::FillRow(filled.data(), static_cast<int>(filled.size()), tint);
        const std::uint32_t colour = (std::uint32_t{tint.a} << 24) | (std::uint32_t{tint.r} << 16) |
                                     (std::uint32_t{tint.g} << 8) | tint.b;
        SurfacePtr plain = Surface(under), paint = Surface(std::vector<std::uint32_t>(under.size(), colour));
        SDL_SetSurfaceBlendMode(paint.get(), SDL_BLENDMODE_BLEND);
        ASSERT_EQ(SDL_BlitSurface(paint.get(), nullptr, plain.get(), nullptr), 0);
        ExpectClose(filled, plain.get(), "fill");
    }
}
}  // namespace
