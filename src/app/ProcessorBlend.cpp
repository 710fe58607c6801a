/*
 * Blends flat colours and ARGB pictures into part of an SDL render target with integer arithmetic
 * in memory, then copies the result back. Open clips the wanted rectangle, locks that part of a
 * streaming texture as large as the target and reads the target's pixels into it on request; the
 * Into methods draw, and Close unlocks and copies. Fill and Picture first ask Reuse whether the
 * held area will do. That one texture serves one area at a time, so Open, Stretch and Hold release
 * a held area first. StretchInto prepares the column table and row buffers its two filters work
 * on.
 */
#include "app/ProcessorBlend.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// x / 255 rounded, for x up to 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The four channels of an ARGB pixel spread into 16-bit lanes, so that one multiplication scales
// them all: a lane of src * a + dst * (1 - a) holds at most 255 * 255.
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;

// Blue lands in the lowest lane, then green, red and alpha, each with eight free bits above it to
// take the product of a multiplication.
inline std::uint64_t Spread(std::uint32_t argb) {
    const std::uint64_t p = argb;
    return (p & 0xFF) | ((p & 0xFF00) << 8) | ((p & 0xFF0000) << 16) | ((p & 0xFF000000) << 24);
}

// The inverse of Spread; each lane must already be back within 0 to 255, as the masks drop
// whatever lies above.
inline std::uint32_t Gather(std::uint64_t lanes) {
    return static_cast<std::uint32_t>((lanes & 0xFF) | ((lanes >> 8) & 0xFF00) | ((lanes >> 16) & 0xFF0000) |
                                      ((lanes >> 24) & 0xFF000000));
}

// Each lane divided by 255, rounded; lanes hold at most 255 * 255.
inline std::uint64_t Div255Lanes(std::uint64_t x) {
    // Nothing carries into the next lane: 65025 + 128 = 65153, and adding its own high byte, 254,
    // gives 65407, still below 65536.
    x += 0x0080008000800080ull;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// `source` (its alpha lane already 255, so that the alpha comes out as a + dst * (1 - a)) times a,
// over dst times (1 - a).
inline std::uint32_t Mix(std::uint32_t dst, std::uint64_t source, std::uint32_t a) {
    // The two weights add up to 255, so the sum stays within what Div255Lanes takes. With a = 128,
    // a source channel of 200 over 100 gives 200 * 128 + 100 * 127 = 38300, which comes out as
    // 150.
    return Gather(Div255Lanes(source * a + Spread(dst) * (255 - a)));
}

// An alpha of 255 in the top lane, with the colour lanes left clear to be filled in.
constexpr std::uint64_t kAlphaLane = 0x00FF000000000000ull;

#if defined(__SSE2__)
// Two pixels in eight 16-bit lanes at a time, four pixels a step.
inline __m128i Div255(__m128i x) {
    // Sums above 32767 look negative as signed lanes, but the additions only deal in bits and the
    // logical shift brings in zeros, so the lanes behave as unsigned.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Lanes B G R A of two pixels: the tinted colour with its alpha lane set to 255, and the tinted
// alpha in all four lanes.
inline void Tinted(__m128i pixels, __m128i tint, __m128i& colour, __m128i& alpha) {
    // The low half of each product is the whole product here, since 255 * 255 fits in 16 bits.
    const __m128i tinted = Div255(_mm_mullo_epi16(pixels, tint));
    // 0xFF picks lane 3, the alpha, for all four places of a pixel; the low and high shuffles each
    // handle one of the two pixels.
    alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xFF), 0xFF);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    // The alpha lane is cleared before 255 is put in. MixLanes multiplies it by the alpha again,
    // so leaving the tinted alpha there would square it.
    colour = _mm_or_si128(_mm_andnot_si128(_mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0), tinted), alphaLanes);
}

inline __m128i MixLanes(__m128i dst, __m128i colour, __m128i alpha) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return Div255(_mm_add_epi16(_mm_mullo_epi16(colour, alpha), _mm_mullo_epi16(dst, keep)));
}
#endif
}  // namespace

