// The collect-and-move scenes' pictures: the pick-ups (three collectables, the fuel can, the
// checkpoint flag), the ten chairs on the menu's cards, the arenas' thumbnails seen from above, and the
// dashboard: speedometer dial and needle, spare-can icons, the camera switch's two icons, the
// on-screen pad's arrows and the control-scheme chooser's icons.
#include <iterator>
#include <string>

#include "Canvas.h"
#include "Cartoon.h"
#include "Catalog.h"
#include "ShapeOps.h"
#include "Text.h"

// Defined in WorldSounds.cpp. It must stay outside the unnamed namespace, or this would declare a
// different, local function.
void QueueWorldSounds(Jobs& jobs, AssetWriter& out);

namespace {
// The star, gem, heart and flag use literal coordinates for a picture of 128 pixels, so changing
// this number does not rescale them.
constexpr int kPickUpSize = 128;
constexpr int kIconSize = 120;
// Shared by dial and needle, so that their centres coincide when one picture is laid over the
// other.
constexpr int kDialSize = 260;
const Color kInk = Hex(0x2A1A22);

// A soft glow behind each pick-up, so it reads against any ground.
void Glow(Canvas& c, Color color) {
    // Everything follows the width: at 128 the radius is about 54 and the softness about 15.
    c.Fill(Circle(c.Centre(), c.Width() * 0.42f), WithAlpha(color, 0.35f), c.Width() * 0.12f);
}

Canvas StarItem() {
    Canvas c(kPickUpSize, kPickUpSize);
    Glow(c, Hex(0xFFE27A));
    const Shape star = Star(c.Centre(), 52, 24, 5);
    DropShadow(c, star, {0, 4}, 4, 0.3f);
    InkedFill(c, star, RadialGradient({54, 48}, 60, {{0, Hex(0xFFF6B0)}, {1, Hex(0xF2A81C)}}), kInk, 4);
    Gloss(c, Intersect(star, Below(64)), 0.5f);
    Sparkle(c, {92, 30}, 12, Hex(0xFFFFFF));
    return c;
}

Canvas GemItem() {
    Canvas c(kPickUpSize, kPickUpSize);
    Glow(c, Hex(0x7ADCFF));
    const Shape gem = Polygon({{64, 112}, {16, 52}, {36, 22}, {92, 22}, {112, 52}});
    DropShadow(c, gem, {0, 4}, 4, 0.3f);
    InkedFill(c, gem, LinearGradient({16, 22}, {112, 112}, {{0, Hex(0xA8F0FF)}, {1, Hex(0x1E78D8)}}), kInk,
              4);
    // The two facets reuse the gem's own corners, so a corner moved in the outline must be moved
    // here as well.
    c.Fill(Polygon({{16, 52}, {112, 52}, {92, 22}, {36, 22}}), Hex(0xFFFFFF, 0.3f));
    c.Fill(Polygon({{64, 112}, {44, 52}, {84, 52}}), Hex(0xFFFFFF, 0.2f));
    Sparkle(c, {38, 36}, 11, Hex(0xFFFFFF));
    return c;
}

Canvas HeartItem() {
    Canvas c(kPickUpSize, kPickUpSize);
    Glow(c, Hex(0xFF8AA8));
    // The circles overlap, as their centres are 40 apart and their radii 27. The blend of 6
    // smooths the joints where they run into the triangle.
    const Shape heart = SmoothUnion(Union(Circle({44, 50}, 27), Circle({84, 50}, 27)),
                                    Polygon({{20, 60}, {108, 60}, {64, 112}}), 6);
    DropShadow(c, heart, {0, 4}, 4, 0.3f);
    InkedFill(c, heart, RadialGradient({48, 40}, 70, {{0, Hex(0xFFB0C4)}, {1, Hex(0xE02A56)}}), kInk, 4);
    c.Fill(Capsule({36, 40}, {46, 34}, 6), Hex(0xFFFFFF, 0.6f));
    return c;
}

Canvas FuelCan(int size, bool full) {
    Canvas c(size, size);
    // Coordinates are laid out for 128 pixels: at 64 the scale is 0.5 and the can's left edge
    // moves from 28 to 14.
    const float s = static_cast<float>(size) / 128.0f;
    // Only the pick-up glows; the 64-pixel dashboard icons stay below this limit even when full.
    if (full && size >= kPickUpSize) Glow(c, Hex(0xFF9A5A));
    const Color body = full ? Hex(0xE0322A) : Hex(0x6A6470);
    const Shape can = RoundBox(Rect{28 * s, 30 * s, 100 * s, 114 * s}, 10 * s);
    // The smaller box is cut out so that the background shows through the grip.
    const Shape handle = Subtract(RoundBox(Rect{48 * s, 14 * s, 92 * s, 38 * s}, 8 * s),
                                  RoundBox(Rect{58 * s, 21 * s, 82 * s, 31 * s}, 4 * s));
    const Shape spout = Capsule({34 * s, 32 * s}, {22 * s, 14 * s}, 6 * s);
    DropShadow(c, can, {0, 4 * s}, 4 * s, 0.3f);
    // Joined before inking, so one outline runs around the whole can and no lines cross it where
    // the parts meet.
    InkedFill(c, Union(Union(can, handle), spout), body, 4 * s);
    c.Fill(Polyline({{40 * s, 48 * s}, {88 * s, 100 * s}}, 7 * s), Darker(body, 0.25f));
    c.Fill(Polyline({{88 * s, 48 * s}, {40 * s, 100 * s}}, 7 * s), Darker(body, 0.25f));
    Gloss(c, Intersect(can, Above(72 * s)), 0.35f);
    return c;
}

Canvas CheckpointFlag() {
    Canvas c(kPickUpSize, kPickUpSize);
    Glow(c, Hex(0x9CFF7A));
    InkedFill(c, Capsule({34, 16}, {34, 116}, 5), Hex(0xE8E4DC), 3);
    // The flag starts at x = 38, just inside the pole's right edge at 39, so the two touch without
    // a gap.
    const Shape flag = Polygon({{38, 16}, {112, 34}, {38, 60}});
    InkedFill(c, flag, Hex(0x38C060), 4);
    // Squares with an even row + col turn white: columns 0 and 2 above, column 1 below. Each is
    // clipped to the flag, because the grid is made of full 22-pixel squares while the flag
    // narrows to a point.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            if ((row + col) % 2 == 0)
                c.Fill(Intersect(flag, RoundBox(Rect{38.0f + col * 22.0f, 16.0f + row * 22.0f,
                                                     60.0f + col * 22.0f, 38.0f + row * 22.0f},
                                                0)),
                       Hex(0xFFFFFF, 0.85f));
    return c;
}

// An office chair on five wheels, seen from the front a little from above.
Canvas Chair(Color seat) {
    // Painted from back to front: card, floor shadow, column, legs and wheels, backrest, cushion,
    // armrests. Each part hides the joint with the one before it, so the order matters.
    Canvas c(300, 300);
    c.Fill(RoundBox(Rect{0, 0, 300, 300}, 40), VerticalGradient(0, 300, Hex(0x3A4A78), Hex(0x1E2444)));
    c.Fill(Ellipse({150, 262}, 96, 18), Hex(0x000000, 0.35f), 8);
    const Color metal = Hex(0x9AA0AE);
    InkedFill(c, Capsule({150, 196}, {150, 238}, 9), metal, 3);
    for (float x : {70.0f, 110.0f, 150.0f, 190.0f, 230.0f}) {
        InkedFill(c, Capsule({150, 238}, {x, 250}, 7), metal, 3);
        // The wheel is centred 6 below the leg's end and has a radius of 12, so it covers that
        // end.
        InkedFill(c, Circle({x, 256}, 12), Hex(0x2A2A34), 3);
    }
    const Shape back = RoundBox(Rect{92, 36, 208, 156}, 34);
    InkedFill(c, back, LinearGradient({92, 0}, {208, 0}, {{0, Lighter(seat, 0.2f)}, {1, Darker(seat, 0.2f)}}),
              kInk, 5);
    Gloss(c, Intersect(back, Below(90)), 0.35f);
    const Shape cushion = RoundBox(Rect{72, 160, 228, 204}, 20);
    InkedFill(c, cushion, VerticalGradient(160, 204, Lighter(seat, 0.25f), Darker(seat, 0.15f)), kInk, 5);
    // The armrests mirror each other about x = 150 and overlap the cushion's edges at 72 and 228.
    InkedFill(c, RoundBox(Rect{58, 128, 80, 182}, 8), Hex(0x3A3440), 3);
    InkedFill(c, RoundBox(Rect{220, 128, 242, 182}, 8), Hex(0x3A3440), 3);
    return c;
}

struct ArenaLook {
    Color ground;
    // Used both for the outline of the yard and for the blocks inside it.
    Color wall;
    Color sky;
};
// The position in this array is the number in the sprite's name, so reordering the entries swaps
// the thumbnails.
const ArenaLook kArenas[] = {{Hex(0x6CC04A), Hex(0xC8663A), Hex(0x8ED0F4)},
                             {Hex(0x3A4C6E), Hex(0x8E62D0), Hex(0x1A1C3A)}};

// The arena from above: the ground, the outer wall and the inner blocks, a dashed track.
Canvas ArenaThumb(const ArenaLook& look) {
    Canvas c(400, 260);
    c.Clear(look.sky);
    const Shape yard = RoundBox(Rect{20, 16, 380, 244}, 18);
    InkedFill(c, yard, VerticalGradient(16, 244, Lighter(look.ground, 0.1f), Darker(look.ground, 0.15f)),
              look.wall, 10);
    // The first two blocks are each other's half-turn about the centre (200, 130), and the third
    // sits on that centre.
    for (const Rect block : {Rect{110, 60, 150, 120}, Rect{250, 140, 290, 200}, Rect{180, 96, 220, 164}})
        InkedFill(c, RoundBox(block, 6), look.wall, 3);
    c.Fill(Outline(RoundBox(Rect{60, 44, 340, 216}, 60), 5), Hex(0xFFFFFF, 0.35f));
    Sparkle(c, {80, 200}, 14, Hex(0xFFE27A));
    Sparkle(c, {320, 60}, 14, Hex(0xFFE27A));
    return c;
}

// The dial from 120 degrees left of straight up round to 120 degrees right, with ticks and a red
// end: the needle starts at the left end at rest.
Canvas SpeedometerDial() {
    Canvas c(kDialSize, kDialSize);
    const Vec2 centre = c.Centre();
    c.Fill(Circle(centre, 124), Hex(0x000000, 0.5f), 4);
    InkedFill(c, Circle(centre, 116), RadialGradient(centre, 116, {{0, Hex(0x2A3050)}, {1, Hex(0x141828)}}),
              Hex(0xD8DCE8), 4);
    // Screen angles: y points down, so straight up is -Pi/2; the arc runs clockwise.
    const float from = -Pi / 2 - Pi * 2 / 3;
    // In degrees the arc runs from -210 to 30, a sweep of 240 that leaves the gap at the bottom.
    const float to = -Pi / 2 + Pi * 2 / 3;
    // The pale arc stops 0.5 radians, about 29 degrees, before the end, exactly where the red one
    // begins.
    c.Fill(Arc(centre, 100, from, to - 0.5f, 6), Hex(0xE8ECF4));
    c.Fill(Arc(centre, 100, to - 0.5f, to, 8), Hex(0xF04040));
    // Nine ticks split the sweep into eight steps of 30 degrees. Even ticks are thicker, and tick
    // 4 falls on -90 degrees, straight up.
    for (int tick = 0; tick <= 8; ++tick) {
        const float a = from + (to - from) * tick / 8.0f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        c.Fill(Capsule(centre + dir * 82, centre + dir * 96, tick % 2 == 0 ? 4.0f : 2.5f), Hex(0xE8ECF4));
    }
    // The label sits in the open gap below the centre, clear of the arc and the ticks.
    Text::Draw(c, "km/h", {centre.x, centre.y + 88}, 24, 100,
               {.top = Hex(0xB8C0D8), .bottom = Hex(0xB8C0D8)});
    return c;
}

// The needle pointing straight up from the middle of the picture, which is what it turns about.
Canvas SpeedometerNeedle() {
    Canvas c(kDialSize, kDialSize);
    const Vec2 centre = c.Centre();
    // The tail reaches 14 below the pivot and the tip 96 above it, level with the outer ends of
    // the dial's ticks. The hub is drawn afterwards to cover the pivot.
    c.Fill(TaperedCapsule(centre + Vec2{0, 14}, centre + Vec2{0, -96}, 7, 2.5f), Hex(0xFF4A3A));
    InkedFill(c, Circle(centre, 13), Hex(0xE8ECF4), 3);
    return c;
}

// The shared backing for the icons below, which draw their symbol on the canvas it returns. The
// disc spans 6 to 114, the same range as its gradient, and symbols are placed around (60, 60).
Canvas RoundIcon(Color fill) {
    Canvas c(kIconSize, kIconSize);
    const Shape round = Circle(c.Centre(), 54);
    DropShadow(c, round, {0, 4}, 4, 0.35f);
    InkedFill(c, round, VerticalGradient(6, 114, Lighter(fill, 0.2f), Darker(fill, 0.2f)), kInk, 4);
    Gloss(c, Intersect(round, Below(60)), 0.3f);
    return c;
}

// A small movie camera: behind the chair (outside) or a seat seen from the seat (inside).
Canvas CameraOutsideIcon() {
    Canvas c = RoundIcon(Hex(0x3A8AE0));
    InkedFill(c, RoundBox(Rect{26, 46, 78, 82}, 8), Hex(0xF4F4F8), 3);
    // The lens shares its left edge, x = 78, with the body's right edge, so the two join.
    InkedFill(c, Polygon({{78, 56}, {96, 46}, {96, 82}, {78, 72}}), Hex(0xF4F4F8), 3);
    InkedFill(c, Circle({40, 38}, 10), Hex(0xF4F4F8), 3);
    InkedFill(c, Circle({64, 38}, 10), Hex(0xF4F4F8), 3);
    return c;
}

Canvas CameraInsideIcon() {
    Canvas c = RoundIcon(Hex(0xE07A2A));
    // The overlap of two circles, centred 22 above and 22 below the middle, makes the almond
    // shape: it spans y from 40 to 80 and leaves room for the pupil of radius 13.
    const Shape eye = Intersect(Circle({60, 82}, 42), Circle({60, 38}, 42));
    InkedFill(c, eye, Hex(0xF4F4F8), 3);
    InkedFill(c, Circle({60, 60}, 13), Hex(0x2A3050), 2);
    c.Fill(Circle({55, 55}, 4), Hex(0xFFFFFF));
    return c;
}

// One arrow of the on-screen pad; direction 0 up, 1 right, 2 down, 3 left.
Canvas PadArrow(int direction) {
    Canvas c = RoundIcon(Hex(0x4A5470));
    // The polygon is drawn pointing up and y points down, so a positive turn is clockwise:
    // direction 1 gives Pi / 2 and points right.
    const float turn = Pi / 2 * static_cast<float>(direction);
    const Vec2 centre = c.Centre();
    const Shape arrow = RotateAbout(
        Polygon({{60, 28}, {90, 66}, {72, 66}, {72, 90}, {48, 90}, {48, 66}, {30, 66}}), centre, turn);
    InkedFill(c, arrow, Hex(0xF4F4F8), 3);
    return c;
}

// The phone tilted, for the tilt scheme; the pad's cross for the on-screen scheme.
Canvas TiltIcon() {
    Canvas c = RoundIcon(Hex(0x38A060));
    const Shape phone = RotateAbout(RoundBox(Rect{42, 22, 78, 98}, 8), c.Centre(), 0.45f);
    InkedFill(c, phone, Hex(0xF4F4F8), 3);
    // The two arcs lie at the upper left and lower right, on opposite sides of the phone, and stay
    // inside the disc's radius of 54.
    c.Fill(Arc(c.Centre(), 48, -2.6f, -1.9f, 4), Hex(0xF4F4F8));
    c.Fill(Arc(c.Centre(), 48, 0.5f, 1.2f, 4), Hex(0xF4F4F8));
    return c;
}

Canvas PadIcon() {
    Canvas c = RoundIcon(Hex(0x8A4AD0));
    // Two equal bars, 24 by 76, cross at (60, 60). Joining them first keeps ink lines out of the
    // crossing.
    const Shape cross = Union(RoundBox(Rect{48, 22, 72, 98}, 5), RoundBox(Rect{22, 48, 98, 72}, 5));
    InkedFill(c, cross, Hex(0xF4F4F8), 3);
    return c;
}

// The control-scheme chooser's button: a cog.
Canvas ControlsIcon() {
    Canvas c = RoundIcon(Hex(0x6A7088));
    const Vec2 centre = c.Centre();
    Shape cog = Circle(centre, 30);
    // Each tooth starts as a box at the top and is turned in steps of 45 degrees. Its inner end at
    // y = 36 reaches past the circle's top at 30, so no gap opens between them.
    for (int tooth = 0; tooth < 8; ++tooth)
        cog = Union(cog, RotateAbout(RoundBox(Rect{53, 16, 67, 36}, 3), centre, Pi / 4 * tooth));
    // Cutting the hole before inking lets the button's face show through and gives the hole an
    // outline too.
    InkedFill(c, Subtract(cog, Circle(centre, 12)), Hex(0xF4F4F8), 3);
    return c;
}

// The jobs keep a reference to the writer, which must outlive them; loop values and colours are
// copied into each job.
void QueueWorldSprites(Jobs& jobs, AssetWriter& out) {
    jobs.Add([&out] { out.Sprite("world_item0", StarItem()); });
    jobs.Add([&out] { out.Sprite("world_item1", GemItem()); });
    jobs.Add([&out] { out.Sprite("world_item2", HeartItem()); });
    jobs.Add([&out] { out.Sprite("world_fuelcan", FuelCan(kPickUpSize, true)); });
    jobs.Add([&out] { out.Sprite("world_fuel_on", FuelCan(64, true)); });
    jobs.Add([&out] { out.Sprite("world_fuel_off", FuelCan(64, false)); });
    jobs.Add([&out] { out.Sprite("world_checkpoint", CheckpointFlag()); });
    // The same colours as the chairs in the yard (scenes/WorldArena.cpp).
    const Color seats[] = {Hex(0xE04242), Hex(0x3D85E6), Hex(0x3DB361), Hex(0xF28C26), Hex(0x8C4DD9),
                           Hex(0xF280B3), Hex(0x26B3AD), Hex(0xF2CC33), Hex(0x33333D), Hex(0xEBEBF0)};
    // The count follows the array, so an added colour gets the next number and its own sprite.
    for (int i = 0; i < static_cast<int>(std::size(seats)); ++i)
        jobs.Add([&out, i, seat = seats[i]] { out.Sprite("world_chair" + std::to_string(i), Chair(seat)); });
    for (int i = 0; i < 2; ++i)
        jobs.Add([&out, i] { out.Sprite("world_location" + std::to_string(i), ArenaThumb(kArenas[i])); });
    jobs.Add([&out] { out.Sprite("world_dial", SpeedometerDial()); });
    jobs.Add([&out] { out.Sprite("world_needle", SpeedometerNeedle()); });
    jobs.Add([&out] { out.Sprite("world_cam_outside", CameraOutsideIcon()); });
    jobs.Add([&out] { out.Sprite("world_cam_inside", CameraInsideIcon()); });
    const char* arrows[] = {"world_pad_up", "world_pad_right", "world_pad_down", "world_pad_left"};
    // The index doubles as the direction given to PadArrow, so the names must stay in the order
    // up, right, down, left.
    for (int i = 0; i < 4; ++i) jobs.Add([&out, i, name = arrows[i]] { out.Sprite(name, PadArrow(i)); });
    jobs.Add([&out] { out.Sprite("world_tilt", TiltIcon()); });
    jobs.Add([&out] { out.Sprite("world_pad", PadIcon()); });
    jobs.Add([&out] { out.Sprite("world_controls", ControlsIcon()); });
}
}  // namespace

// Has external linkage, unlike the functions in the unnamed namespace above, and queues the sounds
// and the pictures through one call.
void QueueWorldAssets(Jobs& jobs, AssetWriter& out) {
    QueueWorldSounds(jobs, out);
    QueueWorldSprites(jobs, out);
}
