// The sheep tap duel's pictures: six sheep, each with idle, run and punch flip-book frames (facing
// right; the right-hand sheep is drawn mirrored), two locations, the power bars, and the particle
// pictures for dust, stars and confetti (white, so the particles' colours tint them).
#include <iterator>
#include <string>

#include "Canvas.h"
#include "Catalog.h"
#include "ShapeOps.h"

namespace {
// Poses and accessories use absolute pixels in this square, so changing the size alone would not
// rescale the sheep.
constexpr int kSheepSize = 256;
constexpr int kIdleFrames = 2;
// Must not exceed the four entries of `swing` in RunPose, which are indexed without a check.
constexpr int kRunFrames = 4;
constexpr int kPunchFrames = 3;

enum class Accessory { None, Headband, Bow, Shades, Crown, Horns };

// Told apart at a glance: each has its own wool colour and its own thing on its head.
struct SheepLook {
    Color wool;
    Color face;
    Accessory accessory;
};
// The position in this table is the number in the sprite names, so inserting an entry in the
// middle renames the ones after it.
const SheepLook kSheep[] = {
    {Hex(0xF4F1EA), Hex(0x2E2A2B), Accessory::None},  {Hex(0x3A3437), Hex(0x8C8488), Accessory::Headband},
    {Hex(0xF7A8C8), Hex(0xFFF4F0), Accessory::Bow},   {Hex(0x8FD3F4), Hex(0xFFF8EC), Accessory::Shades},
    {Hex(0xF2C230), Hex(0x6B4A2E), Accessory::Crown}, {Hex(0xA57BE0), Hex(0xD9D4D6), Accessory::Horns},
    {Hex(0x7CCB5B), Hex(0x2E2A2B), Accessory::Shades}, {Hex(0xF28A3A), Hex(0xFFF4F0), Accessory::Headband},
    {Hex(0xE04848), Hex(0x2E2A2B), Accessory::Crown}, {Hex(0x3FB6A8), Hex(0xFFF8EC), Accessory::Bow},
};

// Where the parts of the sheep sit in one frame: the body's centre, the head's centre and the
// swing of the front and back legs (radians, 0 straight down).
struct Pose {
    // The defaults are the standing pose, which the functions below shift or replace. Y grows
    // downwards, so adding to y lowers a part.
    Vec2 body{118.0f, 136.0f};
    Vec2 head{190.0f, 110.0f};
    float frontLeg = 0.0f;
    float backLeg = 0.0f;
    float headTilt = 0.0f;
};

Pose IdlePose(int frame) {
    Pose pose;
    // In frame 1 the body sinks 4 pixels and the head 6, so the head nods a little further than
    // the body.
    const float bob = frame == 0 ? 0.0f : 4.0f;
    pose.body.y += bob;
    pose.head.y += bob * 1.5f;
    return pose;
}

Pose RunPose(int frame) {
    Pose pose;
    // The legs swing in opposite directions, and the second half of the cycle mirrors the first:
    // frames 0 and 2 are the wide strides, 1 and 3 the narrow ones.
    const float swing[] = {0.55f, 0.15f, -0.55f, -0.15f};
    pose.frontLeg = swing[frame];
    pose.backLeg = -swing[frame];
    // The body and head rise 6 pixels on the wide strides and drop back on the narrow ones, which
    // gives the run its bounce.
    pose.body.y -= frame % 2 == 0 ? 6.0f : 0.0f;
    pose.head = {196.0f, 118.0f + (frame % 2 == 0 ? -6.0f : 0.0f)};
    return pose;
}

// Wind-up, the butt with the head thrust forward, and the recoil.
Pose PunchPose(int frame) {
    Pose pose;
    // Against a resting head x of 190, the frames go 172, 214, 198, while the body goes 108, 126
    // and back to its default 118. Any frame above 1 gives the recoil.
    if (frame == 0) {
        pose.body.x -= 10.0f;
        pose.head = {172.0f, 104.0f};
        pose.frontLeg = -0.3f;
        pose.headTilt = -0.25f;
    } else if (frame == 1) {
        pose.body.x += 8.0f;
        pose.head = {214.0f, 128.0f};
        pose.frontLeg = 0.7f;
        pose.backLeg = -0.5f;
        pose.headTilt = 0.35f;
    } else {
        pose.head = {198.0f, 116.0f};
        pose.frontLeg = 0.25f;
    }
    return pose;
}

void DrawLeg(Canvas& canvas, Vec2 hip, float swing, Color color) {
    // A positive swing moves the foot to the right, the way the sheep faces. With 0.55 the foot
    // lands about 27 pixels forward and 44 below the hip instead of 52 straight down.
    const Vec2 foot = hip + Vec2{std::sin(swing) * 52.0f, std::cos(swing) * 52.0f};
    canvas.Fill(Capsule(hip, foot, 9.0f), color);
    // The hoof is drawn after the leg so that it covers the leg's lower end, and it points
    // slightly forward.
    canvas.Fill(Capsule(foot - Vec2{0.0f, 4.0f}, foot + Vec2{6.0f, 2.0f}, 10.0f), Darker(color, 0.4f));
}

void DrawWool(Canvas& canvas, Vec2 centre, const Color& wool) {
    const Vec2 puffs[] = {{-46, 0}, {-26, -26}, {0, -32},  {28, -26}, {46, -2},
                          {30, 22}, {0, 28},    {-30, 22}, {0, 0}};
    // The larger dark circles are finished before the wool circles start. That leaves a 4 pixel
    // rim around the whole cluster, whereas a single loop would draw dark rings across puffs that
    // were already filled.
    for (const Vec2& p : puffs) canvas.Fill(Circle(centre + p, 34.0f), Inked(wool, 0.55f));
    // The gradient's centre is shifted up and left of the puff, so the light patch looks lit from
    // that side.
    for (const Vec2& p : puffs)
        canvas.Fill(Circle(centre + p, 30.0f), RadialGradient(centre + p + Vec2{-8, -10}, 40.0f,
                                                              {{0.0f, Lighter(wool, 0.35f)}, {1.0f, wool}}));
}

// Offsets are measured from the head's centre, so the accessory follows the head from pose to
// pose.
void DrawAccessory(Canvas& canvas, Vec2 head, Accessory accessory) {
    switch (accessory) {
        case Accessory::None:
            break;
        case Accessory::Headband:
            canvas.Fill(Capsule(head + Vec2{-28, -20}, head + Vec2{22, -26}, 8.0f), Hex(0xE0322E));
            canvas.Fill(Capsule(head + Vec2{-28, -20}, head + Vec2{-52, -6}, 5.0f), Hex(0xE0322E));
            break;
        case Accessory::Bow:
            canvas.Fill(Polygon({head + Vec2{-6, -34}, head + Vec2{-34, -52}, head + Vec2{-34, -18}}),
                        Hex(0xD6246E));
            canvas.Fill(Polygon({head + Vec2{-6, -34}, head + Vec2{22, -52}, head + Vec2{22, -18}}),
                        Hex(0xD6246E));
            canvas.Fill(Circle(head + Vec2{-6, -34}, 8.0f), Hex(0xA0154F));
            break;
        case Accessory::Shades:
            canvas.Fill(RoundBox({head.x - 6, head.y - 16, head.x + 34, head.y + 2}, 7.0f), Hex(0x151515));
            canvas.Fill(Capsule(head + Vec2{-6, -9}, head + Vec2{-30, -12}, 3.0f), Hex(0x151515));
            break;
        case Accessory::Crown:
            canvas.Fill(Polygon({head + Vec2{-26, -26}, head + Vec2{-26, -56}, head + Vec2{-13, -40},
                                 head + Vec2{0, -60}, head + Vec2{13, -40}, head + Vec2{26, -56},
                                 head + Vec2{26, -26}}),
                        Hex(0xFFD21F));
            canvas.Fill(Circle(head + Vec2{0, -34}, 5.0f), Hex(0xE0322E));
            break;
        case Accessory::Horns:
            canvas.Fill(Arc(head + Vec2{-22, -14}, 18.0f, Pi * 0.9f, Pi * 2.3f, 9.0f), Hex(0xC9A36A));
            break;
    }
}

void DrawHead(Canvas& canvas, const SheepLook& look, const Pose& pose) {
    const Vec2 h = pose.head;
    // Drawn before the head so that the head hides the ear's inner end.
    canvas.Fill(Ellipse(h + Vec2{-24, -14}, 16.0f, 9.0f), Darker(look.face, 0.2f));  // ear
    // This ellipse is 3 pixels larger than the face painted over it, and what stays visible is the
    // face's outline.
    canvas.Fill(Ellipse(h, 34.0f, 28.0f), Inked(look.face, 0.5f));
    canvas.Fill(Ellipse(h, 31.0f, 25.0f), look.face);
    canvas.Fill(Circle(h + Vec2{-14, -26}, 16.0f), look.wool);  // the tuft
    canvas.Fill(Circle(h + Vec2{12, -6}, 9.0f), Hex(0xFFFFFF));
    // The tilt does not rotate the head; it slides the pupil. A tilt of 0.35 moves it about 2
    // pixels forward and -0.25 moves it 1.5 back.
    canvas.Fill(Circle(h + Vec2{14 + pose.headTilt * 6.0f, -5}, 4.5f), Hex(0x111111));
    canvas.Fill(Ellipse(h + Vec2{26, 10}, 5.0f, 3.5f), Darker(look.face, 0.5f));
    DrawAccessory(canvas, h, look.accessory);
}

// Paints from back to front. The legs come before the wool, whose puffs hide the hips, and the
// head comes last so that it overlaps the body. The shadow stays at a fixed spot whatever the
// pose, so a bobbing body seems to move against the ground.
Canvas DrawSheep(const SheepLook& look, const Pose& pose) {
    Canvas canvas(kSheepSize, kSheepSize);
    canvas.Fill(Ellipse({128, 236}, 90.0f, 10.0f), Hex(0x000000, 0.18f), 6.0f);  // shadow
    const Color leg = Darker(look.face, 0.15f);
    DrawLeg(canvas, pose.body + Vec2{-40, 24}, pose.backLeg, leg);
    DrawLeg(canvas, pose.body + Vec2{34, 24}, pose.frontLeg, leg);
    DrawWool(canvas, pose.body, look.wool);
    DrawHead(canvas, look, pose);
    return canvas;
}

// Index 1 is the sunset farm; any other index gives the daytime meadow. The layers are painted
// from far to near: sky, sun, far hill, barn, near hill, fence.
Canvas Location(int index) {
    Canvas canvas(720, 1280);
    const bool sunset = index == 1;
    // The gradient ends at y = 900 although the canvas is 1280 tall, because the near hill covers
    // everything below 800.
    canvas.Fill(RoundBox(canvas.Area(), 0.0f),
                VerticalGradient(0.0f, 900.0f, sunset ? Hex(0xF46B45) : Hex(0x5DB8F5),
                                 sunset ? Hex(0xFFD59A) : Hex(0xCDEBFF)));
    canvas.Fill(Circle({sunset ? 360.0f : 580.0f, sunset ? 760.0f : 200.0f}, 90.0f),
                sunset ? Hex(0xFFE27A, 0.9f) : Hex(0xFFF3A0), 30.0f);
    const Color hill = sunset ? Hex(0x6E8B3D) : Hex(0x7CCB5B);
    // The far ridge waves between y = 660 and 740, and the near one between 760 and 800, so a band
    // of the darker hill stays visible.
    canvas.Fill(BelowCurve([](float x) { return 700.0f + 40.0f * std::sin(x / 120.0f); }, 0, 720, 1280),
                Darker(hill, 0.15f));
    // The barn's base at y = 760 lies below the far ridge, so it stands on that slope, and the
    // near hill painted next starts no higher than its base.
    if (sunset) {
        canvas.Fill(RoundBox({470, 560, 680, 760}, 6.0f), Hex(0xB0302A));  // the barn
        canvas.Fill(Polygon({{455, 570}, {575, 470}, {695, 570}}), Hex(0x7A1F1B));
        canvas.Fill(RoundBox({545, 660, 605, 760}, 4.0f), Hex(0xF3E3C0));
    }
    canvas.Fill(BelowCurve([](float x) { return 780.0f + 20.0f * std::sin(x / 90.0f + 1.0f); }, 0, 720, 1280),
                hill);
    for (int post = 0; post < 9; ++post) {
        const float x = 20.0f + post * 88.0f;
        canvas.Fill(RoundBox({x, 700, x + 14, 790}, 3.0f), Hex(0xF6EBD6));
    }
    canvas.Fill(RoundBox({0, 718, 720, 730}, 3.0f), Hex(0xF6EBD6));
    canvas.Fill(RoundBox({0, 748, 720, 760}, 3.0f), Hex(0xF6EBD6));
    return canvas;
}

Canvas BarBack() {
    Canvas canvas(320, 48);
    canvas.Fill(RoundBox(canvas.Area(), 24.0f), Hex(0x2A1A22, 0.85f));
    // The outline band is centred on its edge, so it reaches 1.5 pixels outwards. Pulling the box
    // in by 2 keeps the whole band on the canvas, and the corner radius shrinks by the same 2.
    canvas.Fill(Outline(RoundBox(Grown(canvas.Area(), -2.0f), 22.0f), 3.0f), Hex(0xFFFFFF, 0.9f));
    return canvas;
}

// At 304 by 32 the fill is 16 pixels smaller than BarBack both ways, which leaves an 8 pixel
// border when it is centred on it.
Canvas BarFill(Color from, Color to) {
    Canvas canvas(304, 32);
    canvas.Fill(RoundBox(canvas.Area(), 16.0f), LinearGradient({0, 0}, {304, 0}, {{0.0f, from}, {1.0f, to}}));
    canvas.Fill(RoundBox({8, 4, 296, 12}, 4.0f), Hex(0xFFFFFF, 0.35f));
    return canvas;
}

Canvas Dust() {
    Canvas canvas(64, 64);
    canvas.Fill(Circle({32, 32}, 20.0f), Hex(0xFFFFFF, 0.8f), 10.0f);
    return canvas;
}

Canvas StarSpark() {
    Canvas canvas(64, 64);
    canvas.Fill(Star({32, 33}, 28.0f, 12.0f, 5), Hex(0xFFFFFF));
    return canvas;
}

Canvas ConfettiPiece() {
    Canvas canvas(32, 16);
    canvas.Fill(RoundBox(canvas.Area(), 3.0f), Hex(0xFFFFFF));
    return canvas;
}

// Queues one job per frame, with names such as "sheep3_run2". The job copies the frame number and
// the pose function, so it does not depend on the loop variable. It keeps `out` by reference and
// `name` as a bare pointer, so both must live until the job has run; the callers pass string
// literals.
template <class PoseOf>
void QueueFlipBook(Jobs& jobs, AssetWriter& out, int sheep, const char* name, int frames, PoseOf poseOf) {
    for (int frame = 0; frame < frames; ++frame) {
        jobs.Add([&out, sheep, name, frame, poseOf] {
            out.Sprite("sheep" + std::to_string(sheep) + "_" + name + std::to_string(frame),
                       DrawSheep(kSheep[sheep], poseOf(frame)));
        });
    }
}
}  // namespace

