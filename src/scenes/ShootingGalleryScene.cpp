/*
 * Builds two scenes, a gallery and a sniper range, from one description and one content class that
 * differ only by the weapon passed in. Registration ties each scene name to its build function and
 * to a play plan. When a scene is built, the setup supplies the menu choices and help text, while
 * the content object supplies the rules, the arena and the controls. The arena step stores the
 * parts it makes, and the controls step then uses them.
 */
#include "scenes/ShootingGalleryScene.h"

#include "scenes/GalleryAutoAim.h"
#include "scenes/GalleryParts.h"
#include "scenes/GalleryTuning.h"
#include "scenes/SceneCheck.h"

namespace {
using namespace gallery_tuning;

// The weapon affects only the help text here; zooms, shooters and colours are the same for both
// scenes.
MiniGameSetup GallerySetup(const char* sceneName, GalleryWeapon weapon) {
    MiniGameSetup setup;
    setup.sceneName = sceneName;
    setup.gameType = GameType::CollectedItem;
    // The location page chooses the scope's zoom: near targets for x2 and x4, far ones beyond.
    const char* zooms[] = {"SCOPE x2", "SCOPE x4", "SCOPE x8", "SCOPE x16"};
    // The index joins a name to its picture: i = 2 gives SCOPE x8 with gallery_zoom2. The bound
    // must match the length of the array above.
    for (int i = 0; i < 4; ++i)
        setup.locations.push_back({zooms[i], {"gallery_zoom" + std::to_string(i)}, ""});
    setup.characterTitle = "SHOOTER";
    setup.characterHint = "Pick your shooter";
    // Ten, as many as the two-player choice's lock keys reach; who shoots changes nothing else.
    const char* shooters[] = {"RANGER", "SCOUT",   "MARSHAL", "DEPUTY",   "TRACKER",
                              "HUNTER", "SHERIFF", "DRIFTER", "OUTRIDER", "WARDEN"};
    for (int i = 0; i < 10; ++i)
        setup.characters.push_back({shooters[i], {"gallery_shooter" + std::to_string(i)}, ""});
    setup.helpText = weapon == GalleryWeapon::Gun ? "Touch the screen to turn\n"
                                                    "towards a target, then tap\n"
                                                    "FIRE: the gun shoots what\n"
                                                    "is under the crosshair.\n"
                                                    "Heads score double!\n"
                                                    "\n"
                                                    "SCOPE zooms in (the menu\n"
                                                    "picks x2 to x16). Targets\n"
                                                    "shoot back: finish before\n"
                                                    "your health runs out."
                                                  : "Touch the screen to aim,\n"
                                                    "hold FIRE to shoot. The\n"
                                                    "rifle holds five rounds:\n"
                                                    "RELOAD refills the clip\n"
                                                    "from your reserve, and\n"
                                                    "rounds left in the clip\n"
                                                    "are lost.\n"
                                                    "Heads score double!";
    setup.colors.backdrop = {0.20f, 0.18f, 0.14f, 1.0f};
    return setup;
}

// Carries the built parts from one step to the next. BuildArena has to run before BuildControls,
// which would otherwise receive arms that are still as constructed.
class GalleryContent final : public MiniGameContent {
public:
    explicit GalleryContent(GalleryWeapon weapon) : weapon(weapon) {}

    void AddRules(ShellParts& parts) override {
        EpicGame& game = parts.game;
        game.spaceType = SpaceType::space3D;
        // Health and time are the two limits of a round, and both scenes share the same values.
        game.HP = health;
        game.timeToGameOver = roundSeconds;
        game.isIncraseTimer = false;
    }
    void BuildArena(ShellParts& parts) override {
        // The order follows the dependencies: the arms are built from the range and the view, and
        // the zoom choices from the arms.
        range = BuildGalleryRange(parts);
        view = BuildGalleryView(parts);
        arms = BuildGalleryArms(parts, range, view, weapon);
        BuildGalleryZoomChoices(parts, arms);
    }
    void BuildControls(ShellParts& parts) override { BuildGalleryControls(parts, arms, weapon); }

private:
    GalleryWeapon weapon;
    GalleryRange range;
    GalleryView view;
    GalleryArms arms;
};

// Starts from the shell's common plan and replaces what differs. The frame function is picked
// once, here, so a plan made for the gun must not be registered for the rifle's scene.
PlayPlan GalleryPlan(GalleryWeapon weapon) {
    PlayPlan plan = ShellPlayPlan("", "");
    plan.twoPlayers.clear();  // one player only: the two-player choice is not offered
    plan.twoPlayersStart.clear();
    plan.playFrame = weapon == GalleryWeapon::Gun ? PlayGalleryFrame : PlaySniperFrame;
    return plan;
}
}  // namespace

// The content is a local that ends with this function, so nothing in the built scene may keep a
// reference to it.
void BuildShootingGalleryScene(World& world) {
    GalleryContent content(GalleryWeapon::Gun);
    BuildMiniGameScene(world, GallerySetup(ShootingGallerySceneName, GalleryWeapon::Gun), content);
}

// The weapon is passed twice, to the content and to the setup, and both must agree, or the help
// text would describe a different weapon from the one in view.
void BuildSniperRangeScene(World& world) {
    GalleryContent content(GalleryWeapon::Rifle);
    BuildMiniGameScene(world, GallerySetup(SniperRangeSceneName, GalleryWeapon::Rifle), content);
}

// Each name appears in two calls, one for the scene and one for its plan; a new scene of this kind
// needs both.
void RegisterShootingGalleryScenes() {
    RegisterCheckedScene(ShootingGallerySceneName, BuildShootingGalleryScene);
    RegisterCheckedScene(SniperRangeSceneName, BuildSniperRangeScene);
    RegisterPlayPlan(ShootingGallerySceneName, GalleryPlan(GalleryWeapon::Gun));
    RegisterPlayPlan(SniperRangeSceneName, GalleryPlan(GalleryWeapon::Rifle));
}