// The renderer is borrowed, and the destructor may still draw through it, so it must outlive this
// object.
ProcessorBlend::ProcessorBlend(SDL_Renderer* target) : renderer(target) {}

// A held area goes back first, because Close needs the texture that is destroyed next.
ProcessorBlend::~ProcessorBlend() {
    Release();
    if (scratch) SDL_DestroyTexture(scratch);
}

// The colour's share is the same for the whole row, so it is multiplied by alpha once and each
// pixel costs one multiplication. Alpha 0 leaves pixels exactly as they were, as d * 255 divides
// back to d; alpha 255 replaces them with the opaque colour.
void ProcessorBlend::FillRow(std::uint32_t* row, int count, SDL_Color color) {
    const std::uint32_t a = color.a, keep = 255 - a;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i premultiplied = _mm_mullo_epi16(
        _mm_set_epi16(255, color.r, color.g, color.b, 255, color.r, color.g, color.b), _mm_set1_epi16(a));
    const __m128i keepLanes = _mm_set1_epi16(static_cast<short>(keep));
    // Whole groups of four only, so no load or store passes the end of the row; the plain loop
    // below takes the last zero to three pixels with the same rounding.
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i low = Div255(_mm_add_epi16(premultiplied, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keepLanes)));
        const __m128i high = Div255(_mm_add_epi16(premultiplied, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keepLanes)));
        // Every lane is at most 255 by now, so the saturating pack only narrows. The unaligned
        // load and store let a row start at any pixel.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(low, high));
    }
#endif
    const std::uint64_t source =
        (kAlphaLane | (std::uint64_t{color.r} << 32) | (std::uint64_t{color.g} << 16) | color.b) * a;
    for (; i < count; ++i) row[i] = Gather(Div255Lanes(source + Spread(row[i]) * keep));
}

// Each pixel's alpha is the picture's times the tint's, and that product weighs the tinted colour
// against the row. The vector and plain loops round alike, so a pixel's result does not depend on
// which of them reaches it.
void ProcessorBlend::PictureRow(std::uint32_t* row, const std::uint32_t* picture, int count, SDL_Color tint) {
    // A white tint leaves colours unchanged, as c * 255 divides back to c, so the plain loop can
    // skip three multiplications. The tint's alpha still applies.
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tintLanes = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + i));
        // Four clear pixels leave the row as it is (a vignette is mostly clear): not read, not written.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, alphaBytes), zero)) == 0xFFFF) continue;
        // A group with at least one pixel that is not clear is written whole; its clear pixels get
        // alpha 0 and come out with the row's old value.
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i colour, alpha;
        Tinted(_mm_unpacklo_epi8(p, zero), tintLanes, colour, alpha);
        const __m128i low = MixLanes(_mm_unpacklo_epi8(d, zero), colour, alpha);
        Tinted(_mm_unpackhi_epi8(p, zero), tintLanes, colour, alpha);
        const __m128i high = MixLanes(_mm_unpackhi_epi8(d, zero), colour, alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        const std::uint32_t p = picture[i];
        const std::uint32_t a = Div255((p >> 24) * tint.a);
        if (a == 0) continue;
        // The picture's own alpha is already in `a`, so the alpha lane is forced to 255 as Mix
        // expects.
        std::uint64_t source = Spread(p | 0xFF000000u);
        if (!white) {
            source = kAlphaLane | (std::uint64_t{Div255(((p >> 16) & 0xFF) * tint.r)} << 32) |
                     (std::uint64_t{Div255(((p >> 8) & 0xFF) * tint.g)} << 16) | Div255((p & 0xFF) * tint.b);
        }
        row[i] = Mix(row[i], source, a);
    }
}

namespace {
// Whole target pixels whose centres lie at or past `edge`.
int FirstCentre(float edge) { return static_cast<int>(std::ceil(std::clamp(edge, -1e7f, 1e7f) - 0.5f)); }
}  // namespace

