/*
 * Turns text into two coverage masks, fill and outline, and paints them on a canvas. Render uses
 * SDL_ttf when Open has found a font, and the built-in strokes otherwise or when the font gives no
 * result. Draw calls Render, shrinks text that is too wide, and paints shadow, outline and fill in
 * that order. Opened fonts are cached by size until Close. Open and Close do not take the lock, so
 * they must not overlap with rendering on other threads.
 */
#include "Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "StrokeFont.h"

namespace {
// The font library is not thread safe; every use goes through `lock`.
struct FontState {
    std::mutex lock;
    std::string path;
    bool available = false;
    std::map<int, TTF_Font*> bySize;
};

FontState& State() {
    static FontState state;
    return state;
}

TTF_Font* FontOfSize(int size) {
    auto& fonts = State().bySize;
    auto found = fonts.find(size);
    if (found != fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(State().path.c_str(), size);
    // A failed open is stored as null as well, so that size is not tried again. The map is shared,
    // which is why Render holds the lock before coming here.
    fonts[size] = font;
    return font;
}

// Alpha of the rendered glyphs, placed at `offset` inside a mask of the given size.
void CopyAlpha(SDL_Surface* rendered, Mask& mask, int offset) {
    // This format has the bytes in the order R, G, B, A on any platform, so the alpha is at offset
    // 3. If the conversion fails, the mask stays empty.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    const auto* base = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            const int mx = x + offset;
            const int my = y + offset;
            // Just the far edges are checked, so `offset` must not be negative.
            if (mx >= mask.width || my >= mask.height) continue;
            // Rows are stepped by `pitch`, which is in bytes and may be larger than four times the
            // width.
            mask.coverage[static_cast<size_t>(my) * mask.width + mx] =
                base[static_cast<size_t>(y) * rgba->pitch + x * 4 + 3] / 255.0f;
        }
    }
    SDL_FreeSurface(rgba);
}

Mask EmptyMask(int width, int height) {
    return {width, height, std::vector<float>(static_cast<size_t>(width) * height, 0.0f)};
}

SDL_Surface* RenderGlyphs(TTF_Font* font, const std::string& text, int outline) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The outline width is a setting of the cached font, so it is reset for whoever uses that font
    // next.
    TTF_SetFontOutline(font, 0);
    return surface;
}

TextMasks RenderWithFont(const std::string& text, int size, int outline) {
    TTF_Font* font = FontOfSize(size);
    // An empty result has width 0, which Render takes as the sign to use strokes instead.
    if (!font) return {};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> outer(RenderGlyphs(font, text, outline),
                                                                   SDL_FreeSurface);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> inner(RenderGlyphs(font, text, 0),
                                                                   SDL_FreeSurface);
    if (!outer || !inner) return {};
    TextMasks masks{EmptyMask(outer->w, outer->h), EmptyMask(outer->w, outer->h)};
    CopyAlpha(outer.get(), masks.outline, 0);
    // The outlined image is larger by `outline` on each side, so the fill is moved in by that much
    // to sit centred within it.
    CopyAlpha(inner.get(), masks.fill, outline);
    return masks;
}

TextMasks RenderWithStrokes(const std::string& text, float size, float outline) {
    const float thickness = size * 0.2f;
    // Twice the outline is added to the thickness because a stroke widens evenly on both sides.
    Mask outer = StrokeText(text, size, thickness + outline * 2.0f);
    Mask inner = StrokeText(text, size, thickness);
    // StrokeText pads by the thickness, so the masks differ in margin. At size 50 and outline 3
    // the thicknesses are 16 and 10, the offset is 6, and the letters start at x = 16 in both.
    const int offset = (outer.width - inner.width) / 2;
    // Braced values are evaluated from left to right, so the sizes are read before `outer` is
    // moved away.
    TextMasks masks{EmptyMask(outer.width, outer.height), std::move(outer)};
    for (int y = 0; y < inner.height; ++y)
        for (int x = 0; x < inner.width; ++x)
            masks.fill.coverage[static_cast<size_t>(y + offset) * masks.fill.width + x + offset] =
                inner.coverage[static_cast<size_t>(y) * inner.width + x];
    return masks;
}

