// The gallery's pieces in the shell's game panel: the red flash under everything, the scope's
// overlay per zoom level, the crosshair, health, clock and (with the rifle) ammunition, the fire
// and scope controls (or fire and reload for the rifle), and under the whole canvas the aim area:
// a collider at the lowest depth, so that a press on open screen is a press the aim follows.
#include <fmt/format.h>

#include <string>

#include "game/EpicGame.h"
#include "platform/ui/UIKeyBinding.h"
#include "platform/ui/VirtualButton.h"
#include "scenes/GalleryHud.h"
#include "scenes/GalleryParts.h"
#include "scenes/GalleryRound.h"
#include "scenes/GalleryTuning.h"
#include "scenes/GalleryZoomChoice.h"
#include "scenes/ShootingGalleryScene.h"
#include "shooting/BloodScreen.h"
#include "shooting/EnemiesSpamer.h"
#include "shooting/sniper.h"

namespace {
using namespace shell_depth;

constexpr int aimDepth = -1000;
constexpr Box fireBox{230.0f, -430.0f, 200.0f, 200.0f};
constexpr Box leftBox{-230.0f, -430.0f, 200.0f, 200.0f};
constexpr const char* zoomNames[] = {"x2", "x4", "x8", "x16"};

void BuildBlood(const UiBuilder& panel) {
    UISprite& flash = panel.AtDepth(hud - 3).Picture(gallery_names::blood, {"gallery_blood"}, fullScreen);
    flash.color.a = 0.0f;  // at rest until the first shot lands
    flash.gameObject().AddComponent<BloodScreen>();
}

// The scope's circle over the view at each zoom level, and the pairs of view objects: the
// crosshair and the "x1" mark in the normal view, the zoom and range marks through the scope.
void BuildViews(const UiBuilder& panel, EnemiesSpamer& spawner) {
    const UiBuilder views = panel.AtDepth(hud - 2);
    for (int level = 0; level < EnemiesSpamer::kZoomLevels; ++level) {
        UISprite& overlay = views.Picture(fmt::format("Scope_{}", level), {"gallery_scope"}, fullScreen);
        overlay.gameObject().SetActive(false);
        spawner.scopes.emplace_back(&overlay.gameObject());
        UILabel& zoom =
            views.Label(fmt::format("ScopeZoom_{}", level), zoomNames[level], {0.0f, -250.0f, 160.0f, 0.0f},
                        1, {.fontSize = 44, .color = panel.colors().accent});
        UILabel& range = views.Label(fmt::format("ScopeRange_{}", level), level < 2 ? "NEAR" : "FAR",
                                     {0.0f, 250.0f, 160.0f, 0.0f}, 1, {.fontSize = 34});
        zoom.gameObject().SetActive(false);
        range.gameObject().SetActive(false);
        std::vector<Ref<GameObject>>* pairs[] = {&spawner.costylCubes30, &spawner.costylCubes15,
                                                 &spawner.costylCubes7_5, &spawner.costylCubes3_75};
        *pairs[level] = {&zoom.gameObject(), &range.gameObject()};
    }
    GameObject& crosshair =
        views.Picture("Crosshair", {"gallery_crosshair"}, {0.0f, 0.0f, 72.0f, 72.0f}).gameObject();
    GameObject& plain =
        views.Label("ZoomNone", "x1", {0.0f, -250.0f, 160.0f, 0.0f}, 1, {.fontSize = 34}).gameObject();
    spawner.costylCubes60 = {&crosshair, &plain};
}

void BuildHud(ShellParts& parts, const UiBuilder& panel, const GalleryArms& arms) {
    const UiBuilder top = panel.AtDepth(hud);
    top.Tint("GalleryHudBack", {0.0f, 0.0f, 0.0f, 0.45f}, {-200.0f, 590.0f, 280.0f, 76.0f});
    UILabel& health =
        top.Label(gallery_names::health, GalleryHud::HealthText(parts.game.HP),
                  {-200.0f, 590.0f, 260.0f, 0.0f}, 1, {.fontSize = 46, .color = {1.0f, 0.45f, 0.45f, 1.0f}});
    UILabel& clock =
        top.Label(gallery_names::clock, "01:00", {0.0f, 500.0f, 220.0f, 0.0f}, 1, {.fontSize = 50});
    parts.game.timerDecreaseLabel = &clock;
    auto& shown = parts.ui.Node("GalleryHud").AddComponent<GalleryHud>();
    shown.game = &parts.game;
    shown.scoreLabel = parts.scoreLabel;
    shown.healthLabel = &health;
    if (arms.rifle) {
        shown.rifle = arms.rifle;
        shown.ammoLabel =
            &top.Label(gallery_names::ammo, GalleryHud::AmmoText(arms.rifle->currentammo, arms.rifle->ammo),
                       {0.0f, -400.0f, 250.0f, 0.0f}, 1, {.fontSize = 48, .color = top.colors().accent});
    }
    parts.ui.Node("GalleryRound").AddComponent<GalleryRound>().game = &parts.game;
}

GameObject& BuildButton(const UiBuilder& panel, const char* name, const char* picture, const char* caption,
                        Box box, Callback onClick) {
    GameObject& control = panel.Control(name, {picture}, box, 0, std::move(onClick));
    panel.Under(control).Label(std::string(name) + "Caption", caption, {0.0f, -70.0f, 200.0f, 0.0f}, 1,
                               {.fontSize = 32});
    return control;
}

void BuildGunControls(const UiBuilder& panel, EnemiesSpamer& spawner) {
    GameObject& fire = BuildButton(panel, gallery_names::fire, "gallery_fire_button", "FIRE", fireBox,
                                   CallOn(spawner, &EnemiesSpamer::Shoot));
    fire.AddComponent<UIKeyBinding>().key = KeyCode::Space;
    GameObject& scope = BuildButton(panel, gallery_names::scope, "gallery_scope_button", "SCOPE", leftBox,
                                    CallOn(spawner, &EnemiesSpamer::ChangeCam));
    scope.AddComponent<UIKeyBinding>().key = KeyCode::S;
}

// The rifle's controls hold its inputs for as long as a finger is on them.
void BuildRifleControls(const UiBuilder& panel) {
    BuildButton(panel, gallery_names::fire, "gallery_fire_button", "FIRE", fireBox, {})
        .AddComponent<VirtualButton>()
        .inputName = "Fire1";
    BuildButton(panel, gallery_names::reload, "gallery_reload_button", "RELOAD", leftBox, {})
        .AddComponent<VirtualButton>()
        .inputName = "Reload";
}
}  // namespace