// Both edges go through the same rounding, so rectangles sharing an edge value neither overlap nor
// leave a gap. For x = 10.6 and w = 2 the edges 10.6 and 12.6 become 11 and 13: pixels 11 and 12,
// with centres at 11.5 and 12.5. The clamp in FirstCentre keeps huge coordinates within the range
// of int.
SDL_Rect ProcessorBlend::Covered(const SDL_FRect& dst) {
    const int left = FirstCentre(dst.x), top = FirstCentre(dst.y);
    return {left, top, FirstCentre(dst.x + dst.w) - left, FirstCentre(dst.y + dst.h) - top};
}

// Takes target coordinates; a rectangle wholly outside the clip draws nothing.
void ProcessorBlend::FillInto(const Area& area, const SDL_Rect& rect, SDL_Color color) {
    SDL_Rect part;
    if (!SDL_IntersectRect(&rect, &area.clip, &part)) return;
    // Row already subtracts the area's left edge, so the target's own x is added to it.
    for (int y = part.y; y < part.y + part.h; ++y) FillRow(area.Row(y) + part.x, part.w, color);
}

void ProcessorBlend::PictureInto(const Area& area, const std::uint32_t* picture, int width, int height,
                                 SDL_Point at, SDL_Color tint) {
    const SDL_Rect whole{at.x, at.y, width, height};
    SDL_Rect part;
    if (!SDL_IntersectRect(&whole, &area.clip, &part)) return;
    for (int y = part.y; y < part.y + part.h; ++y) {
        // The picture's rows are packed, `width` pixels apart. A picture placed at x = -10 under a
        // clip starting at 0 is read from its column 10.
        const std::uint32_t* from = picture + static_cast<std::ptrdiff_t>(y - at.y) * width + (part.x - at.x);
        PictureRow(area.Row(y) + part.x, from, part.w, tint);
    }
}

// Bilinear, as SDL's software renderer scales a picture whose scale mode is linear: each target
// pixel's centre mapped into the picture, between the four texels round it. A row of the picture
// is filtered across once and kept while target rows fall between the same two picture rows.
void ProcessorBlend::StretchInto(const Area& area, const std::uint32_t* picture, int width, int height,
                                 const SDL_FRect& dst, bool blend, SDL_Color tint) {
    // Written as a negated comparison so that a NaN size is turned away along with zero and
    // negative ones, before the divisions below.
    if (width <= 0 || height <= 0 || !(dst.w > 0.0f) || !(dst.h > 0.0f)) return;
    const SDL_Rect covered = Covered(dst);
    SDL_Rect part;
    if (!SDL_IntersectRect(&covered, &area.clip, &part)) return;
    const float sx = static_cast<float>(width) / dst.w, sy = static_cast<float>(height) / dst.h;
    const auto n = static_cast<std::size_t>(part.w);
    columns.resize(n * 2);
    // Steps through the target columns, not the texels. For a picture 4 wide over a `dst` 8 wide
    // at 0, sx is 0.5 and pixel 3 maps to 3.5 * 0.5 - 0.5 = 1.25: left texel 1, weight 64 of 256.
    // The clamp makes pixels beyond the outermost texel centres repeat the edge texel.
    for (std::size_t x = 0; x < n; ++x) {
        const float u = std::clamp((static_cast<float>(part.x) + static_cast<float>(x) + 0.5f - dst.x) * sx - 0.5f,
                                   0.0f, static_cast<float>(width - 1));
        const int left = static_cast<int>(u);
        columns[2 * x] = left;
        columns[2 * x + 1] = static_cast<int>((u - static_cast<float>(left)) * 256.0f);
    }
    upper.resize(n * 4);
    lower.resize(n * 4);
    stretchedRow.resize(n);
    // No picture row has the number -1, so the first target row filters both of its rows.
    int upperRow = -1, lowerRow = -1;
    for (int y = part.y; y < part.y + part.h; ++y) {
        const float v = std::clamp((static_cast<float>(y) + 0.5f - dst.y) * sy - 0.5f, 0.0f,
                                   static_cast<float>(height - 1));
        const int top = static_cast<int>(v), bottom = std::min(top + 1, height - 1);
        const auto weight = static_cast<std::uint16_t>((v - static_cast<float>(top)) * 256.0f);
        // Moving down by one picture row turns the old lower row into the new upper one, so the
        // buffers are swapped and only one row is filtered. After that `lower` holds a row already
        // passed, and -1 marks it as stale.
        if (top != upperRow) {
            if (top == lowerRow) {
                upper.swap(lower);
            } else {
                FilterAcross(picture + static_cast<std::ptrdiff_t>(top) * width, width, upper.data(), n);
            }
            upperRow = top;
            lowerRow = -1;
        }
        if (bottom != lowerRow) {
            FilterAcross(picture + static_cast<std::ptrdiff_t>(bottom) * width, width, lower.data(), n);
            lowerRow = bottom;
        }
        std::uint32_t* row = area.Row(y) + part.x;
        // Without blending the filtered pixels go straight into the area and `tint` is not used;
        // with it they need a row of their own, since PictureRow mixes them with what the area
        // holds.
        std::uint32_t* into = blend ? stretchedRow.data() : row;
        FilterDown(upper.data(), lower.data(), weight, into, n);
        if (blend) PictureRow(row, stretchedRow.data(), part.w, tint);
    }
}

