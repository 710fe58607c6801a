#include "scenes/SceneServices.h"

#include "ads/AdsManager.h"
#include "ads/NoNetworkAds.h"
#include "menu/LoadingScreen.h"
#include "platform/World.h"
#include "platform/ui/UIBoxCollider.h"
#include "scenes/RealTimeSpin.h"
#include "scenes/SceneWidgets.h"
#include "scenes/ShownTrace.h"

namespace {
// Above every scene's widgets: the overlay hides the scene that is on its way out.
constexpr int overlayDepth = 1000;

void BuildAdsFacade(World& world) {
    GameObject& holder = world.CreateGameObject(AdsObjectName);
    auto& facade = holder.AddComponent<AdsManager>();
    facade.dntDestroyOnLoad = true;  // its pause between interstitials would end with the scene
    facade.useLogging = true;
    holder.AddComponent<NoNetworkAds>();
}

// A label the trace sees, never drawn.
void TraceShown(World& world, GameObject& overlay) {
    UILabel& state = MakeLabel(world, "LoadingOverlayShown", overlay, "hidden", {}, overlayDepth);
    state.gameObject().SetActive(false);
    overlay.AddComponent<ShownTrace>().label = &state;
}

// The component stays on the holder; the overlay below it is what it shows and hides.
void BuildLoadingScreen(World& world) {
    GameObject& holder = world.CreateGameObject(LoadingScreenObjectName);
    GameObject& overlay =
        MakeTint(world, "LoadingOverlay", holder, palette::night, {0.0f, 0.0f, 720.0f, 1280.0f}, overlayDepth)
            .gameObject();
    // It takes every press while it shows: a second tap on the control that started the load, or
    // any control of the scene on its way out, would do nothing good.
    auto& blocker = overlay.AddComponent<UIBoxCollider>();
    blocker.width = 720.0f;
    blocker.height = 1280.0f;
    blocker.depth = overlayDepth;
    UISprite& spinner = MakeSprite(world, "LoadingSpinner", overlay, {"coin"}, {0.0f, 70.0f, 120.0f, 120.0f},
                                   overlayDepth + 1);
    spinner.gameObject().AddComponent<RealTimeSpin>();
    UILabel& label = MakeLabel(world, "LoadingLabel", overlay, "Loading", {0.0f, -60.0f, 400.0f, 0.0f},
                               overlayDepth + 1, {.fontSize = 56, .color = palette::gold});
    TraceShown(world, overlay);
    overlay.SetActive(false);
    auto& screen = holder.AddComponent<LoadingScreen>();
    screen.dontDestroy = true;
    screen.loadingScreen = &overlay;
    screen.loadingLabel = &label;
}
}  // namespace

void BuildSceneServices(World& world) {
    BuildAdsFacade(world);
    BuildLoadingScreen(world);
}
