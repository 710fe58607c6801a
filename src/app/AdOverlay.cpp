/*
 * Decides where ad controls sit on the canvas and what a press does to an ad. Press turns the
 * point to a top-left origin, then tries a full-screen ad before a banner. It tests the same
 * rectangles and CloseOffered rule that Draw uses, so a change here moves picture and touch area
 * together.
 */
#include "app/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneManager.h"

namespace {
constexpr float kCloseSize = 88.0f;
constexpr float kMargin = 24.0f;
constexpr float kBannerWidth = 640.0f;
constexpr float kBannerHeight = 100.0f;

bool Inside(const SDL_FRect& rect, float x, float y) {
    return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

}  // namespace

SDL_FRect AdOverlay::CloseControl() {
    return {static_cast<float>(Screen::width) - kMargin - kCloseSize, kMargin, kCloseSize, kCloseSize};
}

SDL_FRect AdOverlay::CountdownArea() {
    return {kMargin, kMargin, 320.0f, kCloseSize};
}

SDL_FRect AdOverlay::BannerArea(BannerPosition position) {
    const float top =
        position == BannerPosition::TopCenter ? 0.0f : static_cast<float>(Screen::height) - kBannerHeight;
    return {(static_cast<float>(Screen::width) - kBannerWidth) / 2.0f, top, kBannerWidth, kBannerHeight};
}

bool AdOverlay::CloseOffered(const HouseAdScreen& screen) {
    // A rewarded video ignores secondsUntilClose; an interstitial has to count it down to zero
    // first.
    return screen.showing && (screen.format == AdFormat::Rewarded || screen.secondsUntilClose <= 0.0f);
}

std::string AdOverlay::CountdownText(const HouseAdScreen& screen) {
    if (!screen.showing || screen.format != AdFormat::Rewarded) return {};
    if (screen.secondsUntilReward <= 0.0f) return "Reward earned";
    // Rounding up makes 11.2 s read 12 and 0.3 s read 1, so 0 is not shown before the reward.
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(screen.secondsUntilReward)));
}

bool AdOverlay::Press(HouseAdsSdk& sdk, glm::vec2 point) {
    // On a 1280-high canvas a press at y 1212 becomes 68, the middle of the close control.
    const float x = point.x, y = static_cast<float>(Screen::height) - point.y;
    if (sdk.CoversGame()) {
        if (CloseOffered(sdk.Screen()) && Inside(CloseControl(), x, y)) return sdk.Close();
        sdk.Click();
        return true;  // the ad covers everything: no press reaches the game behind it
    }
    const HouseBannerState banner = sdk.VisibleBanner();
    return banner.visible && Inside(BannerArea(banner.position), x, y) && sdk.ClickBanner();
}