// Both are declared here because QueueSheepAssets calls them first: the sprites are queued further
// down, the sounds in SheepSounds.cpp.
void QueueSheepSprites(Jobs& jobs, AssetWriter& out);
void QueueSheepSounds(Jobs& jobs, AssetWriter& out);

// Everything the sheep duel loads, pictures and sounds.
void QueueSheepAssets(Jobs& jobs, AssetWriter& out) {
    QueueSheepSounds(jobs, out);
    QueueSheepSprites(jobs, out);
}

void QueueSheepSprites(Jobs& jobs, AssetWriter& out) {
    for (int location = 0; location < 2; ++location)
        jobs.Add([&out, location] {
            out.Sprite("sheep_location" + std::to_string(location), Location(location));
        });
    // The loop follows the table's size, so a new look brings its own nine frames (2 idle, 4 run,
    // 3 punch) without changes here.
    for (int sheep = 0; sheep < static_cast<int>(std::size(kSheep)); ++sheep) {
        QueueFlipBook(jobs, out, sheep, "idle", kIdleFrames, IdlePose);
        QueueFlipBook(jobs, out, sheep, "run", kRunFrames, RunPose);
        QueueFlipBook(jobs, out, sheep, "punch", kPunchFrames, PunchPose);
    }
    jobs.Add([&out] { out.Sprite("sheep_bar_back", BarBack()); });
    jobs.Add([&out] { out.Sprite("sheep_bar_fill_left", BarFill(Hex(0x3FBF4A), Hex(0xB5F05A))); });
    jobs.Add([&out] { out.Sprite("sheep_bar_fill_right", BarFill(Hex(0xF07A1E), Hex(0xFFD23F))); });
    jobs.Add([&out] { out.Sprite("particle_dust", Dust()); });
    jobs.Add([&out] { out.Sprite("particle_star", StarSpark()); });
    jobs.Add([&out] { out.Sprite("particle_confetti", ConfettiPiece()); });
}
