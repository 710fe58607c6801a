/*
 * Picks the painter for a location index and makes framed thumbnails from the very same scenes. An
 * index outside 0 to 2 throws, also when it comes in through LocationThumbnail.
 */
#include <stdexcept>

#include "Cartoon.h"
#include "Scenery.h"
#include "ShapeOps.h"

namespace {
constexpr int ThumbWidth = 400;
constexpr int ThumbHeight = 260;
// The compact design is drawn at full width and shrunk, which keeps strokes crisp.
constexpr int CompactWidth = 720;
// Keeps the thumbnail's proportions, 720 x 260 / 400 = 468, so shrinking does not distort the
// scene. Change these four sizes together.
constexpr int CompactHeight = 468;
}  // namespace

Canvas DrawLocation(int index, int width, int height) {
    switch (index) {
        case 0:
            return DrawGym(width, height);
        case 1:
            return DrawBeach(width, height);
        case 2:
            return DrawNightStreet(width, height);
        default:
            throw std::out_of_range("no location " + std::to_string(index));
    }
}

Canvas LocationThumbnail(int index) {
    Canvas scene = DrawLocation(index, CompactWidth, CompactHeight).Resized(ThumbWidth, ThumbHeight);
    // The frame is added after shrinking, so its line widths are final pixels. Clipping comes
    // first, or the scene's square corners would show outside the rounded border.
    const Shape frame = RoundBox(Rect{3, 3, ThumbWidth - 3.0f, ThumbHeight - 3.0f}, 30);
    scene.ClipTo(frame);
    scene.Fill(Outline(Grow(frame, -4), 8), Hex(0xFFFFFF));
    // Painted after the white border so the dark line stays on top where the two meet.
    scene.Fill(Outline(frame, 4), Hex(0x2A1A22));
    scene.Fill(Intersect(Grow(frame, -8), Above(40)),
               VerticalGradient(0, 40, Hex(0xFFFFFF, 0.25f), Hex(0xFFFFFF, 0.0f)));
    return scene;
}
