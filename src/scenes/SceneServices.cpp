#include "scenes/SceneServices.h"

#include "ads/AdsManager.h"
#include "ads/AppLovinMediationManager.h"
#include "audio/AudioPlayer.h"
#include "menu/LoadingScreen.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "scenes/RealTimeSpin.h"
#include "scenes/ShownTrace.h"
#include "scenes/UiBuilder.h"

namespace {
// Above every scene's widgets: the overlay hides the scene that is on its way out.
constexpr int overlayDepth = 1000;

void BuildAdsFacade(World& world) {
    GameObject& holder = world.CreateGameObject(AdsObjectName);
    auto& facade = holder.AddComponent<AdsManager>();
    facade.dntDestroyOnLoad = true;  // its pause between interstitials would end with the scene
    facade.useLogging = true;
    facade.useNormalBanner = true;
    facade.useInterstitialBanner = true;
    facade.useRewardBasedVideo = true;  // the gifts and the video locks need it
    // The facade's identifiers stay empty: the provider keeps its built-in ones.
    holder.AddComponent<AppLovinMediationManager>();
}

// A label the trace sees, never drawn.
void TraceShown(const UiBuilder& ui, GameObject& overlay) {
    UILabel& state = ui.Under(overlay).Label("LoadingOverlayShown", "hidden", {});
    state.gameObject().SetActive(false);
    overlay.AddComponent<ShownTrace>().label = &state;
}

// The component stays on the holder; the overlay below it is what it shows and hides.
void BuildLoadingScreen(World& world) {
    GameObject& holder = world.CreateGameObject(LoadingScreenObjectName);
    const UiBuilder ui(world, holder, overlayDepth);
    GameObject& overlay = ui.Tint("LoadingOverlay", palette::night, fullScreen).gameObject();
    // It takes every press while it shows: a second tap on the control that started the load, or
    // any control of the scene on its way out, would do nothing good.
    ui.BlockPresses(overlay, fullScreen.width, fullScreen.height);
    const UiBuilder inside = ui.Under(overlay);
    UISprite& spinner = inside.Picture("LoadingSpinner", {"coin"}, {0.0f, 70.0f, 120.0f, 120.0f}, 1);
    spinner.gameObject().AddComponent<RealTimeSpin>();
    UILabel& label = inside.Label("LoadingLabel", "Loading", {0.0f, -60.0f, 400.0f, 0.0f}, 1,
                                  {.fontSize = 56, .color = palette::gold});
    TraceShown(ui, overlay);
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

void BuildSoundPlayer(World& world, GameObject& canvas) {
    GameObject& holder = world.CreateGameObject("AudioPlayer", &canvas);
    auto& player = holder.AddComponent<AudioPlayer>();
    auto& oneShots = world.CreateGameObject("OneShotSource", &holder).AddComponent<AudioSource>();
    auto& loop = world.CreateGameObject("LoopSource", &holder).AddComponent<AudioSource>();
    loop.loop = true;
    loop.volume = 0.6f;
    player.oneShotSoundsSource = &oneShots;
    player.loopSoundSource = &loop;
    player.sources = {&oneShots, &loop};
}
