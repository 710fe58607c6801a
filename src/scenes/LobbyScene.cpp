/*
 * Lays out the lobby under one canvas and then leaves the work to the components it placed.
 * Services, canvas and sound player come first, then the reward controller, which the coin balance
 * and the reward dialog are tied to. The tiles, gifts and buttons go under the lobby panel, while
 * dialogs hang from a node beside it at a much higher depth. Pressing a tile runs its loader
 * component, and pressing a gift calls its timed item. Registration ties the builder and the
 * simulated player's plan to the same scene name.
 */
#include "scenes/LobbyScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "menu/LoadLevelOnClickAsync.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/TimeBasedItem.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/EconomyParts.h"
#include "scenes/MenuMusic.h"
#include "scenes/PlayPlan.h"
#include "scenes/Prefabs.h"
#include "scenes/QuietLabels.h"
#include "scenes/RunGameTime.h"
#include "scenes/SceneCheck.h"
#include "scenes/SceneServices.h"
#include "scenes/SheepDuelScene.h"

namespace {
constexpr int backdrop = 0;
constexpr int content = 10;
constexpr int dialogDepth = 900;  // below the loading overlay only

// A mini-game's tile: a card with its picture above its name; the whole card loads the mini-game.
struct Tile {
    std::string name;
    std::string caption;
    Sprite picture;
    Sprite face;
    const char* scene;
};

// Stacks the picture from the top edge down and the caption from the bottom edge up. In a card 133
// high the picture is 133 - 44 - 30 = 59 high, centred at 66.5 - 12 - 29.5 = 25, and the caption
// is centred at -66.5 + 10 + 22 = -34.5. That leaves 12 above the picture, 8 between the two and
// 10 below. A card of 74 or less would leave the picture no height.
void BuildTile(const UiBuilder& lobby, const Tile& tile, Box box) {
    GameObject& card = lobby.Control(tile.name, {"panel"}, box, 0, {});
    card.AddComponent<LoadLevelOnClickAsync>().levelName = tile.scene;
    AddClickSound(card);
    const UiBuilder inside = lobby.Under(card);
    const float captionHeight = 44.0f;
    const float pictureHeight = box.height - captionHeight - 30.0f;
    const Box picture{0.0f, box.height * 0.5f - 12.0f - pictureHeight * 0.5f, box.width - 24.0f, pictureHeight};
    inside.Picture(tile.name + "Picture", tile.picture, picture, 1);
    if (tile.face) {
        // The face is three quarters of the picture's height and sits in its lower right corner, 6
        // in from the side and 4 up from the bottom, one layer higher so that the picture does not
        // hide it.
        const float faceSize = pictureHeight * 0.75f;
        inside.Picture(tile.name + "Face", tile.face,
                       {picture.x + picture.width * 0.5f - faceSize * 0.5f - 6.0f,
                        picture.y - pictureHeight * 0.5f + faceSize * 0.5f + 4.0f, faceSize, faceSize},
                       2);
    }
    inside.Label(tile.name + "Caption", tile.caption,
                 {0.0f, -box.height * 0.5f + 10.0f + captionHeight * 0.5f, box.width - 20.0f, 0.0f}, 2,
                 {.fontSize = 24, .color = lobby.colors().accent});
}

// Every mini-game, in the order the lobby shows them; a game whose scene is not in this build
// shows no tile.
const std::vector<Tile>& Tiles() {
    // Built on the first call and kept until the program ends, which is why BuildTiles may hold
    // pointers into it.
    static const std::vector<Tile> tiles{
        {lobby_names::armWrestlingTile, "ARM WRESTLING", {"location_thumb_0"}, {"portrait_0"}, ArmWrestlingSceneName},
        {lobby_names::sheepDuelTile, "SHEEP DUEL", {"location_thumb_1"}, {"sheep0_idle0"}, SheepDuelSceneName},
        {lobby_names::shootingGalleryTile, "SHOOTING GALLERY", {"gallery_thumb"}, {}, "ShootingGallery"},
        {lobby_names::sniperRangeTile, "SNIPER RANGE", {"sniper_thumb"}, {}, "SniperRange"},
        {lobby_names::collectRunTile, "COLLECT RUN", {"world_location0"}, {"world_item0"}, "CollectRun"},
        {lobby_names::fuelRunTile, "FUEL RUN", {"world_location1"}, {"world_fuelcan"}, "FuelRun"},
        {lobby_names::checkpointRaceTile, "CHECKPOINT RACE", {"world_location0"}, {"world_checkpoint"}, "CheckpointRace"},
    };
    return tiles;
}

// Two columns between the heading and the gifts, rows as tall as the games leave room for.
void BuildTiles(const UiBuilder& lobby) {
    std::vector<const Tile*> shown;
    for (const Tile& tile : Tiles()) {
        if (World::IsSceneRegistered(tile.scene)) shown.push_back(&tile);
    }
    constexpr float top = 330.0f;
    constexpr float bottom = -250.0f;
    constexpr float gap = 16.0f;
    constexpr float width = 300.0f;
    // Rounds up, so that an odd last tile gets a row of its own: 7 tiles make 4 rows. The minimum
    // of one keeps the next line from dividing by zero when no scene is registered.
    const int rows = std::max(1, static_cast<int>((shown.size() + 1) / 2));
    // The rows share the 580 units between top and bottom once the gaps are taken out: 4 rows give
    // (580 - 48) / 4 = 133 each. Two rows would get 282, so the cap of 250 applies and the space
    // left over stays at the bottom.
    const float height = std::min(250.0f, (top - bottom - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int row = static_cast<int>(i / 2);
        // Even indexes go left and odd ones right, at -158 and 158, which leaves exactly the gap
        // of 16 between two cards 300 wide.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (width + gap) * 0.5f;
        const float y = top - height * 0.5f - static_cast<float>(row) * (height + gap);
        BuildTile(lobby, *shown[i], {x, y, width, height});
    }
}

// A timed gift on its button: the coin fills round as the wait runs down, the timer below counts
// it, and a glow (with "FREE!" or "WATCH" on it) shows while the gift can be taken.
struct GiftLook {
    std::string caption;
    TypeOfReward rewardType;
    float waitSeconds;
};

// Makes the parts first and then points the timed item at those it drives. The index names the
// objects and is the item's itemIndex too, so each gift needs its own.
void BuildGift(const UiBuilder& lobby, int index, const GiftLook& look, Box box) {
    const std::string name = lobby_names::giftPrefix + std::to_string(index);
    GameObject& button = lobby.Control(name, {"panel"}, box, 0, {});
    auto& gift = button.AddComponent<TimeBasedItem>();
    const UiBuilder inside = lobby.Under(button);
    inside.Label(name + "Caption", look.caption, {0.0f, 80.0f, box.width - 30.0f, 0.0f}, 3, {.fontSize = 28});
    UISprite& glow =
        inside.Tint(name + "Glow", {1.0f, 0.83f, 0.25f, 0.35f}, {0.0f, 10.0f, 130.0f, 130.0f}, 1);
    UISprite& dim = inside.Picture(name + "Empty", {"coin"}, {0.0f, 10.0f, 100.0f, 100.0f}, 2);
    dim.color = {0.3f, 0.3f, 0.3f, 0.8f};
    // Same place and size as the dark coin, one layer higher, so the part filled so far covers it
    // and the rest shows dark.
    UISprite& fill = inside.Picture(name + "Fill", {"coin"}, {0.0f, 10.0f, 100.0f, 100.0f}, 3);
    fill.fillDirection = FillDirection::Radial360;
    const bool video = look.rewardType == TypeOfReward::Video;
    if (video) {
        // A child of the glow, so it shows and hides together with it without any code of its own.
        inside.Under(glow.gameObject())
            .Label(name + "Watch", "WATCH", {0.0f, -80.0f, box.width - 30.0f, 0.0f}, 3,
                   {.fontSize = 34, .color = lobby.colors().accent});
    }
    UILabel& timer = inside.Label(name + "Timer", "", {0.0f, -80.0f, box.width - 30.0f, 0.0f}, 3,
                                  {.fontSize = 34, .color = lobby.colors().accent});
    gift.itemIndex = index;
    gift.timeBetweenOperations = look.waitSeconds;
    gift.rewardType = look.rewardType;
    gift.available = true;  // a new player may take both at once
    gift.timeIndicator = &fill;
    gift.availableEffect = &glow.gameObject();
    gift.timerLabel = &timer;
    AddClickSound(button);
    button.AddComponent<UIButton>().onClick = CallOn(gift, &TimeBasedItem::ShowUserDialog);
}

RewardedVideoController& BuildRewards(World& world, GameObject& canvas) {
    RewardedVideoController& rewards = AddRewardController(world, canvas);
    rewards.noLockItems = true;  // nothing to unlock here: the balance and the gifts
    return rewards;
}

void BuildCoinBalance(const UiBuilder& lobby, RewardedVideoController& rewards) {
    rewards.currencyLabel = &MakeCoinBalance(lobby, "LobbyCoinBalance", {-255.0f, 598.0f});
}

// "NO ADS" asks first; confirmed, it switches banners and interstitials off for good and goes.
void BuildNoAds(const UiBuilder& lobby, const UiBuilder& dialogs) {
    GameObject& button = MakePillButton(lobby, lobby_names::noAds, "button_red", "NO ADS",
                                        {255.0f, 598.0f, 190.0f, 64.0f}, 0, {}, 28);
    // The buttons' actions need the dialog itself, so it is built with empty callbacks and wired
    // afterwards.
    const Dialog dialog = MakeDialog(
        dialogs, lobby_names::noAdsDialog,
        {.title = "NO ADS", .text = "No more banners and\nno ads between games?\nVideos for coins stay."}, {},
        {});
    // The actions outlive this function, so they capture Refs and test them at each press rather
    // than keep the references in the local dialog.
    const Ref<GameObject> shown(&dialog.root);
    const Ref<GameObject> control(&button);
    const auto show = [shown](bool active) {
        if (GameObject* root = shown.Get()) root->SetActive(active);
    };
    button.AddComponent<UIButton>().onClick = [show] { show(true); };
    dialog.close.AddComponent<UIButton>().onClick = [show] { show(false); };
    dialog.yes.AddComponent<UIButton>().onClick = [show, control] {
        AdsManager::DisableAds();
        show(false);
        if (GameObject* noAds = control.Get()) noAds->SetActive(false);
    };
    // MakeDialog does not hide what it builds, so it is done here; the lobby must not open with
    // the question showing.
    dialog.root.SetActive(false);
    AddClickSound(button);
    if (PlayerPrefs::HasKey(lobby_names::noAdsKey)) button.SetActive(false);
}

void StartMusic(GameObject& holder) {
    auto& music = holder.AddComponent<MenuMusic>();
    music.music = MakeClip("music_loop", 4.0f);
    music.volume = 0.3f;
}
}  // namespace

void BuildLobbyScene(World& world) {
    const QuietLabels quiet;
    BuildSceneServices(world);
    GameObject& canvas = world.CreateGameObject("UI Root");
    canvas.AddComponent<UICamera>();
    canvas.AddComponent<RunGameTime>();
    BuildSoundPlayer(world, canvas);
    RewardedVideoController& rewards = BuildRewards(world, canvas);
    const UiBuilder ui(world, canvas, backdrop);
    GameObject& root = ui.Node("LobbyPanel");
    const UiBuilder lobby = ui.Under(root);
    lobby.Tint("LobbyBackdrop", lobby.colors().backdrop, fullScreen);
    const UiBuilder front = lobby.AtDepth(content);
    front.Picture("LobbyLogo", {"logo"}, {0.0f, 480.0f, 440.0f, 160.0f});
    BuildCoinBalance(front, rewards);
    front.Label("LobbyHeading", "CHOOSE A GAME", {0.0f, 365.0f, 600.0f, 0.0f}, 0,
                {.fontSize = 40, .color = palette::white});
    BuildTiles(front);
    // Above the banner's strip: the lowest edge at -640 + 120 + 20. A free gift every hour, a
    // bigger one for a video every four hours.
    BuildGift(front, 0, {"FREE COINS", TypeOfReward::Free, 3600.0f}, {-150.0f, -380.0f, 270.0f, 220.0f});
    BuildGift(front, 1, {"VIDEO COINS", TypeOfReward::Video, 4.0f * 3600.0f},
              {150.0f, -380.0f, 270.0f, 220.0f});
    const UiBuilder dialogs = ui.Under(ui.Node("DialogLayer")).AtDepth(dialogDepth);
    BuildNoAds(front, dialogs);
    BuildRewardDialog(dialogs, rewards);
    StartMusic(root);
}

void RegisterLobbyScene() {
    RegisterCheckedScene(LobbySceneName, BuildLobbyScene);
    PlayPlan plan;
    // Only leadOn is set: the simulated player taps this tile and carries on with the arm
    // wrestling scene's plan.
    plan.leadOn = lobby_names::armWrestlingTile;
    RegisterPlayPlan(LobbySceneName, plan);
}