void BuildGalleryZoomChoices(ShellParts& parts, const GalleryArms& arms) {
    for (int level = 0; level < EnemiesSpamer::kZoomLevels; ++level) {
        GameObject& place = parts.ui.world().CreateGameObject(fmt::format("Zoom_{}", zoomNames[level]));
        auto& choice = place.AddComponent<GalleryZoomChoice>();
        choice.numberScope = level;
        choice.game = &parts.game;
        for (GameObject* part : arms.weapon) choice.weapon.emplace_back(part);
        place.SetActive(false);  // the game controller opens the chosen one
        parts.game.placeModels.emplace_back(&place);
    }
}

void BuildGalleryControls(ShellParts& parts, const GalleryArms& arms, GalleryWeapon weapon) {
    GameObject& aim = parts.ui.Node(gallery_names::aimArea);
    parts.ui.AtDepth(aimDepth).BlockPresses(aim, fullScreen.width, fullScreen.height);
    const UiBuilder panel = parts.ui.Under(*parts.gamePanel).AtDepth(hud);
    BuildBlood(panel);
    BuildViews(panel, *arms.spawner);
    BuildHud(parts, panel, arms);
    if (weapon == GalleryWeapon::Gun) {
        BuildGunControls(panel, *arms.spawner);
    } else {
        BuildRifleControls(panel);
    }
}