// The box excludes x1 and y1 and must lie inside the mask, as nothing is clipped here.
Mask CropMask(const Mask& mask, int x0, int y0, int x1, int y1) {
    Mask out = EmptyMask(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            out.coverage[static_cast<size_t>(y - y0) * out.width + (x - x0)] =
                mask.coverage[static_cast<size_t>(y) * mask.width + x];
    return out;
}

// Trims empty rows and columns, judged on the outline which is the larger of the two.
TextMasks Trimmed(const TextMasks& masks) {
    const Mask& m = masks.outline;
    // The box starts inside out, so the first covered pixel sets all four sides. If nothing is
    // covered it stays that way, and the masks are returned untrimmed.
    int x0 = m.width, y0 = m.height, x1 = 0, y1 = 0;
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
            if (m.coverage[static_cast<size_t>(y) * m.width + x] <= 0.0f) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    }
    if (x1 <= x0) return masks;
    // Both masks are cut to the same box, which keeps fill and outline aligned.
    return {CropMask(masks.fill, x0, y0, x1, y1), CropMask(masks.outline, x0, y0, x1, y1)};
}

Paint TextPaint(const TextStyle& style, Vec2 at, const Mask& mask) {
    return VerticalGradient(at.y, at.y + mask.height, style.top, style.bottom);
}
}  // namespace

bool Text::Open(const std::string& fontPath) {
    State().path = fontPath;
    // Opening one size tests the path, and that font stays in the cache. It is skipped if the
    // library fails to start.
    State().available = TTF_Init() == 0 && FontOfSize(48) != nullptr;
    if (!State().available)
        std::fprintf(stderr, "pd-assetgen: warning: font %s not found; drawing text as plain strokes\n",
                     fontPath.c_str());
    return State().available;
}

void Text::Close() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, font] : State().bySize)
        if (font) TTF_CloseFont(font);
    State().bySize.clear();
    if (TTF_WasInit()) TTF_Quit();
}

bool Text::HasFont() {
    return State().available;
}

TextMasks Text::Render(const std::string& text, float size, float outlineWidth) {
    TextMasks masks;
    if (HasFont()) {
        std::lock_guard<std::mutex> guard(State().lock);
        masks = RenderWithFont(text, static_cast<int>(std::lround(size)),
                               static_cast<int>(std::lround(outlineWidth)));
    }
    // Covers both a missing font and a failed rendering. StrokeText takes the height of the
    // capitals, so a size of 100 gives letters 72 pixels tall.
    if (masks.outline.width == 0) masks = RenderWithStrokes(text, size * 0.72f, outlineWidth);
    return Trimmed(masks);
}

void Text::Draw(Canvas& canvas, const std::string& text, Vec2 centre, float size, float maxWidth,
                const TextStyle& style) {
    TextMasks masks = Render(text, size, style.outlineWidth);
    // Renders again at a smaller size instead of scaling the mask, which keeps the edges crisp.
    // Text 400 wide with a limit of 300 goes from size 40 to 30, and its outline shrinks by the
    // same 0.75.
    if (masks.outline.width > maxWidth) {
        const float shrink = maxWidth / masks.outline.width;
        masks = Render(text, size * shrink, style.outlineWidth * shrink);
    }
    // The masks are trimmed, so this centres the visible letters with their outline; the shadow is
    // not counted.
    const Vec2 at{centre.x - masks.outline.width * 0.5f, centre.y - masks.outline.height * 0.5f};
    if (style.shadow.a > 0.0f) canvas.FillMask(masks.outline, at + style.shadowOffset, Solid(style.shadow));
    if (style.outlineWidth > 0.0f) canvas.FillMask(masks.outline, at, Solid(style.outline));
    canvas.FillMask(masks.fill, at, TextPaint(style, at, masks.fill));
}
