#pragma once
// One shell for every mini-game scene: the services that survive loads, the sound player, the game
// controller and record keeper, the menu (a location page and a character page flipped with
// arrows, the two-player choice on one phone, help), the game panel with the score and the
// countdown, the end-of-game panel with "PLAY AGAIN" and "MENU", and the coin balance. A scene
// hands in what differs (name, game type, locations, characters and their pictures, help) and
// builds what is its own (the duel or game component with its tuning, the arena, the game's
// controls) through MiniGameContent.
#include <string>
#include <vector>

#include "game/EpicGame.h"
#include "platform/World.h"
#include "platform/ui/Sprite.h"
#include "scenes/PlayPlan.h"
#include "scenes/UiBuilder.h"

class BestScore;
class Duel;
class EpicSelect;
class LockItem;
class MyButton;
class RewardedVideoController;

// How a character is had: from the start, or unlocked for good with coins or a rewarded video.
enum class LockOffer { Open, Coins, Video };

// A choice the menu offers: a location with its thumbnail, or a character with its portrait, an
// optional badge on its card ("HARD") and how it is unlocked.
struct ShellChoice {
    std::string name;
    Sprite picture;
    std::string badge;
    LockOffer lock = LockOffer::Open;
};

struct MiniGameSetup {
    std::string sceneName;  // "PLAY AGAIN" loads it afresh
    GameType gameType = GameType::None;
    float countdownStart = 3.0f;  // the game controller's timerCountdown
    std::vector<ShellChoice> locations;
    std::string characterTitle = "FIGHTER";
    std::string characterHint = "Pick your fighter";  // on each half of the two-player choice
    std::vector<ShellChoice> characters;
    // The coin multiplier per character position, which also prices the characters sold for
    // coins; empty keeps the reward controller's table.
    std::vector<float> rewardMultipliers;
    std::string helpText;
    Palette colors;
};

// Drawing order of the shell's layers, lowest first; a control's hit depth is its picture's. The
// scene's arena draws below `hud`.
namespace shell_depth {
inline constexpr int arena = 0;
inline constexpr int hud = 30;
inline constexpr int countdown = 40;
inline constexpr int menu = 100;
inline constexpr int lockOverlay = menu + 6;  // over PLAY and its caption
inline constexpr int help = 200;
inline constexpr int endGame = 300;
inline constexpr int dialogs = 900;  // below the loading overlay only
}  // namespace shell_depth

// The objects of the shell that players, the simulated player and tests look for.
namespace shell_names {
inline constexpr const char* start = "StartButton";
inline constexpr const char* twoPlayers = "TwoPlayersButton";
inline constexpr const char* twoPlayersStart = "PlayTwoPlayers";
inline constexpr const char* playAgain = "PlayAgainButton";
inline constexpr const char* menu = "MenuButton";
inline constexpr const char* gamePanel = "GamePanel";
inline constexpr const char* endGamePanel = "EndGamePanel";
inline constexpr const char* coinBalance = "CoinBalanceLabel";  // MakeCoinBalance("CoinBalance")
inline constexpr const char* coinsPaid = "CoinsPaidLabel";      // on the end-of-game panel
inline constexpr const char* lockOverlaySlot = "LockOverlaySlot";
inline constexpr const char* dialogLayer = "DialogLayer";
}  // namespace shell_names

// Where the economy attaches to the shell: the reward controller (made before the lock items, so
// that it numbers and prices them as it wakes) shows the balance in the coin label, puts its lock
// overlays into the slot over PLAY (shown while a locked character is) and its modal dialogs into
// the layer. As soon as one character is locked, every character from position 1 on carries a lock
// item (the open ones unlock themselves), so that list entry k and character k + 1 share the key
// "lockitem_" + (k + 2) that the two-player choice reads.
struct EconomySlots {
    RewardedVideoController* rewards = nullptr;
    std::vector<Ref<LockItem>> lockItems;  // in character order, from position 1
    UILabel* coinLabel = nullptr;
    GameObject* playButton = nullptr;
    GameObject* lockOverlaySlot = nullptr;
    GameObject* dialogLayer = nullptr;
};

// What the shell has built, for the scene's own parts to fill in and attach to.
struct ShellParts {
    UiBuilder ui;  // on the canvas, depth 0
    EpicGame& game;
    BestScore& record;
    EpicSelect& menu;
    GameObject* gamePanel = nullptr;
    GameObject* endPanel = nullptr;
    UILabel* scoreLabel = nullptr;  // in the game panel; the game component shows its score there
    MyButton* twoPlayersStart = nullptr;
    EconomySlots economy;
};

// What a mini-game scene builds into the shell, called in this order.
class MiniGameContent {
public:
    virtual ~MiniGameContent() = default;
    // Right after the controllers, so that it wakes before the widgets: the duel or game
    // component, tuned.
    virtual void AddRules(ShellParts& parts) = 0;
    // Below every panel, at shell_depth::arena and up: what the game is played on.
    virtual void BuildArena(ShellParts& parts) = 0;
    // Once the shell stands: the game's controls in the game panel, and what presents the game.
    virtual void BuildControls(ShellParts& parts) = 0;
};

void BuildMiniGameScene(World& world, const MiniGameSetup& setup, MiniGameContent& content);

// The end-of-game panel tells a duel's result: its score beside the record, and the win or lose
// tune, both heard from the duel's own notifications.
void PresentDuelResult(ShellParts& parts, Duel& duel);

// The plan of a shell scene: its menus as the shell builds them, and what each player taps.
PlayPlan ShellPlayPlan(const std::string& firstPlayerTaps, const std::string& secondPlayerTaps);
