// The shooting gallery's pictures: four cartoon bandits (billboards in the range, the head where
// the head's collider sits: its centre a fifth of the way down, its radius a seventh of the height),
// the hills behind the range, the scope's circle, the crosshair, the muzzle flash and the burst of
// a headshot, the enemy's shot, the controls, the zoom thumbnails of the menu, the two shooters
// and the lobby tiles of the gallery and the sniper range.
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Catalog.h"
#include "ShapeOps.h"

namespace {
struct BanditLook {
    Color coat;
    Color skin;
    Color hat;
    Color mask;
};
const BanditLook kBandits[] = {
    {Hex(0x8A3B2E), Hex(0xF2C29B), Hex(0x3A2A20), Hex(0xD8423A)},
    {Hex(0x2F5E8C), Hex(0xC98D63), Hex(0x1F1F28), Hex(0x2E2E38)},
    {Hex(0x4E7A3A), Hex(0xF5D0B0), Hex(0x6B4A2E), Hex(0xF2B233)},
    {Hex(0x6A3F8C), Hex(0x8D5A3B), Hex(0x2A2030), Hex(0xE8E4DA)},
};
const Color kInk = Hex(0x241A1E);

// 256 x 320, the root at the centre: head centre at y 67, radius 45; body from y 115 down.
Canvas Bandit(const BanditLook& look, int index) {
    Canvas canvas(256, 320);
    const float cx = 128.0f;
    // Legs and boots.
    canvas.Fill(RoundBox({cx - 46, 220, cx - 10, 312}, 10.0f), Darker(look.coat, 0.45f));
    canvas.Fill(RoundBox({cx + 10, 220, cx + 46, 312}, 10.0f), Darker(look.coat, 0.45f));
    canvas.Fill(RoundBox({cx - 52, 296, cx - 6, 318}, 8.0f), kInk);
    canvas.Fill(RoundBox({cx + 6, 296, cx + 52, 318}, 8.0f), kInk);
    // Coat, belt, arms holding a pistol up.
    canvas.Fill(Outline(RoundBox({cx - 62, 112, cx + 62, 240}, 28.0f), 6.0f), kInk);
    canvas.Fill(RoundBox({cx - 62, 112, cx + 62, 240}, 28.0f), look.coat);
    canvas.Fill(RoundBox({cx - 62, 200, cx + 62, 214}, 4.0f), Darker(look.coat, 0.6f));
    canvas.Fill(RoundBox({cx - 10, 198, cx + 10, 216}, 3.0f), Hex(0xE8C14A));
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    canvas.Fill(TaperedCapsule({cx + side * 54, 130}, {cx + side * 96, 96}, 15.0f, 12.0f),
                Darker(look.coat, 0.1f));
    canvas.Fill(Circle({cx + side * 98, 92}, 13.0f), look.skin);
    canvas.Fill(RoundBox({cx + side * 92 - 8, 50, cx + side * 92 + 8, 96}, 4.0f), kInk);
    canvas.Fill(TaperedCapsule({cx - side * 54, 130}, {cx - side * 66, 196}, 15.0f, 12.0f),
                Darker(look.coat, 0.1f));
    // The head, its mask across the eyes, and the hat on top.
    canvas.Fill(Circle({cx, 67}, 48.0f), kInk);
    canvas.Fill(Circle({cx, 67}, 43.0f), look.skin);
    canvas.Fill(RoundBox({cx - 44, 50, cx + 44, 74}, 10.0f), look.mask);
    canvas.Fill(Circle({cx - 17, 62}, 7.0f), Hex(0xFFFFFF));
    canvas.Fill(Circle({cx + 17, 62}, 7.0f), Hex(0xFFFFFF));
    canvas.Fill(Circle({cx - 16, 63}, 3.5f), kInk);
    canvas.Fill(Circle({cx + 18, 63}, 3.5f), kInk);
    canvas.Fill(Arc({cx, 88}, 14.0f, 0.3f, Pi - 0.3f, 4.0f), kInk);
    canvas.Fill(RoundBox({cx - 70, 26, cx + 70, 38}, 6.0f), look.hat);
    canvas.Fill(RoundBox({cx - 38, 0, cx + 38, 34}, 12.0f), look.hat);
    canvas.Fill(RoundBox({cx - 38, 22, cx + 38, 30}, 2.0f), Darker(look.hat, 0.5f));
    return canvas;
}

// Hills under a clear sky that fades out at the top into the cameras' sky colour.
Canvas Backdrop() {
    Canvas canvas(1024, 256);
    canvas.Fill(RoundBox({0, 0, 1024, 256}, 0.0f),
                VerticalGradient(0, 256, Hex(0x8CC7F5, 0.0f), Hex(0xCFE8FA)));
    canvas.Fill(
        BelowCurve([](float x) { return 120.0f + 40.0f * std::sin(x / 90.0f) + 18.0f * std::sin(x / 23.0f); },
                   0, 1024, 256),
        Hex(0x9DAFC4));
    canvas.Fill(BelowCurve([](float x) { return 170.0f + 22.0f * std::sin(x / 60.0f + 1.3f); }, 0, 1024, 256),
                Hex(0xC9A978));
    canvas.Fill(BelowCurve([](float x) { return 215.0f + 10.0f * std::sin(x / 35.0f + 0.4f); }, 0, 1024, 256),
                Hex(0xDCBF8A));
    return canvas;
}

// Black round a clear circle, with the reticle's lines across it.
Canvas ScopeOverlay() {
    Canvas canvas(360, 640);
    const Vec2 centre{180.0f, 320.0f};
    canvas.Fill(Subtract(RoundBox(canvas.Area(), 0.0f), Circle(centre, 170.0f)), Hex(0x050505));
    canvas.Fill(Outline(Circle(centre, 170.0f), 8.0f), Hex(0x1A1A1A));
    canvas.Fill(RoundBox({centre.x - 1.5f, 160, centre.x + 1.5f, 480}, 1.0f), Hex(0x101010, 0.9f));
    canvas.Fill(RoundBox({20, centre.y - 1.5f, 340, centre.y + 1.5f}, 1.0f), Hex(0x101010, 0.9f));
    for (int tick = -3; tick <= 3; ++tick) {
        if (tick == 0) continue;
        const float y = centre.y + tick * 22.0f;
        canvas.Fill(RoundBox({centre.x - 8, y - 1.5f, centre.x + 8, y + 1.5f}, 1.0f), Hex(0x101010, 0.9f));
    }
    canvas.Fill(Circle(centre, 3.0f), Hex(0xE02020));
    return canvas;
}

// The red flash of a shot taken: deep red at the edges, clear in the middle, so that the range
// stays in view while it fades.
Canvas BloodVignette() {
    Canvas canvas(180, 320);
    canvas.Fill(RoundBox(canvas.Area(), 0.0f), RadialGradient({90, 160}, 190.0f,
                                                              {{0.0f, Hex(0xC01010, 0.0f)},
                                                               {0.45f, Hex(0xC01010, 0.15f)},
                                                               {1.0f, Hex(0x9A0808, 0.95f)}}));
    return canvas;
}

Canvas Crosshair() {
    Canvas canvas(96, 96);
    const Color line = Hex(0xFFFFFF, 0.95f);
    canvas.Fill(Outline(Circle({48, 48}, 28.0f), 5.0f), Hex(0x000000, 0.5f));
    canvas.Fill(Outline(Circle({48, 48}, 28.0f), 3.0f), line);
    for (const Rect bar :
         {Rect{45, 4, 51, 30}, Rect{45, 66, 51, 92}, Rect{4, 45, 30, 51}, Rect{66, 45, 92, 51}})
        canvas.Fill(RoundBox(bar, 2.0f), line);
    canvas.Fill(Circle({48, 48}, 4.0f), Hex(0xFF3030));
    return canvas;
}

Canvas Flash(Color core, Color rim) {
    Canvas canvas(128, 128);
    canvas.Fill(Star({64, 64}, 60.0f, 22.0f, 8), rim, 4.0f);
    canvas.Fill(Circle({64, 64}, 24.0f), core, 6.0f);
    return canvas;
}

Canvas Burst() {
    Canvas canvas(160, 160);
    canvas.Fill(Star({80, 80}, 74.0f, 34.0f, 10), Hex(0xFFD23F));
    canvas.Fill(Star({80, 80}, 52.0f, 24.0f, 10), Hex(0xFF6A2A));
    canvas.Fill(Circle({80, 80}, 18.0f), Hex(0xFFFFFF));
    return canvas;
}

// A round control with a symbol drawn by `symbol`.
template <class Symbol>
Canvas RoundControl(Color face, Symbol symbol) {
    Canvas canvas(200, 200);
    canvas.Fill(Circle({100, 104}, 92.0f), Hex(0x000000, 0.35f), 6.0f);
    canvas.Fill(Circle({100, 100}, 90.0f), Darker(face, 0.35f));
    canvas.Fill(Circle({100, 96}, 82.0f), face);
    canvas.Fill(Outline(Circle({100, 96}, 82.0f), 5.0f), Hex(0xFFFFFF, 0.8f));
    symbol(canvas);
    return canvas;
}

void BulletSymbol(Canvas& canvas) {
    canvas.Fill(RoundBox({84, 70, 116, 140}, 4.0f), Hex(0xFFE08A));
    canvas.Fill(Union(Circle({100, 70}, 16.0f), RoundBox({84, 70, 116, 80}, 0.0f)), Hex(0xD9A441));
    canvas.Fill(RoundBox({80, 132, 120, 142}, 3.0f), Hex(0xB98A30));
}

void ScopeSymbol(Canvas& canvas) {
    canvas.Fill(Outline(Circle({100, 96}, 40.0f), 9.0f), Hex(0xFFFFFF));
    canvas.Fill(RoundBox({97, 50, 103, 142}, 2.0f), Hex(0xFFFFFF));
    canvas.Fill(RoundBox({54, 93, 146, 99}, 2.0f), Hex(0xFFFFFF));
}

void ReloadSymbol(Canvas& canvas) {
    canvas.Fill(Arc({100, 96}, 38.0f, 0.5f, 2.0f * Pi - 0.4f, 11.0f), Hex(0xFFFFFF));
    canvas.Fill(Polygon({{138, 70}, {142, 108}, {112, 92}}), Hex(0xFFFFFF));
}

// The menu's zoom choice: the same bandit, nearer with every level, inside the scope's circle.
Canvas ZoomThumb(int level) {
    Canvas canvas(400, 260);
    canvas.Fill(RoundBox(canvas.Area(), 18.0f), VerticalGradient(0, 260, Hex(0x8CC7F5), Hex(0xDCBF8A)));
    const Canvas bandit = Bandit(kBandits[level], level);
    const int height = 60 + level * 45;
    const Canvas small = bandit.Resized(height * 256 / 320, height);
    canvas.Draw(small, 200 - small.Width() / 2, 130 - small.Height() / 2);
    canvas.Fill(Subtract(RoundBox(canvas.Area(), 18.0f), Circle({200, 130}, 118.0f)), Hex(0x0A0A0A, 0.9f));
    canvas.Fill(Outline(Circle({200, 130}, 118.0f), 6.0f), Hex(0x2A2A2A));
    return canvas;
}

// A shooter's portrait: a hat and a scarf over a friendly face.
Canvas Shooter(Color hat, Color scarf, Color skin) {
    Canvas canvas(300, 300);
    canvas.Fill(RoundBox(canvas.Area(), 30.0f), VerticalGradient(0, 300, Hex(0xF3D9A4), Hex(0xC98B4A)));
    canvas.Fill(RoundBox({60, 200, 240, 320}, 60.0f), scarf);
    canvas.Fill(Circle({150, 150}, 74.0f), kInk);
    canvas.Fill(Circle({150, 150}, 68.0f), skin);
    canvas.Fill(Circle({124, 146}, 9.0f), kInk);
    canvas.Fill(Circle({176, 146}, 9.0f), kInk);
    canvas.Fill(Arc({150, 172}, 22.0f, 0.4f, Pi - 0.4f, 6.0f), kInk);
    canvas.Fill(RoundBox({40, 86, 260, 104}, 9.0f), hat);
    canvas.Fill(RoundBox({92, 30, 208, 98}, 24.0f), hat);
    return canvas;
}

struct ShooterLook {
    Color hat;
    Color scarf;
    Color skin;
};
const ShooterLook kShooters[] = {
    {Hex(0x6B4A2E), Hex(0xD8423A), Hex(0xF2C29B)}, {Hex(0x2E4A2E), Hex(0x2F5E8C), Hex(0xC98D63)},
    {Hex(0x1F1F28), Hex(0xF2B233), Hex(0xF5D0B0)}, {Hex(0x8C5A2E), Hex(0x4E7A3A), Hex(0x8D5A3B)},
    {Hex(0x3A3437), Hex(0xE8E4DA), Hex(0xF2C29B)}, {Hex(0x5B3A24), Hex(0x6A3F8C), Hex(0xC98D63)},
    {Hex(0xE8E4DA), Hex(0x2E2E38), Hex(0xF5D0B0)}, {Hex(0x7A1F1B), Hex(0x3FB6A8), Hex(0x8D5A3B)},
    {Hex(0x2F5E8C), Hex(0xF28A3A), Hex(0xF2C29B)}, {Hex(0x4E7A3A), Hex(0xE04848), Hex(0xC98D63)},
};

// A lobby tile (the size of the location thumbnails): a bandit beside a target board, with the
// scope's cross over the board or a rifle across it.
Canvas Tile(bool rifle) {
    Canvas canvas(400, 260);
    canvas.Fill(RoundBox(canvas.Area(), 18.0f), VerticalGradient(0, 260, Hex(0x8CC7F5), Hex(0xDCBF8A)));
    const Canvas bandit = Bandit(kBandits[rifle ? 1 : 0], rifle ? 1 : 0).Resized(154, 192);
    canvas.Draw(bandit, 24, 52);
    const Vec2 board{270.0f, 130.0f};
    for (int ring = 0; ring < 4; ++ring)
        canvas.Fill(Circle(board, 96.0f - ring * 24.0f), ring % 2 == 0 ? Hex(0xF4F1EA) : Hex(0xD8423A));
    if (rifle) {
        canvas.Fill(RotateAbout(RoundBox({150, 120, 390, 140}, 6.0f), board, -0.5f), Hex(0x2A2C33));
        canvas.Fill(RotateAbout(RoundBox({230, 100, 310, 114}, 6.0f), board, -0.5f), Hex(0x1A1B20));
    } else {
        canvas.Fill(Outline(Circle(board, 70.0f), 12.0f), Hex(0x1A1B20));
        canvas.Fill(RoundBox({board.x - 4, 42, board.x + 4, 218}, 3.0f), Hex(0x1A1B20));
        canvas.Fill(RoundBox({board.x - 88, board.y - 4, board.x + 88, board.y + 4}, 3.0f), Hex(0x1A1B20));
    }
    return canvas;
}
}  // namespace

