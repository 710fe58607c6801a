#include "scenes/LobbyScene.h"

#include <string>

#include "menu/LoadLevelOnClickAsync.h"
#include "platform/ui/UICamera.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/CoinBalanceLabel.h"
#include "scenes/MenuMusic.h"
#include "scenes/PlayPlan.h"
#include "scenes/Prefabs.h"
#include "scenes/QuietLabels.h"
#include "scenes/RunGameTime.h"
#include "scenes/SceneCheck.h"
#include "scenes/SceneServices.h"

namespace {
constexpr int backdrop = 0;
constexpr int content = 10;

// A mini-game's tile: its picture and name on a card; the whole card loads the mini-game.
struct Tile {
    std::string name;
    std::string caption;
    Sprite picture;
    Sprite face;
    const char* scene;
};

void BuildTile(const UiBuilder& lobby, const Tile& tile, Box box) {
    GameObject& card = lobby.Control(tile.name, {"panel"}, box, 0, {});
    card.AddComponent<LoadLevelOnClickAsync>().levelName = tile.scene;
    AddClickSound(card);
    const UiBuilder inside = lobby.Under(card);
    inside.Picture(tile.name + "Picture", tile.picture, {0.0f, 40.0f, box.width - 70.0f, box.height - 150.0f},
                   1);
    inside.Picture(tile.name + "Face", tile.face, {box.width * 0.5f - 95.0f, 10.0f, 150.0f, 150.0f}, 2);
    inside.Label(tile.name + "Caption", tile.caption,
                 {0.0f, -box.height * 0.5f + 55.0f, box.width - 60.0f, 0.0f}, 2,
                 {.fontSize = 44, .color = lobby.colors().accent});
}

// A place a timed gift's button will take: framed, with what it will offer.
void BuildGiftSlot(const UiBuilder& lobby, int index, Box box) {
    const std::string name = lobby_names::giftSlotPrefix + std::to_string(index);
    GameObject& slot = lobby.Node(name, {box.x, box.y});
    const UiBuilder inside = lobby.Under(slot);
    inside.Tint(name + "Back", {0.0f, 0.0f, 0.0f, 0.35f}, {0.0f, 0.0f, box.width, box.height});
    inside.Picture(name + "Icon", {"coin"}, {0.0f, 22.0f, 96.0f, 96.0f}, 1);
    inside.Label(name + "Caption", "FREE COINS", {0.0f, -62.0f, box.width - 20.0f, 0.0f}, 1,
                 {.fontSize = 30});
}

void BuildCoinBalance(const UiBuilder& lobby) {
    UILabel& label = MakeCoinBalance(lobby, "LobbyCoinBalance", {-255.0f, 598.0f});
    label.SetText(std::to_string(CoinBalanceLabel::StoredBalance()));
    label.gameObject().AddComponent<CoinBalanceLabel>().label = &label;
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
    const UiBuilder ui(world, canvas, backdrop);
    GameObject& root = ui.Node("LobbyPanel");
    const UiBuilder lobby = ui.Under(root);
    lobby.Tint("LobbyBackdrop", lobby.colors().backdrop, fullScreen);
    const UiBuilder front = lobby.AtDepth(content);
    front.Picture("LobbyLogo", {"logo"}, {0.0f, 455.0f, 560.0f, 205.0f});
    BuildCoinBalance(front);
    front.Label("LobbyHeading", "CHOOSE A GAME", {0.0f, 290.0f, 600.0f, 0.0f}, 0,
                {.fontSize = 46, .color = palette::white});
    BuildTile(front,
              {lobby_names::armWrestlingTile,
               "ARM WRESTLING",
               {"location_thumb_0"},
               {"portrait_0"},
               ArmWrestlingSceneName},
              {0.0f, 20.0f, 600.0f, 440.0f});
    // Above the banner's strip: the lowest edge at -640 + 120 + 20.
    BuildGiftSlot(front, 0, {-150.0f, -380.0f, 270.0f, 220.0f});
    BuildGiftSlot(front, 1, {150.0f, -380.0f, 270.0f, 220.0f});
    StartMusic(root);
}

void RegisterLobbyScene() {
    RegisterCheckedScene(LobbySceneName, BuildLobbyScene);
    PlayPlan plan;
    plan.leadOn = lobby_names::armWrestlingTile;
    RegisterPlayPlan(LobbySceneName, plan);
}