void ProcessorBlend::StretchOpaqueInto(const Area& area, const std::uint32_t* picture, int width, int height,
                                       const SDL_FRect& dst, long long serial) {
    if (width <= 0 || height <= 0 || !(dst.w > 0.0f) || !(dst.h > 0.0f)) return;
    const SDL_Rect covered = Covered(dst);
    SDL_Rect part;
    if (!SDL_IntersectRect(&covered, &area.clip, &part)) return;
    SDL_Rect inside;
    // The position is compared exactly, fractions included, because a shift of part of a pixel
    // changes every filter weight.
    const bool same = kept.source == picture && kept.serial == serial && kept.width == width &&
                      kept.height == height && kept.dst.x == dst.x && kept.dst.y == dst.y && kept.dst.w == dst.w &&
                      kept.dst.h == dst.h;
    // The kept pixels serve only if they contain all that shows now. A clip that has shrunk since
    // still matches; one that reveals more filters the visible part anew and replaces what was
    // kept.
    if (!same || !SDL_IntersectRect(&part, &kept.rect, &inside) || inside.w != part.w || inside.h != part.h) {
        StretchInto(area, picture, width, height, dst, false, {255, 255, 255, 255});
        // The pixel buffer is moved through the new value and back, so its memory is used again
        // instead of being allocated for each new stretch.
        kept = {picture, serial, width, height, dst, part, std::move(kept.pixels)};
        kept.pixels.resize(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h));
        for (int y = part.y; y < part.y + part.h; ++y)
            std::copy_n(area.Row(y) + part.x, part.w, kept.pixels.data() + static_cast<std::ptrdiff_t>(y - part.y) * part.w);
        return;
    }
    for (int y = part.y; y < part.y + part.h; ++y) {
        // `part` may be smaller than the kept rectangle, so the offset counts from the kept corner
        // and rows are the kept width apart.
        const std::uint32_t* from =
            kept.pixels.data() + static_cast<std::ptrdiff_t>(y - kept.rect.y) * kept.rect.w + (part.x - kept.rect.x);
        std::copy_n(from, part.w, area.Row(y) + part.x);
    }
}