void QueueGallerySprites(Jobs& jobs, AssetWriter& out) {
    for (int i = 0; i < static_cast<int>(std::size(kBandits)); ++i) {
        jobs.Add([&out, i] { out.Sprite("gallery_enemy" + std::to_string(i), Bandit(kBandits[i], i)); });
        jobs.Add([&out, i] { out.Sprite("gallery_zoom" + std::to_string(i), ZoomThumb(i)); });
    }
    jobs.Add([&out] { out.Sprite("gallery_backdrop", Backdrop()); });
    jobs.Add([&out] { out.Sprite("gallery_scope", ScopeOverlay()); });
    jobs.Add([&out] { out.Sprite("gallery_crosshair", Crosshair()); });
    jobs.Add([&out] { out.Sprite("gallery_blood", BloodVignette()); });
    jobs.Add([&out] { out.Sprite("gallery_muzzle", Flash(Hex(0xFFFFE0), Hex(0xFFB02A, 0.9f))); });
    jobs.Add([&out] { out.Sprite("gallery_enemy_flash", Flash(Hex(0xFFF0C0), Hex(0xFF5A1F, 0.9f))); });
    jobs.Add([&out] { out.Sprite("gallery_headshot", Burst()); });
    jobs.Add([&out] { out.Sprite("gallery_fire_button", RoundControl(Hex(0xD8423A), BulletSymbol)); });
    jobs.Add([&out] { out.Sprite("gallery_scope_button", RoundControl(Hex(0x2F5E8C), ScopeSymbol)); });
    jobs.Add([&out] { out.Sprite("gallery_reload_button", RoundControl(Hex(0x4E7A3A), ReloadSymbol)); });
    for (int i = 0; i < static_cast<int>(std::size(kShooters)); ++i) {
        jobs.Add([&out, i] {
            const ShooterLook& look = kShooters[i];
            out.Sprite("gallery_shooter" + std::to_string(i), Shooter(look.hat, look.scarf, look.skin));
        });
    }
    jobs.Add([&out] { out.Sprite("gallery_thumb", Tile(false)); });
    jobs.Add([&out] { out.Sprite("sniper_thumb", Tile(true)); });
}
