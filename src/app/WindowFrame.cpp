#include "app/WindowFrame.h"

#include "app/AdOverlay.h"
#include "app/GameWindow.h"
#include "app/SaveNotice.h"
#include "app/WorldRenderer.h"

namespace {
// The ads are drawn over everything, through SDL's scaling: a banner is one piece, and a
// full-screen ad (its countdown ticking) is drawn whole.
void NoteAds(FrameDamage& damage, WorldRenderer& renderer, const HouseAdsSdk& ads, float scale) {
    if (ads.CoversGame()) {
        damage.Everything();
        return;
    }
    const HouseBannerState banner = ads.VisibleBanner();
    if (!banner.visible) return;
    const SDL_FRect area = AdOverlay::BannerArea(banner.position);
    const SDL_FRect at{area.x * scale, area.y * scale, area.w * scale, area.h * scale};
    const std::uint64_t hash = DrawHash().Add(renderer.pictures().Get(banner.creative).texture).Add(at).value();
    damage.Note(FrameDamage::Bounds(at), hash, false);
}
}  // namespace

namespace window_frame {

bool Draw(GameWindow& window, WorldRenderer& renderer, const World& world, const HouseAdsSdk& ads,
          bool savesProgress) {
    const float scale = window.canvasScale();
    renderer.SetPixelsPerUnit(scale);
    FrameDamage& damage = window.StartNoting();
    renderer.Note(world, damage);
    NoteAds(damage, renderer, ads, scale);
    if (!savesProgress) damage.Everything();  // the notice's own drawing is not noted
    const std::vector<SDL_Rect>& areas = damage.Finish();
    for (const SDL_Rect& area : areas) {
        window.BeginFrame(area);
        renderer.DrawChanged(world, area);
        AdOverlay::Draw(window.renderer(), renderer.pictures(), renderer.texts(), scale, ads);
        if (!savesProgress) SaveNotice::Draw(window.renderer(), renderer.texts(), scale);
    }
    renderer.EndFrame();
    return !areas.empty();
}

}  // namespace window_frame