// One picture row filtered across to the target's columns: four 16-bit channels a pixel.
void ProcessorBlend::FilterAcross(const std::uint32_t* texels, int width, std::uint16_t* out, std::size_t n) {
    // The texels the columns reach, spread once: a magnified picture uses each several times.
    const int first = columns[0], last = std::min(columns[2 * (n - 1)] + 1, width - 1);
    spread.resize(static_cast<std::size_t>(last - first + 1));
    for (int t = first; t <= last; ++t) spread[static_cast<std::size_t>(t - first)] = Spread(texels[t]);
    for (std::size_t x = 0; x < n; ++x) {
        const auto left = static_cast<std::size_t>(columns[2 * x] - first);
        // In the picture's last column there is no texel to the right, and the texel is paired
        // with itself.
        const auto right = std::min(left + 1, spread.size() - 1);
        const std::uint64_t w = static_cast<std::uint64_t>(columns[2 * x + 1]);
        // The weights add up to 256, so a lane reaches at most 255 * 256 = 65280 and cannot spill
        // into its neighbour. Texels 100 and 200 at weight 64 give (100 * 192 + 200 * 64) >> 8 =
        // 125.
        const std::uint64_t mixed = ((spread[left] * (256 - w) + spread[right] * w) >> 8) & kLanes;
        for (int c = 0; c < 4; ++c) out[4 * x + static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(mixed >> (16 * c));
    }
}

// Between two filtered rows, `weight` / 256 of the way down, back to ARGB pixels.
void ProcessorBlend::FilterDown(const std::uint16_t* upperRow, const std::uint16_t* lowerRow, std::uint16_t weight,
                                std::uint32_t* out, std::size_t n) {
    std::size_t x = 0;
#if defined(__SSE2__)
    // `weight` runs from 0 to 255, so `up` is at least 1; at weight 0 it is 256, which returns the
    // upper row exactly.
    const __m128i down = _mm_set1_epi16(static_cast<short>(weight));
    const __m128i up = _mm_set1_epi16(static_cast<short>(256 - weight));
    for (; x + 4 <= n; x += 4) {
        // One register holds two pixels of four 16-bit channels, so four pixels take two loads
        // from each row.
        const auto* u = reinterpret_cast<const __m128i*>(upperRow + 4 * x);
        const auto* l = reinterpret_cast<const __m128i*>(lowerRow + 4 * x);
        const __m128i first = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_loadu_si128(u), up), _mm_mullo_epi16(_mm_loadu_si128(l), down)), 8);
        const __m128i second = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_loadu_si128(u + 1), up), _mm_mullo_epi16(_mm_loadu_si128(l + 1), down)),
            8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(first, second));
    }
#endif
    for (; x < n; ++x) {
        std::uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c) {
            // Cut off, not rounded, just like the shift in the vector loop, so the last pixels of
            // a row match the others.
            const std::uint32_t mixed = (std::uint32_t{upperRow[4 * x + static_cast<std::size_t>(c)]} * (256u - weight) +
                                         std::uint32_t{lowerRow[4 * x + static_cast<std::size_t>(c)]} * weight) >> 8;
            pixel |= mixed << (8 * c);
        }
        out[x] = pixel;
    }
}

bool ProcessorBlend::Fill(const SDL_Rect& rect, SDL_Color color) {
    Area area;
    // Reuse must come before Open: when it refuses, it has already put the held area back. An area
    // it grants stays open after the drawing, hence no Close for it.
    const bool inHeld = Reuse(rect, area);
    if (!inHeld && !Open(rect, true, area)) return false;
    FillInto(area, rect, color);
    if (!inHeld) Close(area);
    return true;
}

bool ProcessorBlend::Picture(const std::uint32_t* picture, int width, int height, SDL_Point at, SDL_Color tint) {
    Area area;
    const SDL_Rect rect{at.x, at.y, width, height};
    const bool inHeld = Reuse(rect, area);
    // The target is read back because tinted or partly clear pixels mix with what is there.
    if (!inHeld && !Open(rect, true, area)) return false;
    PictureInto(area, picture, width, height, at, tint);
    if (!inHeld) Close(area);
    return true;
}

void ProcessorBlend::Hold(const Area& area) {
    // From here on Release does the closing; a caller that also closed the area would unlock and
    // copy it twice.
    Release();
    held = area;
    holding = true;
}

