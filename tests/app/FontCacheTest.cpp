// One font object per face serves every size and outline asked of it: what it draws after any
// sequence of requests is what a font opened afresh at that size and outline draws.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>

#include "app/FontCache.h"

namespace {
struct Request {
    bool bold;
    int pixelSize;
    int outline;
};

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    }
    return true;
}

TEST(FontCacheTest, ASharedFontDrawsAsOneOpenedAtThatSizeAndOutline) {
    FontCache fonts;
    // Sizes up and down, outlines on, wider and off again, both faces in turn.
    const Request requests[] = {{true, 22, 0}, {true, 13, 1}, {false, 40, 0}, {true, 22, 1}, {true, 56, 3},
                                {true, 13, 0}, {false, 18, 2}, {true, 56, 1}, {false, 40, 0}, {true, 22, 0}};
    for (const Request& r : requests) {
        SCOPED_TRACE(testing::Message() << (r.bold ? "bold " : "regular ") << r.pixelSize << " outline " << r.outline);
        TTF_Font* shared = fonts.Get(r.bold, r.pixelSize, r.outline);
        ASSERT_NE(shared, nullptr);
        TTF_Font* fresh = TTF_OpenFont(r.bold ? FontCache::kBoldPath : FontCache::kRegularPath, r.pixelSize);
        ASSERT_NE(fresh, nullptr) << TTF_GetError();
        TTF_SetFontHinting(fresh, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(fresh, r.outline);
        const SDL_Color gold{255, 200, 40, 255};
        SDL_Surface* expected = TTF_RenderUTF8_Blended_Wrapped(fresh, "Ag 10\nQUIT", gold, 0);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(shared, "Ag 10\nQUIT", gold, 0);
        EXPECT_TRUE(SamePixels(expected, drawn));
        SDL_FreeSurface(expected);
        SDL_FreeSurface(drawn);
        TTF_CloseFont(fresh);
    }
}
}  // namespace
