// House ads: the game's own promotions of its mini-games, which the in-process ad SDK serves as
// interstitials, rewarded videos and the banner. Built from the menu's own art so that an ad
// looks like the game it leads to.
#include "AssetWriter.h"
#include "Cartoon.h"
#include "Jobs.h"
#include "ShapeOps.h"
#include "Text.h"
#include "Ui.h"

namespace {
constexpr Color Ink = Hex(0x2A1030);

// Gold lettering for titles, shared by the full-screen ads and the banner so that they match.
TextStyle Headline() {
    TextStyle style;
    style.top = Hex(0xFFF6A0);
    style.bottom = Hex(0xFFB21F);
    style.outline = Ink;
    style.outlineWidth = 8;
    style.shadow = WithAlpha(Ink, 0.6f);
    style.shadowOffset = {0, 6};
    return style;
}

TextStyle Plain() {
    TextStyle style;
    style.outline = Ink;
    style.outlineWidth = 5;
    return style;
}

void Backdrop(Canvas& c, Color top, Color bottom) {
    const float w = static_cast<float>(c.Width());
    const float h = static_cast<float>(c.Height());
    c.Fill(RoundBox(c.Area(), 0), VerticalGradient(0, h, top, bottom));
    for (int ray = 0; ray < 12; ++ray) {
        const float angle = ray * Pi / 6.0f;
        const Vec2 centre{w * 0.5f, h * 0.45f};
        const Shape beam = Polygon({centre, centre + Vec2{std::cos(angle), std::sin(angle)} * h,
                                    centre + Vec2{std::cos(angle + 0.2f), std::sin(angle + 0.2f)} * h});
        c.Fill(beam, Hex(0xFFFFFF, 0.07f));
    }
}

// Two push buttons meeting in the middle: the duel in one picture.
void Clash(Canvas& c, float centreY, int buttonSize) {
    // With a width of 720 and a size of 300, the left button starts at 97 and the right one at
    // 323, so they overlap by 74 pixels. The right one is drawn second and lies on top; the
    // sparkle marks the point of contact.
    const int x = c.Width() / 2;
    const int y = static_cast<int>(centreY) - buttonSize / 2;
    c.Draw(PushButton(true, buttonSize), x - buttonSize + buttonSize / 8, y);
    c.Draw(PushButton(false, buttonSize), x - buttonSize / 8, y);
    Sparkle(c, {static_cast<float>(x), centreY - buttonSize * 0.45f}, buttonSize * 0.18f, Hex(0xFFFFFF));
}

void CallToAction(Canvas& c, const std::string& label, float centreY) {
    // Centres by the size of the returned canvas rather than the requested 440 x 132, so any
    // margin the button art adds does not push it off centre.
    const Canvas button = PillButton(ButtonColor::Green, 440, 132);
    c.Draw(button, (c.Width() - button.Width()) / 2, static_cast<int>(centreY) - button.Height() / 2);
    Text::Draw(c, label, {c.Width() * 0.5f, centreY - 4}, 62, 380, Plain());
}

// The positions are fixed pixels for a 720 x 1280 page and do not scale. From the top: logo from
// 70, title around 380, buttons from 510 to 810, line around 930, call to action around 1100. The
// 600 wide logo starts at 60 to leave equal margins.
Canvas FullScreen(const std::string& title, const std::string& line, const std::string& action, Color top,
                  Color bottom) {
    Canvas c(720, 1280);
    Backdrop(c, top, bottom);
    const Canvas logo = Logo(600, 220);
    c.Draw(logo, 60, 70);
    Text::Draw(c, title, {360, 380}, 96, 660, Headline());
    Clash(c, 660, 300);
    Text::Draw(c, line, {360, 930}, 54, 640, Plain());
    CallToAction(c, action, 1100);
    return c;
}

Canvas Video() {
    Canvas c = FullScreen("ARM WRESTLING", "WATCH AND WIN COINS", "PLAY FREE", Hex(0x5A2CA8), Hex(0x1C0E48));
    // The coin is rendered once and stamped three times, at 160, 320 and 480. It is drawn after
    // the page because its row, starting at 480, reaches down over the top of the buttons.
    const Canvas coin = Coin(120);
    for (int i = 0; i < 3; ++i) c.Draw(coin, 160 + i * 160, 480);
    return c;
}

Canvas BannerAd() {
    Canvas c(640, 100);
    // An inset of 2 keeps the rounded plate clear of the canvas edge. The 84 pixel buttons leave 8
    // above and below and 10 at either end: 546 + 84 = 630 of 640.
    const Shape plate = RoundBox(Rect{2, 2, 638, 98}, 18);
    c.Fill(plate, LinearGradient({0, 0}, {640, 0}, {{0, Hex(0x2A4FC8)}, {1, Hex(0xD9262E)}}));
    c.Fill(Outline(Grow(plate, -4), 3), Hex(0xFFFFFF, 0.7f));
    c.Draw(PushButton(true, 84), 10, 8);
    Text::Draw(c, "ARM WRESTLING", {330, 40}, 40, 420, Headline());
    Text::Draw(c, "PLAY NOW IN POCKET DUELS", {330, 78}, 24, 420, Plain());
    c.Draw(PushButton(false, 84), 546, 8);
    return c;
}
}  // namespace

// Nothing is drawn here: each job renders and writes one sprite when the queue runs. The jobs hold
// out by reference, so the writer must outlive the run and accept calls from several threads at
// once.
void QueueHouseAdSprites(Jobs& jobs, AssetWriter& out) {
    jobs.Add([&out] {
        out.Sprite("housead_armwrestling", FullScreen("ARM WRESTLING", "BEAT THE BOT AT THE TABLE",
                                                      "PLAY NOW", Hex(0xFF8A3C), Hex(0x8A1A2E)));
    });
    jobs.Add([&out] {
        out.Sprite("housead_twoplayers", FullScreen("TWO PLAYERS", "ONE PHONE, TWO ARMS", "PLAY NOW",
                                                    Hex(0x3CB8FF), Hex(0x1A2E8A)));
    });
    jobs.Add([&out] { out.Sprite("housead_armwrestling_video", Video()); });
    jobs.Add([&out] { out.Sprite("housead_banner", BannerAd()); });
}
