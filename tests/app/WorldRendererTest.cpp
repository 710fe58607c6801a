// Screenshots of small scenes built here, checked against what the scene holds: a widget's
// rectangle has its colour and the pixels around it the background's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "app/ScaledCopies.h"
#include "platform/Debug.h"
#include "platform/audio/Resources.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UITexture.h"

namespace render_test {
namespace {

// Draws small scenes through Render, then compares the returned shot with what the scene should
// show. Points given to At and the probes are canvas points, with the origin in the middle and y
// growing upwards. ExpectPixels tests exact colours at chosen points, while InkIn measures areas
// where text or a mostly see-through picture lies. PictureTest adds PNG files of its own and
// points Resources at them before a test draws. Loops over cases build a new World for each, so
// nothing from the case before is in the shot.
struct Probe {
    glm::vec2 at;  // canvas point
    Uint32 expected;
};

// Colours must match exactly, so probes belong a few points away from edges and never on a blended
// one. A miss does not stop the test: the remaining probes are still compared, and what tells
// apart several calls in one test.
void ExpectPixels(const SurfacePtr& shot, std::initializer_list<Probe> probes, const char* what = "") {
    for (const Probe& p : probes) {
        EXPECT_EQ(At(shot, p.at.x, p.at.y), p.expected)
            << what << " at (" << p.at.x << ", " << p.at.y << ") " << std::hex << At(shot, p.at.x, p.at.y);
    }
}

// Pictures in a resource folder of their own: "twotone" is red above and blue below; "quarters"
// is red, green / blue, white; "corner" is see-through but for a red square at its top left.
class PictureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Taken before the first ASSERT below, because TearDown runs even after SetUp gives up
        // early and needs the old root to put back.
        previousRoot = Resources::Root();
        root = std::filesystem::temp_directory_path() / ("pd-render-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "Sprites");
        SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Rect top{0, 0, 64, 32}, bottom{0, 32, 64, 32};
        SDL_FillRect(picture.get(), &top, kRed);
        SDL_FillRect(picture.get(), &bottom, kBlue);
        ASSERT_EQ(IMG_SavePNG(picture.get(), (root / "Sprites" / "twotone.png").string().c_str()), 0);
        // Painted over the two-tone picture: only the right half changes, so the left keeps red
        // above and blue below.
        SDL_Rect topRight{32, 0, 32, 32}, bottomRight{32, 32, 32, 32};
        SDL_FillRect(picture.get(), &topRight, kGreen);
        SDL_FillRect(picture.get(), &bottomRight, 0xFFFFFFFF);
        ASSERT_EQ(IMG_SavePNG(picture.get(), (root / "Sprites" / "quarters.png").string().c_str()), 0);
        // The fill overwrites alpha as well as colour, so all that the red corner does not cover
        // is fully see-through.
        SDL_FillRect(picture.get(), nullptr, 0);
        SDL_Rect corner{0, 0, 16, 16};
        SDL_FillRect(picture.get(), &corner, kRed);
        ASSERT_EQ(IMG_SavePNG(picture.get(), (root / "Sprites" / "corner.png").string().c_str()), 0);
        // From here a scene names a picture without folder or ending: "twotone" stands for
        // Sprites/twotone.png under this root.
        Resources::SetRoot(root);
    }
    void TearDown() override {
        // The root is static state that outlives this test, so it goes back before the folder it
        // points to is removed.
        Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
        RenderTest::TearDown();
    }
    std::filesystem::path root, previousRoot;
};

TEST_F(RenderTest, ASpriteFillsItsRectangleWithItsColour) {
    // Centre and size: the box spans x 60 to 140 and y 180 to 220. The probes lie one or two
    // points inside those edges and three outside, and the last one, at the mirrored place, would
    // catch a flipped axis.
    Sprite("Box", {100, 200}, {80, 40}, kRed);
    const SurfacePtr shot = Render(world);
    ExpectPixels(shot, {{{100, 200}, kRed},
                        {{61, 181}, kRed},
                        {{138, 218}, kRed},
                        {{61, 218}, kRed},
                        {{138, 181}, kRed},
                        {{57, 200}, kBackground},
                        {{143, 200}, kBackground},
                        {{100, 223}, kBackground},
                        {{100, 177}, kBackground},
                        {{-100, -200}, kBackground}});
}

TEST_F(RenderTest, ALabelDrawsItsTextWithinItsRectangle) {
    Label("Title", "Duel!", {-100, -300}, {300, 80}).fontSize = 48;
    const SurfacePtr shot = Render(world);
    EXPECT_GT(InkIn(shot, {-100, -300}, {300, 80}), 300);
    // Ink in a canvas-sized area round the label, less the ink in its own rectangle, leaves what
    // spilled over: none.
    EXPECT_EQ(InkIn(shot, {-100, -300}, {720, 1280}) - InkIn(shot, {-100, -300}, {300, 80}), 0);
}

TEST_F(RenderTest, ALabelAlignsItsTextWithinItsWidth) {
    // The label is 450 wide, so it has three thirds of 150, centred at -150, 0 and 150. Short text
    // must lie wholly in the third its alignment names.
    const std::pair<TextAlignment, float> cases[] = {
        {TextAlignment::Left, -150.0f}, {TextAlignment::Center, 0.0f}, {TextAlignment::Right, 150.0f}};
    for (auto [alignment, third] : cases) {
        World scene;
        GameObject& object = scene.CreateGameObject("Label");
        UILabel& label = object.AddComponent<UILabel>();
        label.SetText("ab");
        label.width = 450;
        label.height = 80;
        label.alignment = alignment;
        const SurfacePtr shot = Render(scene);
        EXPECT_GT(InkIn(shot, {third, 0}, {150, 80}), 100) << static_cast<int>(alignment);
        // Equal counts for the whole label and the one third mean that the other two thirds hold
        // no ink.
        EXPECT_EQ(InkIn(shot, {0, 0}, {450, 80}), InkIn(shot, {third, 0}, {150, 80}))
            << static_cast<int>(alignment);
    }
}

TEST_F(RenderTest, InactiveObjectsAndDisabledWidgetsAreNotDrawn) {
    GameObject& hiddenPanel = world.CreateGameObject("Hidden Panel");
    Sprite("In Hidden Panel", {0, 0}, {100, 100}, kRed, 0, &hiddenPanel);
    hiddenPanel.SetActive(false);
    Sprite("Disabled", {200, 0}, {100, 100}, kGreen).SetEnabled(false);
    Sprite("Shown", {-200, 0}, {100, 100}, kBlue);
    const SurfacePtr shot = Render(world);
    ExpectPixels(shot, {{{0, 0}, kBackground}, {{200, 0}, kBackground}, {{-200, 0}, kBlue}});
}

TEST_F(RenderTest, HigherDepthIsOnTopAndEqualDepthsGoInCreationOrder) {
    Sprite("Front", {0, 0}, {200, 200}, kRed, 2);
    Sprite("Back", {50, 50}, {200, 200}, kGreen, 1);
    Sprite("Later Twin", {-50, -50}, {200, 200}, kBlue, 2);
    const SurfacePtr shot = Render(world);
    // At (60, 60) red beats green by depth although green was created later. At (-20, -20) all
    // three overlap, and blue beats red, its equal in depth, by being created last. At (120, 120)
    // only green reaches.
    ExpectPixels(shot, {{{60, 60}, kRed}, {{120, 120}, kGreen}, {{-20, -20}, kBlue}, {{80, 80}, kRed}});
}

TEST_F(RenderTest, ScaleOfTheParentsScalesTheWidget) {
    GameObject& panel = world.CreateGameObject("Panel");
    panel.transform().SetLocalPosition({100, 0, 0});
    panel.transform().SetLocalScale({2, 0.5f, 1});
    Sprite("Box", {50, 100}, {100, 100}, kRed, 0, &panel);
    const SurfacePtr shot = Render(world);
    // Centre at (100 + 2 * 50, 0.5 * 100), 200 wide and 50 high.
    ExpectPixels(shot, {{{200, 50}, kRed},
                        {{102, 50}, kRed},
                        {{298, 50}, kRed},
                        {{200, 73}, kRed},
                        {{96, 50}, kBackground},
                        {{304, 50}, kBackground},
                        {{200, 78}, kBackground}});
}

struct FillCase {
    FillDirection direction;
    float amount;
    std::vector<glm::vec2> coloured;  // relative to the centre of a 200x200 sprite
    std::vector<glm::vec2> empty;
};

TEST_F(RenderTest, FillAmountShowsPartOfTheSprite) {
    // Horizontal fills from the left and vertical from the bottom: 0.25 of 200 colours y -100 to
    // -50, so -60 is in and -40 is out. Radial starts at the top and runs clockwise: 0.6 is 216
    // degrees, so (-5, -90) at about 183 is coloured and (-80, -60) at about 233 is empty.
    const FillCase cases[] = {
        {FillDirection::Horizontal, 0.5f, {{-90, 0}, {-10, 90}, {-10, -90}}, {{10, 0}, {90, 0}}},
        {FillDirection::Horizontal, 0.0f, {}, {{-90, 0}, {0, 0}, {90, 0}}},
        {FillDirection::Vertical, 0.25f, {{0, -90}, {-90, -60}}, {{0, -40}, {0, 90}}},
        {FillDirection::Radial360, 0.25f, {{50, 50}, {5, 90}, {90, 5}}, {{-50, 50}, {50, -50}, {-50, -50}}},
        {FillDirection::Radial360,
         0.6f,
         {{50, 50}, {50, -50}, {-5, -90}},
         {{-50, 50}, {-90, -5}, {-80, -60}}},
        {FillDirection::Radial360, 1.0f, {{50, 50}, {-50, 50}, {-90, 90}, {90, -90}}, {}},
    };
    for (const FillCase& c : cases) {
        World scene;
        UISprite& sprite = scene.CreateGameObject("Gauge").AddComponent<UISprite>();
        sprite.width = sprite.height = 200;
        sprite.color = ColorOf(kGreen);
        sprite.fillDirection = c.direction;
        sprite.SetFillAmount(c.amount);
        const SurfacePtr shot = Render(scene);
        for (glm::vec2 p : c.coloured) {
            EXPECT_EQ(At(shot, p.x, p.y), kGreen)
                << static_cast<int>(c.direction) << " " << c.amount << " at " << p.x << "," << p.y;
        }
        for (glm::vec2 p : c.empty) {
            EXPECT_EQ(At(shot, p.x, p.y), kBackground)
                << static_cast<int>(c.direction) << " " << c.amount << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(RenderTest, OpacityBlendsWithWhatIsBehind) {
    Sprite("Black", {0, 0}, {100, 100}, 0xFF000000);
    Sprite("Veil", {0, 0}, {100, 100}, 0xFFFFFFFF).SetAlpha(0.5f);
    const SurfacePtr shot = Render(world);
    const Uint32 pixel = At(shot, 0, 0);
    // White at half opacity over black gives 255 * 0.5 = 127.5; the tolerance of 2 leaves room for
    // rounding in the blend.
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 128, 2);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 128, 2);
}

TEST_F(RenderTest, APressedButtonSinksInAndDarkens) {
    UISprite& face = Sprite("Push", {0, 0}, {200, 100}, 0xFFFFFFFF);
    face.gameObject().AddComponent<UIButton>();
    Label("Caption", "GO", {0, 0}, {200, 100}, &face.gameObject());
    ExpectPixels(Render(world), {{{97, 0}, 0xFFFFFFFF}}, "released");
    UICamera::Notify(face.gameObject(), true);
    const SurfacePtr pressed = Render(world);
    // The released face reaches x = 100. Pressed, it must end between 90 and 97, and its white
    // must drop to 0xCC, which is 204 or 0.8 of 255.
    ExpectPixels(pressed, {{{97, 0}, kBackground}, {{90, 0}, 0xFFCCCCCC}}, "pressed");
    UICamera::Notify(face.gameObject(), false);
    ExpectPixels(Render(world), {{{97, 0}, 0xFFFFFFFF}}, "released again");
}

TEST_F(RenderTest, ASliderShowsItsValueOverItsBackground) {
    GameObject& object = world.CreateGameObject("Power");
    UISlider& slider = object.AddComponent<UISlider>();
    slider.width = 400;
    slider.height = 40;
    slider.color = ColorOf(kRed);
    slider.backgroundColor = ColorOf(kBlue);
    slider.SetValue(0.25f);
    // A quarter of 400 is 100 points, so from the left edge at -200 the value ends at x = -100;
    // the probes at -110 and -90 stand on either side of that.
    ExpectPixels(Render(world), {{{-190, 0}, kRed}, {{-110, 0}, kRed}, {{-90, 0}, kBlue}, {{190, 0}, kBlue}});
}

TEST_F(RenderTest, TextIsRenderedOnceWhileItStaysTheSame) {
    UILabel& label = Label("Score", "0", {0, 0}, {200, 80});
    for (int i = 0; i < 3; ++i) Render(world);
    // Three frames with the same text cost one rendering. The count runs on for the renderer's
    // life, so the changed text below makes it 2, however many frames follow.
    EXPECT_EQ(renderer->texts().renders(), 1);
    label.SetText("1");
    Render(world);
    Render(world);
    EXPECT_EQ(renderer->texts().renders(), 2);
}

TEST_F(PictureTest, AMissingOrBrokenPictureIsOneErrorNamingTheFileAndAVisibleChecker) {
    std::ofstream(root / "Sprites" / "broken.png") << "not a picture";
    const std::pair<const char*, const char*> cases[] = {{"no-such-picture", "picture: missing "},
                                                         {"broken", "picture: cannot read "}};
    for (auto [name, complaint] : cases) {
        LogCapture log;
        World scene;
        UISprite& sprite = scene.CreateGameObject("Ghost").AddComponent<UISprite>();
        sprite.sprite = {name};
        sprite.width = sprite.height = 200;
        // Black on purpose: the checker must still come out in its own magenta and grey, not
        // darkened by the widget's tint.
        sprite.color = ColorOf(0xFF000000);
        // The first of two frames: a complaint made anew for each frame would give two lines and
        // break the count of one below.
        Render(scene);
        const SurfacePtr shot = Render(scene);
        ASSERT_EQ(log.lines.size(), 1u) << name;
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        // rfind with position 0 can match only at the start, so this asks that the line begins
        // with the complaint.
        EXPECT_EQ(log.lines[0].text.rfind(complaint, 0), 0u) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find((root / "Sprites" / (std::string(name) + ".png")).string()),
                  std::string::npos)
            << log.lines[0].text;
        int magenta = 0, grey = 0;
        // Steps of 6 from -90 to 90 give 31 by 31, or 961 samples, and each of the two colours
        // must take more than 100 of them.
        for (int y = -90; y <= 90; y += 6) {
            for (int x = -90; x <= 90; x += 6) {
                magenta += At(shot, static_cast<float>(x), static_cast<float>(y)) == 0xFFFF00FF;
                grey += At(shot, static_cast<float>(x), static_cast<float>(y)) == 0xFF808080;
            }
        }
        EXPECT_GT(magenta, 100) << name;
        EXPECT_GT(grey, 100) << name;
        int written = 0;  // the picture's name, across the checker
        for (int y = -12; y <= 12; ++y) {
            for (int x = -90; x <= 90; ++x) {
                const Uint32 pixel = At(shot, static_cast<float>(x), static_cast<float>(y));
                // Whatever is neither checker colour counts as lettering, blended glyph edges
                // included; only a strip of 25 rows across the middle is searched.
                written += pixel != 0xFFFF00FF && pixel != 0xFF808080;
            }
        }
        EXPECT_GT(written, 100) << name;
    }
}

// Positive degrees turn anticlockwise: 90 takes (0, 200) to (-200, 0). The picture's upper side
// turns with it, from (0, 1) to (-1, 0).
struct TurnCase {
    float degrees;
    glm::vec2 centre;   // where the child at (0, 200) of the turned panel lands
    glm::vec2 redSide;  // which side of it shows the picture's upper (red) half
};

TEST_F(PictureTest, TurnedPanelsTurnTheirPicturesAboutTheirPivot) {
    const TurnCase cases[] = {
        {0, {0, 200}, {0, 1}}, {180, {0, -200}, {0, -1}}, {90, {-200, 0}, {-1, 0}}, {-90, {200, 0}, {1, 0}}};
    for (const TurnCase& c : cases) {
        World scene;
        GameObject& pivot = scene.CreateGameObject("Pivot");
        pivot.transform().SetLocalEulerAngles({0, 0, c.degrees});
        GameObject& arm = scene.CreateGameObject("Arm", &pivot);
        arm.transform().SetLocalPosition({0, 200, 0});
        UISprite& sprite = arm.AddComponent<UISprite>();
        sprite.sprite = {"twotone"};
        sprite.width = sprite.height = 100;
        const SurfacePtr shot = Render(scene);
        // 25 is a quarter of the picture's 100, so these points fall in the middle of the red half
        // and of the blue half.
        const glm::vec2 red = c.centre + c.redSide * 25.0f;
        const glm::vec2 blue = c.centre - c.redSide * 25.0f;
        EXPECT_EQ(At(shot, red.x, red.y), kRed) << c.degrees;
        EXPECT_EQ(At(shot, blue.x, blue.y), kBlue) << c.degrees;
        // Swapping x and y of redSide steps sideways along the seam between the colours, so only
        // "not background" can be asked. The half width is 50: 45 is still on the picture and 60,
        // below, is off it.
        EXPECT_NE(At(shot, c.centre.x + 45 * c.redSide.y, c.centre.y + 45 * c.redSide.x), kBackground)
            << c.degrees;
        EXPECT_EQ(At(shot, c.centre.x + 60 * c.redSide.y, c.centre.y + 60 * c.redSide.x), kBackground)
            << c.degrees;
    }
}

// A turned picture is drawn from its inked part only; that part lands where the whole would put it.
TEST_F(PictureTest, ATurnedPictureWithMarginsShowsItsInkWhereTheWholeWouldPutIt) {
    struct Case {
        float degrees;
        float mirror;  // -1: mirrored left to right
        glm::vec2 ink;
    };
    // The 16 pixel corner of a 64 pixel picture drawn at 160 is a 40 point square centred at (-60,
    // 60). Turned by 90 that is (-60, -60), and by 30 about (-82, 22). The mirror applies before
    // the turn: (60, 60) turned by 90 gives (-60, 60).
    const Case cases[] = {{90, 1, {-60, -60}}, {-90, 1, {60, 60}}, {30, 1, {-82, 22}}, {90, -1, {-60, 60}}};
    for (const Case& c : cases) {
        World scene;
        GameObject& object = scene.CreateGameObject("Needle");
        object.transform().SetLocalEulerAngles({0, 0, c.degrees});
        object.transform().SetLocalScale({c.mirror, 1, 1});
        UISprite& sprite = object.AddComponent<UISprite>();
        sprite.sprite = {"corner"};
        sprite.width = sprite.height = 160;
        const SurfacePtr shot = Render(scene);
        EXPECT_EQ(At(shot, c.ink.x, c.ink.y), kRed) << c.degrees << " " << c.mirror;
        // A 40 point square has a diagonal of about 57, so the 80 point area holds it at any
        // angle; equal counts mean no ink lies elsewhere.
        EXPECT_EQ(InkIn(shot, {0, 0}, {400, 400}), InkIn(shot, c.ink, {80, 80})) << c.degrees << " " << c.mirror;
    }
}

TEST_F(PictureTest, AUiTextureStretchesItsWholePicture) {
    GameObject& object = world.CreateGameObject("Backdrop");
    UITexture& texture = object.AddComponent<UITexture>();
    texture.texture = {"twotone"};
    texture.width = 720;
    texture.height = 1280;
    // The texture fills the canvas and its colours meet at y = 0. Probes near the corners and 40
    // points from the seam show that the whole picture is stretched, not cropped or tiled.
    ExpectPixels(Render(world),
                 {{{-350, 630}, kRed}, {{350, 40}, kRed}, {{-350, -630}, kBlue}, {{350, -40}, kBlue}});
}

// Text in the second player's half, turned upside down: "T" has its bar at the top when upright.
TEST_F(RenderTest, TextInATurnedPanelIsUpsideDown) {
    // Finds the row with the most ink in an 80 point square. For a "T" that is the bar, as the
    // stem is much narrower. Rows run from the bottom up, and on a tie the lower one stays.
    auto inkiestRow = [](const SurfacePtr& shot, glm::vec2 centre) {
        int bestRow = 0, best = -1;
        for (int dy = -40; dy < 40; ++dy) {
            int ink = 0;
            for (int dx = -40; dx < 40; ++dx) ink += At(shot, centre.x + dx, centre.y + dy) != kBackground;
            if (ink > best) best = ink, bestRow = dy;
        }
        return bestRow;  // canvas y offset from the centre: above is positive
    };
    Label("Upright", "T", {0, -300}, {100, 100}).fontSize = 60;
    GameObject& half = world.CreateGameObject("Second Half");
    half.transform().SetLocalEulerAngles({0, 0, 180});
    // The same local place as the upright label, but the half turn of the parent carries it to (0,
    // 300), where the bar must lie below the centre.
    Label("Turned", "T", {0, -300}, {100, 100}, &half).fontSize = 60;
    const SurfacePtr shot = Render(world);
    EXPECT_GT(inkiestRow(shot, {0, -300}), 5);
    EXPECT_LT(inkiestRow(shot, {0, 300}), -5);
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {
// The software renderer draws a picture that keeps its size from a copy made at that size; the
// copy must look like the picture drawn directly, and follow when the size changes.
TEST_F(PictureTest, APictureDrawnFromItsCopyAtSizeLooksTheSame) {
    UISprite& sprite = Sprite("Badge", {-100, 100}, {100, 150}, 0xFFFFFFFF);
    sprite.sprite = {"quarters"};
    Sprite("Below", {-100, -100}, {50, 50}, kGreen);
    // Kept from the first frame, before the picture has held its size long enough to be copied; it
    // is the yardstick for the later frames.
    const SurfacePtr direct = Render(world);
    SurfacePtr copied;
    // One frame more than the copy waits for, so the last shot, the only one kept, is drawn from
    // the copy.
    for (int frame = 0; frame < ScaledCopies::kFramesBeforeCopy + 1; ++frame) copied = Render(world);
    for (int y = 0; y < 1280; y += 3) {
        for (int x = 0; x < 720; x += 3) {
            // PixelAt takes pixels of the shot counted from its corner, unlike At with its canvas
            // points, so the loops run from 0 to 720 and 1280.
            ASSERT_EQ(Screenshot::PixelAt(copied.get(), x, y), Screenshot::PixelAt(direct.get(), x, y))
                << x << "," << y;
        }
    }
    // The copy made for width 100 no longer fits. The sprite now spans x -200 to 0, so a stale
    // copy would miss the probes at -190 and -10.
    sprite.width = 200;
    for (int frame = 0; frame < ScaledCopies::kFramesBeforeCopy + 1; ++frame) copied = Render(world);
    ExpectPixels(copied,
                 {{{-190, 160}, kRed},
                  {{-10, 160}, kGreen},
                  {{-190, 40}, kBlue},
                  {{-10, 40}, 0xFFFFFFFF},
                  {{-205, 100}, kBackground},
                  {{5, 100}, kBackground}},
                 "wider");
}
}  // namespace
}  // namespace render_test
