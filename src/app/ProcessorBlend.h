#pragma once
// Drawing done on the processor, for SDL's software renderer: the pixels of a part of the target
// are read back into memory (or not, where everything is to be covered), drawn there and put
// back with one copy. SDL blends a tinted picture pixel by pixel through its general blitter
// (about 10 ns a pixel), a plain colour not much faster, fills each row of a rectangle through a
// streaming store that costs some 400 ns, and rasterises a triangle pixel by pixel; here each is
// a fraction of that for a large area. The mix is SDL's own "blend" mode: colour
// src * a + dst * (1 - a), alpha a + dst * (1 - a).
#include <SDL.h>

#include <cstdint>
#include <vector>

class ProcessorBlend {
public:
    // Below this many pixels SDL's own drawing costs less than the round trip.
    static constexpr int kSmallestArea = 4096;

    // A part of the target held in memory while it is drawn.
    struct Area {
        std::uint32_t* pixels = nullptr;  // ARGB, the top left pixel of `rect`
        int stride = 0;                   // pixels from one row to the next
        SDL_Rect rect{0, 0, 0, 0};        // target pixels
        SDL_Rect clip{0, 0, 0, 0};        // where drawing into it lands: within `rect`

        std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y - rect.y) * stride - rect.x; }
    };

    explicit ProcessorBlend(SDL_Renderer* renderer);
    ~ProcessorBlend();
    ProcessorBlend(const ProcessorBlend&) = delete;
    ProcessorBlend& operator=(const ProcessorBlend&) = delete;

    // The part of `wanted` within the target and its clip, with the target's pixels read into it
    // when `readBack`; false if any step fails or nothing of it is left. One area at a time.
    bool Open(const SDL_Rect& wanted, bool readBack, Area& area);
    // Puts the area's pixels back into the target.
    void Close(const Area& area);
    // Keeps `area` open after its drawing, for the next pieces drawn here (the red flash over the
    // 3D view goes into the same memory, with no second round trip); Release puts it back, and
    // must come before anything else is drawn into the target.
    void Hold(const Area& area);
    void Release();

    // Each on its own area (or in the held one, when it lies within): false when it could not be
    // done this way (nothing drawn).
    // `color` over `rect` (target pixels).
    bool Fill(const SDL_Rect& rect, SDL_Color color);
    // `pixels` (ARGB, `width` x `height`) tinted by `tint`, its top left corner at `at`.
    bool Picture(const std::uint32_t* pixels, int width, int height, SDL_Point at, SDL_Color tint);
    // Opaque `pixels` stretched over `dst` (which may reach past the target), where it shows.
    bool Stretch(const std::uint32_t* pixels, int width, int height, const SDL_FRect& dst);

    // The same within an open area, clipped to its clip. `dst` of a stretch: the picture scaled
    // bilinearly over it; `blend` false copies it as it is.
    static void FillInto(const Area& area, const SDL_Rect& rect, SDL_Color color);
    static void PictureInto(const Area& area, const std::uint32_t* pixels, int width, int height, SDL_Point at,
                            SDL_Color tint);
    void StretchInto(const Area& area, const std::uint32_t* pixels, int width, int height, const SDL_FRect& dst,
                     bool blend, SDL_Color tint);
    // An opaque picture stretched as it is, the last such stretch kept: drawn again over the same
    // rectangle (the hills behind the range, frame after frame) it is copied, not filtered anew.
    // `serial` tells the picture from any other that may come to lie at the same address.
    void StretchOpaqueInto(const Area& area, const std::uint32_t* pixels, int width, int height,
                           const SDL_FRect& dst, long long serial);

    // The whole pixels whose centres lie inside `dst`, which a stretch over it covers.
    static SDL_Rect Covered(const SDL_FRect& dst);

    // The mixes themselves, on rows of ARGB pixels.
    static void FillRow(std::uint32_t* row, int count, SDL_Color color);
    static void PictureRow(std::uint32_t* row, const std::uint32_t* picture, int count, SDL_Color tint);

private:
    bool Reuse(const SDL_Rect& rect, Area& area);
    void FilterAcross(const std::uint32_t* texels, int width, std::uint16_t* out, std::size_t n);
    static void FilterDown(const std::uint16_t* upper, const std::uint16_t* lower, std::uint16_t weight,
                           std::uint32_t* out, std::size_t n);

    SDL_Renderer* renderer;
    SDL_Texture* scratch = nullptr;  // the target's size, streaming: its pixels lie in memory
    int scratchWidth = 0, scratchHeight = 0;
    std::vector<int> columns;  // per column of a stretch: its left texel and the weight of the next
    std::vector<std::uint16_t> upper, lower;  // two picture rows filtered across
    std::vector<std::uint64_t> spread;        // a picture row's texels in 16-bit lanes
    std::vector<std::uint32_t> stretchedRow;
    struct KeptStretch {
        const std::uint32_t* source = nullptr;
        long long serial = 0;
        int width = 0, height = 0;
        SDL_FRect dst{0, 0, 0, 0};
        SDL_Rect rect{0, 0, 0, 0};  // target pixels kept
        std::vector<std::uint32_t> pixels;
    } kept;
    Area held;
    bool holding = false;
};
