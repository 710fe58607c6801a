/*
 * Composes finished sprites by placing the shared torso, head and arm drawings on canvases of
 * fixed size. A Frame gives each part its origin and its scale in pixels, so the same head code
 * serves both the portrait and the duel sprite. The portrait is painted back to front: backdrop,
 * torso, head, then the frame that trims the corners.
 */
#include "CharacterSprites.h"

#include "Arm.h"
#include "Cartoon.h"
#include "Head.h"
#include "ShapeOps.h"
#include "Torso.h"

namespace {
constexpr int PortraitSize = 300;
constexpr int HeadSize = 200;

void DrawRays(Canvas& canvas, Vec2 centre, Color color, int count) {
    for (int i = 0; i < count; ++i) {
        const float a0 = 2.0f * Pi * i / count;
        // Each wedge takes half of the step between rays, so wedges and gaps are equally wide: 14
        // rays give about 12.9 degrees each.
        const float a1 = a0 + Pi / count;
        // Must reach past the farthest corner, which is about 234 pixels from the portrait's
        // centre point.
        const float r = 400.0f;
        canvas.Fill(Polygon({centre, centre + Vec2{std::cos(a0) * r, std::sin(a0) * r},
                             centre + Vec2{std::cos(a1) * r, std::sin(a1) * r}}),
                    color);
    }
}

void DrawBackdrop(Canvas& canvas, const CharacterLook& look) {
    const Vec2 centre{150.0f, 120.0f};
    const Color base = look.backdrop;
    canvas.Fill(RoundBox(canvas.Area(), 0.0f),
                RadialGradient(centre, 230.0f,
                               {{0.0f, Lighter(base, look.boss ? 0.15f : 0.45f)},
                                {1.0f, Darker(base, look.boss ? 0.45f : 0.12f)}}));
    DrawRays(canvas, centre, look.boss ? Hex(0xFF3030, 0.16f) : Hex(0xFFFFFF, 0.2f), 14);
    if (look.boss) canvas.Fill(Circle(centre, 150.0f), Hex(0xFF5020, 0.25f), 60.0f);
}

void DrawPortraitFrame(Canvas& canvas, const CharacterLook& look) {
    const Shape card = RoundBox(Grown(canvas.Area(), -2.0f), 38.0f);
    // Clipping comes before the rims, so it trims the artwork but not their edges. Inset plus
    // corner radius is 40 for all three boxes, which keeps the corners concentric.
    canvas.ClipTo(card);
    const Color rim = look.boss ? Hex(0xF2C230) : Hex(0xFFFFFF);
    canvas.Fill(Outline(RoundBox(Grown(canvas.Area(), -8.0f), 32.0f), 8.0f), WithAlpha(rim, 0.9f));
    canvas.Fill(Outline(RoundBox(Grown(canvas.Area(), -3.0f), 37.0f), 3.0f), Inked(look.backdrop, 0.6f));
}
}  // namespace

Canvas CharacterPortrait(const CharacterLook& look) {
    Canvas canvas(PortraitSize, PortraitSize);
    DrawBackdrop(canvas, look);
    DrawTorso(canvas, look, Frame{{150.0f, 218.0f}, 58.0f});
    DrawHead(canvas, look, Frame{{150.0f, 134.0f}, 78.0f});
    DrawPortraitFrame(canvas, look);
    return canvas;
}

Canvas CharacterHead(const CharacterLook& look) {
    Canvas canvas(HeadSize, HeadSize);
    DrawHead(canvas, look, Frame{{100.0f, 108.0f}, 56.0f});
    return canvas;
}

Canvas CharacterShoulders(const CharacterLook& look) {
    Canvas canvas(420, 200);
    DrawTorso(canvas, look, Frame{{210.0f, 34.0f}, 86.0f});
    return canvas;
}

Canvas CharacterArm(const CharacterLook& look) {
    return DrawArm(look, 120, 420);
}
