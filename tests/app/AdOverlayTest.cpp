// Screenshots of the ads over the game: a full-screen ad's creative covers the canvas, its close
// control and a video's countdown show in their corners, a banner sits at the bottom centre.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "RenderFixture.h"
#include "app/AdOverlay.h"
#include "platform/audio/Resources.h"

namespace render_test {
namespace {
const std::string kUnit = "0123456789abcdef";

class AdOverlayTest : public RenderTest {
protected:
    // The old resource root is saved before it is replaced. The process id in the folder name
    // keeps test processes running at the same time from sharing pictures.
    void SetUp() override {
        RenderTest::SetUp();
        previousRoot = Resources::Root();
        root = std::filesystem::temp_directory_path() / ("pd-ad-overlay-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "Sprites");
        // 72 by 128 has the proportions of the 720 by 1280 canvas, so the creative can fill it
        // without bars.
        WritePicture("green_ad", 72, 128, kGreen);
        WritePicture("blue_banner", 64, 10, kBlue);
        Resources::SetRoot(root);
        sdk.Control().viewer.action = ViewerAction::Manual;
    }
    // The root goes back before the folder is deleted, so Resources is not left pointing at a
    // missing folder.
    void TearDown() override {
        Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
        RenderTest::TearDown();
    }
    void WritePicture(const std::string& name, int w, int h, Uint32 color) {
        SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(picture.get(), nullptr, color);
        ASSERT_EQ(IMG_SavePNG(picture.get(), (root / "Sprites" / (name + ".png")).string().c_str()), 0);
    }
    // The overlay is drawn after the world because it has to cover it; the capture then holds both
    // layers.
    SurfacePtr RenderWithAds() {
        window->BeginFrame();
        renderer->Draw(world);
        AdOverlay::Draw(window->renderer(), renderer->pictures(), renderer->texts(), 1.0f, sdk);
        return Screenshot::Capture(window->renderer(), window->canvas());
    }
    // The centre of an overlay rectangle as a canvas point (origin at the centre, y up).
    static glm::vec2 CentreOf(const SDL_FRect& r) {
        // Half the canvas is 360 by 640, and y is flipped. A rectangle at (620, 20) of size 80 by
        // 80 has its centre at (660, 60), which becomes (300, 580).
        return {r.x + r.w / 2 - 360.0f, 640.0f - (r.y + r.h / 2)};
    }

    std::filesystem::path root, previousRoot;
    HouseAdsSdk sdk{{{AdFormat::Interstitial, "green_ad", "Lobby"},
                     {AdFormat::Rewarded, "green_ad", "Lobby"},
                     {AdFormat::Banner, "blue_banner", "Lobby"}}};
};

TEST_F(AdOverlayTest, AnInterstitialCoversTheGameAndOffersItsCloseControlLater) {
    // Red lies under the probe at (0, 0), so green there proves that the ad covers the game; the
    // probe at (-300, 500) lies outside the sprite and checks the rest of the canvas.
    Sprite("Game Behind", {0, 0}, {400, 400}, kRed);
    sdk.Preload(AdFormat::Interstitial, kUnit);
    sdk.ShowInterstitial(kUnit, "", "");
    const glm::vec2 close = CentreOf(AdOverlay::CloseControl());
    SurfacePtr shot = RenderWithAds();
    EXPECT_EQ(At(shot, 0, 0), kGreen);
    EXPECT_EQ(At(shot, -300, 500), kGreen);
    EXPECT_EQ(At(shot, close.x, close.y), kGreen) << "close control before its time";

    // Advances by exactly the closing delay, so the control has to be there at the limit and not
    // just after it.
    sdk.Pump(sdk.Control().interstitialCloseSeconds);
    shot = RenderWithAds();
    EXPECT_EQ(At(shot, 0, 0), kGreen);
    EXPECT_NE(At(shot, close.x + AdOverlay::CloseControl().w / 2 - 4, close.y), kGreen) << "no close control";
}

TEST_F(AdOverlayTest, AVideoCountsDownToItsReward) {
    sdk.Preload(AdFormat::Rewarded, kUnit);
    sdk.ShowRewardedAd(kUnit, "", "");
    EXPECT_EQ(AdOverlay::CountdownText(sdk.Screen()), "Reward in 15");
    // Of 15 seconds 11.5 are left, and they show as 12, not cut down to 11.
    sdk.Pump(3.5f);
    EXPECT_EQ(AdOverlay::CountdownText(sdk.Screen()), "Reward in 12");
    const SDL_FRect area = AdOverlay::CountdownArea();
    EXPECT_GT(InkIn(RenderWithAds(), CentreOf(area), {area.w, area.h}), 0);
    EXPECT_EQ(At(RenderWithAds(), 0, 0), kGreen);
    // Together with the 3.5 seconds already played this runs past the end of the video.
    sdk.Pump(sdk.Control().rewardedSeconds);
    EXPECT_EQ(AdOverlay::CountdownText(sdk.Screen()), "Reward earned");
}

TEST_F(AdOverlayTest, AVisibleBannerSitsAtTheBottomCentre) {
    sdk.InitializeSdk();
    sdk.Pump(sdk.Control().initialisationSeconds);
    sdk.CreateBanner(kUnit, BannerPosition::BottomCenter);
    sdk.Pump(sdk.Control().loadSeconds);
    // The banner is created and its loading time has passed, so only the missing ShowBanner() call
    // can keep it off the canvas.
    EXPECT_EQ(At(RenderWithAds(), 0, -600), kBackground) << "a banner not shown yet is drawn";
    sdk.ShowBanner(kUnit);
    const SurfacePtr shot = RenderWithAds();
    // The four probes bracket the banner: its left edge must lie between x -340 and -310 and its
    // top between y -600 and -520.
    EXPECT_EQ(At(shot, 0, -600), kBlue);
    EXPECT_EQ(At(shot, -310, -635), kBlue);
    EXPECT_EQ(At(shot, -340, -600), kBackground);
    EXPECT_EQ(At(shot, 0, -520), kBackground);
}
}  // namespace
}  // namespace render_test