void ProcessorBlend::Release() {
    if (!holding) return;
    // With nothing held this does nothing, so Open and the destructor can call it freely.
    holding = false;
    Close(held);
}

// The held area, clipped as the target is now, when everything of `rect` that shows lies in it;
// otherwise it goes back first.
bool ProcessorBlend::Reuse(const SDL_Rect& rect, Area& area) {
    if (!holding) return false;
    int w = 0, h = 0;
    SDL_Rect shown;
    // Size and clip are asked for again, as the clip may have changed since the area was opened.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0) {
        SDL_Rect bounds{0, 0, w, h};
        if (SDL_RenderIsClipEnabled(renderer)) {
            SDL_Rect clip;
            SDL_RenderGetClipRect(renderer, &clip);
            SDL_IntersectRect(&bounds, &clip, &bounds);
        }
        SDL_Rect inside;
        // Only the visible part has to fit. With an 800 x 600 area held on a target of that size,
        // a 200 x 200 rectangle at (700, 500) shows 100 x 100 pixels, all inside. Drawing is then
        // limited to the present clip within the held rectangle.
        if (SDL_IntersectRect(&rect, &bounds, &shown) && SDL_IntersectRect(&shown, &held.rect, &inside) &&
            inside.w == shown.w && inside.h == shown.h && SDL_IntersectRect(&bounds, &held.rect, &area.clip)) {
            area.pixels = held.pixels;
            area.stride = held.stride;
            area.rect = held.rect;
            return true;
        }
    }
    Release();
    return false;
}

bool ProcessorBlend::Stretch(const std::uint32_t* picture, int width, int height, const SDL_FRect& dst) {
    if (width <= 0 || height <= 0 || !(dst.w > 0.0f) || !(dst.h > 0.0f)) return false;
    Release();
    const int left = FirstCentre(dst.x), top = FirstCentre(dst.y);
    Area area;
    // No read back: the rectangle opened is the one StretchInto works out from `dst`, so every
    // locked pixel is overwritten.
    if (!Open({left, top, FirstCentre(dst.x + dst.w) - left, FirstCentre(dst.y + dst.h) - top}, false, area))
        return false;
    StretchInto(area, picture, width, height, dst, false, {255, 255, 255, 255});
    Close(area);
    return true;
}

bool ProcessorBlend::Open(const SDL_Rect& wanted, bool readBack, Area& area) {
    Release();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Rect bounds{0, 0, w, h};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return false;
    }
    SDL_Rect part;
    if (!SDL_IntersectRect(&wanted, &bounds, &part)) return false;
    // The texture has the target's size, so an area has the same coordinates in both and a smaller
    // area needs no new texture; only a change of output size does.
    if (!scratch || scratchWidth != w || scratchHeight != h) {
        if (scratch) SDL_DestroyTexture(scratch);
        scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        scratchWidth = scratch ? w : 0;
        scratchHeight = scratch ? h : 0;
        if (!scratch) return false;
        // The mixing is done in memory, so Close must replace the target's pixels; blending here
        // would apply alpha a second time.
        SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch, &part, &locked, &pitch) != 0) return false;
    if (readBack && SDL_RenderReadPixels(renderer, &part, SDL_PIXELFORMAT_ARGB8888, locked, pitch) != 0) {
        // Unlocked again so that a failed read leaves the texture ready for the next Open.
        SDL_UnlockTexture(scratch);
        return false;
    }
    area.pixels = static_cast<std::uint32_t*>(locked);
    // SDL gives the pitch in bytes, and an ARGB pixel takes four.
    area.stride = pitch / 4;
    area.rect = part;
    area.clip = part;
    return true;
}

void ProcessorBlend::Close(const Area& area) {
    // Unlocking comes first, as it hands the written pixels to the texture that the copy draws
    // from.
    SDL_UnlockTexture(scratch);
    SDL_RenderCopy(renderer, scratch, &area.rect, &area.rect);
}
