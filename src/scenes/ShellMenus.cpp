// The menus of a mini-game: the one-player menu (a location page and a character page, flipped
// with arrows, the start controls, help, the link to the game's page, the record and the coins),
// the two-player choice for two people holding one phone between them, each picking a character
// on their own half of the screen (the second player's half turned upside down to face them),
// and the help panel.
#include <algorithm>
#include <string>

#include "game/BestScore.h"
#include "menu/EpicSelect.h"
#include "menu/MyButton.h"
#include "menu/OpenUrl.h"
#include "platform/Debug.h"
#include "rewards/LockItem.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/EconomyParts.h"
#include "scenes/LockBadge.h"
#include "scenes/MenuMusic.h"
#include "scenes/Prefabs.h"
#include "scenes/QuietLabels.h"
#include "scenes/SceneLinks.h"
#include "scenes/ShellPieces.h"

namespace {
using namespace shell_depth;

constexpr float titleY = 320.0f;
constexpr float choiceY = 90.0f;
constexpr float nameY = -100.0f;
// The row's lower edge stays above the banner's strip (the bottom 120 px of the canvas).
constexpr float bottomY = -440.0f;
constexpr float playY = -195.0f;
constexpr float twoPlayersY = -320.0f;

// Pieces of the one-player menu draw from menu + 2 up (backdrop and frame below them).
GameObject& MakePage(const UiBuilder& menu, const std::string& name, const std::string& title) {
    GameObject& page = menu.Node(name);
    menu.Under(page).Label(name + "Title", title, {0.0f, titleY, 380.0f, 0.0f}, 1,
                           {.fontSize = 50, .color = menu.colors().accent});
    page.SetActive(false);  // the menu shows one page at a time
    return page;
}

// Both pages flip their choices with the same operations; each has its own pair of arrows.
void AddChoiceArrows(ShellParts& parts, const UiBuilder& page, const char* what) {
    AddClickSound(page.Control(shell_arrows::Previous(what), {"arrow_left"},
                               {-265.0f, choiceY, 100.0f, 100.0f}, 2,
                               CallOn(parts.menu, &EpicSelect::SwitchLeftChild)));
    AddClickSound(page.Control(shell_arrows::Next(what), {"arrow_right"}, {265.0f, choiceY, 100.0f, 100.0f},
                               2, CallOn(parts.menu, &EpicSelect::SwitchRightchild)));
}

LevelItem BuildLocationPage(ShellParts& parts, const UiBuilder& menu, const MiniGameSetup& setup) {
    GameObject& page = MakePage(menu, "LocationPage", "LOCATION");
    const UiBuilder inside = menu.Under(page);
    AddChoiceArrows(parts, inside, shell_arrows::pageWhat[0]);
    LevelItem item;
    item.parentContainer = &page;
    for (std::size_t i = 0; i < setup.locations.size(); ++i) {
        const std::string n = std::to_string(i);
        // The thumbnail is the choice, its name below it.
        GameObject& choice = inside
                                 .Picture("LocationChoice_" + n, setup.locations[i].picture,
                                          {0.0f, choiceY, 400.0f, 260.0f}, 1)
                                 .gameObject();
        inside.Under(choice).Label("LocationName_" + n, setup.locations[i].name,
                                   {0.0f, nameY - choiceY, 480.0f, 0.0f}, 1, {.fontSize = 48});
        choice.SetActive(false);  // the menu shows the current choice
        item.childrenItems.emplace_back(&choice);
    }
    return item;
}

bool AnyLocked(const MiniGameSetup& setup) {
    return std::any_of(setup.characters.begin(), setup.characters.end(),
                       [](const ShellChoice& character) { return character.lock != LockOffer::Open; });
}

// The lock with the price or "VIDEO" at the card's lower left, while the card is locked.
void AddLockBadge(const UiBuilder& card, const std::string& name, LockItem& lock, float size) {
    GameObject& badge = card.Node(name + "Lock", {-size * 0.5f + 40.0f, -size * 0.5f + 40.0f});
    const UiBuilder inside = card.Under(badge);
    inside.Tint(name + "LockBack", {0.0f, 0.0f, 0.0f, 0.7f}, {45.0f, 0.0f, 170.0f, 64.0f}, 2);
    inside.Picture(name + "LockIcon", {"lock"}, {0.0f, 0.0f, 60.0f, 60.0f}, 3);
    auto& follow = badge.AddComponent<LockBadge>();
    follow.item = &lock;
    follow.badge = &badge;
    follow.offer = &inside.Label(name + "LockOffer", "", {80.0f, 0.0f, 110.0f, 0.0f}, 3,
                                 {.fontSize = 30, .color = card.colors().accent});
}

// A character beyond the first is a lock item once any is locked; an open one unlocks itself.
void AddLock(ShellParts& parts, const UiBuilder& card, GameObject& holder, const ShellChoice& character,
             float size) {
    auto& lock = holder.AddComponent<LockItem>();
    lock.lockOnStart = character.lock != LockOffer::Open;
    lock.typeLock = character.lock == LockOffer::Coins ? TypeOfLock::Shop : TypeOfLock::Simple;
    parts.economy.lockItems.emplace_back(&lock);
    if (lock.lockOnStart) AddLockBadge(card, holder.name, lock, size);
}

LevelItem BuildCharacterPage(ShellParts& parts, const UiBuilder& menu, const MiniGameSetup& setup) {
    GameObject& page = MakePage(menu, "FighterPage", setup.characterTitle);
    const UiBuilder inside = menu.Under(page);
    AddChoiceArrows(parts, inside, shell_arrows::pageWhat[1]);
    LevelItem item;
    item.parentContainer = &page;
    const bool locks = AnyLocked(setup);
    constexpr float size = 300.0f;
    for (std::size_t i = 0; i < setup.characters.size(); ++i) {
        GameObject& card = BuildCharacterCard(inside.Above(1), "Fighter_" + std::to_string(i),
                                              setup.characters[i], {0.0f, choiceY + 20.0f}, size);
        if (locks && i > 0) AddLock(parts, inside.Above(1).Under(card), card, setup.characters[i], size);
        card.SetActive(false);
        item.childrenItems.emplace_back(&card);
    }
    return item;
}

// Over the card's upper left while a locked character shows: the coins it earns per coin.
void BuildMultiplierBadge(ShellParts& parts, const UiBuilder& menu) {
    RewardedVideoController& rewards = *parts.economy.rewards;
    GameObject& badge = menu.Node(economy_names::multiplierBadge, {-150.0f, choiceY + 145.0f});
    const UiBuilder inside = menu.Under(badge);
    inside.Tint("MultiplierBack", palette::danger, {0.0f, 0.0f, 140.0f, 50.0f}, 3);
    inside.Label("MultiplierSign", "x", {-40.0f, 0.0f, 30.0f, 0.0f}, 4, {.fontSize = 30});
    rewards.multiplierLabel = &inside.Label("MultiplierLabel", "1", {15.0f, 0.0f, 90.0f, 0.0f}, 4,
                                            {.fontSize = 32, .color = menu.colors().accent});
    badge.SetActive(false);  // the controller shows it with a registered item
}

void BuildPageArrows(ShellParts& parts, const UiBuilder& menu) {
    AddClickSound(menu.Control(shell_arrows::previousPage, {"arrow_left"}, {-250.0f, titleY, 80.0f, 80.0f}, 2,
                               CallOn(parts.menu, &EpicSelect::SwitchLeftParent)));
    AddClickSound(menu.Control(shell_arrows::nextPage, {"arrow_right"}, {250.0f, titleY, 80.0f, 80.0f}, 2,
                               CallOn(parts.menu, &EpicSelect::SwitchRightParent)));
}

void BuildMenuButtons(ShellParts& parts, const UiBuilder& menu) {
    constexpr Box playBox{0.0f, playY, 400.0f, 120.0f};
    GameObject& play = MakePillButton(menu, shell_names::start, "button_green", "PLAY", playBox, 2,
                                      CallOn(parts.menu, &EpicSelect::Load));
    AddClickSound(play);
    AddClickSound(MakePillButton(menu, shell_names::twoPlayers, "button_blue", "2 PLAYERS",
                                 {0.0f, twoPlayersY, 400.0f, 110.0f}, 2,
                                 CallOn(parts.menu, &EpicSelect::ShowTwoPlayerCont)));
    parts.economy.playButton = &play;
    // A lock overlay put here, at shell_depth::lockOverlay, covers PLAY while a locked character shows.
    parts.economy.lockOverlaySlot = &menu.Node(shell_names::lockOverlaySlot, {playBox.x, playBox.y});
}

// Below the frame, left to right: help, the link to the game's page, the record.
void BuildBottomRow(ShellParts& parts, const UiBuilder& menu) {
    AddClickSound(MakePillButton(menu, "HelpButton", "button_orange", "HOW TO PLAY",
                                 {-212.0f, bottomY, 256.0f, 84.0f}, 2,
                                 CallOn(parts.menu, &EpicSelect::ShowHelpContainer), 26));
    // The link button answers the click itself: no UIButton, or the control would do two things.
    GameObject& link = MakePillButton(menu, "MoreGamesButton", "button_red", "MORE GAMES",
                                      {50.0f, bottomY, 236.0f, 84.0f}, 2, {}, 26);
    auto& opener = link.AddComponent<OpenUrl>();
    opener.android = true;
    opener.andoidURL = MoreGamesUrl;
    AddClickSound(link);
    menu.Picture("BestTrophy", {"trophy"}, {215.0f, bottomY, 70.0f, 70.0f}, 1);
    menu.Label("BestCaption", "BEST", {298.0f, bottomY + 24.0f, 110.0f, 0.0f}, 1, {.fontSize = 24});
    parts.record.bestScoreLabel = &menu.Label("BestScoreLabel", "0", {298.0f, bottomY - 16.0f, 110.0f, 0.0f},
                                              1, {.fontSize = 40, .color = menu.colors().accent});
}

// Top left, beside the logo: the coins the player has.
void BuildCoinBalance(ShellParts& parts, const UiBuilder& menu) {
    parts.economy.coinLabel = &MakeCoinBalance(menu, "CoinBalance", {-255.0f, 598.0f});
}

void StartMusic(GameObject& panel) {
    auto& music = panel.AddComponent<MenuMusic>();
    music.music = MakeClip("music_loop", 4.0f);
    music.volume = 0.3f;
}

// One player's half of the two-player choice, laid out below the middle line; the second player's
// is the same turned.
struct PlayerHalf {
    std::string prefix;  // "FirstPlayer" or "SecondPlayer"
    std::string title;
    glm::vec4 tint;
    void (EpicSelect::*previous)();
    void (EpicSelect::*next)();
};

constexpr float cardY = -300.0f;

// What the two-player choice shows, kept by the menu until the choice first opens.
struct TwoPlayerCast {
    std::vector<ShellChoice> characters;
    std::string hint;
};

// Returns the half's lock marker; its characters go to `characters`.
GameObject& BuildHalf(EpicSelect& menu, const UiBuilder& half, const PlayerHalf& player,
                      const TwoPlayerCast& cast, std::vector<Ref<GameObject>>& characters) {
    half.Tint(player.prefix + "Area", player.tint, {0.0f, -320.0f, 720.0f, 640.0f}, 1);
    half.Label(player.prefix + "Title", player.title, {0.0f, -95.0f, 500.0f, 0.0f}, 3,
               {.fontSize = 52, .color = half.colors().accent});
    half.Label(player.prefix + "Hint", cast.hint, {0.0f, -585.0f, 500.0f, 0.0f}, 3, {.fontSize = 30});
    AddClickSound(half.Control(player.prefix + "Prev", {"arrow_left"}, {-265.0f, cardY, 110.0f, 110.0f}, 4,
                               CallOn(menu, player.previous)));
    AddClickSound(half.Control(player.prefix + "Next", {"arrow_right"}, {265.0f, cardY, 110.0f, 110.0f}, 4,
                               CallOn(menu, player.next)));
    for (std::size_t i = 0; i < cast.characters.size(); ++i) {
        GameObject& card = BuildCharacterCard(half.Above(3), player.prefix + "Fighter_" + std::to_string(i),
                                              cast.characters[i], {0.0f, cardY}, 250.0f);
        card.SetActive(false);  // the chooser shows the current one
        characters.emplace_back(&card);
    }
    UISprite& lock = half.Picture(player.prefix + "Lock", {"lock"}, {0.0f, cardY, 96.0f, 96.0f}, 5);
    lock.gameObject().SetActive(false);
    return lock.gameObject();
}

// Both halves under the panel (`base`), the second turned to face the other player.
void BuildTwoPlayerHalves(EpicSelect& menu, const UiBuilder& base, GameObject& start,
                          const TwoPlayerCast& cast) {
    TwoPlayersItem chooser;
    GameObject& first = base.Node("FirstPlayerHalf");
    GameObject& second = base.Node("SecondPlayerHalf");
    second.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    const PlayerHalf one{"FirstPlayer",
                         "PLAYER 1",
                         {0.16f, 0.36f, 0.78f, 0.55f},
                         &EpicSelect::SwitchLeftFirstPlayer,
                         &EpicSelect::SwitchRightFirstPlayer};
    const PlayerHalf two{"SecondPlayer",
                         "PLAYER 2",
                         {0.80f, 0.20f, 0.24f, 0.55f},
                         &EpicSelect::SwitchLeftSecondPlayer,
                         &EpicSelect::SwitchRightSecondPlayer};
    GameObject& firstLock = BuildHalf(menu, base.Under(first), one, cast, chooser.firstPlayerItems);
    GameObject& secondLock = BuildHalf(menu, base.Under(second), two, cast, chooser.secondPlayerItems);
    chooser.fisrtParentContainer = &first;
    chooser.secondParentContainer = &second;
    chooser.lockItemTwoPlayer = {&firstLock, &secondLock};
    chooser.playTwoPlayers = &start;
    menu.selectItems = {chooser};
}

GameObject& BuildTwoPlayersStart(ShellParts& parts, const UiBuilder& panel) {
    GameObject& start = MakePillButton(panel, shell_names::twoPlayersStart, "button_green", "FIGHT!",
                                       {0.0f, 0.0f, 360.0f, 110.0f}, 6, {});
    auto& button = start.AddComponent<MyButton>();  // it starts the game on the press itself
    button.LC = &parts.menu;
    parts.twoPlayersStart = &button;
    AddClickSound(start);
    return start;
}
}  // namespace

GameObject& BuildCharacterCard(const UiBuilder& ui, const std::string& name, const ShellChoice& character,
                               glm::vec2 at, float size) {
    // The portrait is the card; what goes with it hangs below.
    GameObject& card = ui.Picture(name, character.picture, {at.x, at.y, size, size}).gameObject();
    const UiBuilder inside = ui.Under(card);
    inside.Label(name + "Name", character.name, {0.0f, -size * 0.5f - 42.0f, size + 160.0f, 0.0f}, 0,
                 {.fontSize = 46});
    if (!character.badge.empty()) {
        UISprite& badge = inside.Tint(name + "Badge", palette::danger,
                                      {size * 0.5f - 50.0f, size * 0.5f - 18.0f, 120.0f, 46.0f}, 1);
        inside.Under(badge.gameObject())
            .Label(name + "BadgeText", character.badge, {0.0f, 0.0f, 110.0f, 0.0f}, 2, {.fontSize = 30});
    }
    return card;
}

void BuildShellOnePlayerMenu(ShellParts& parts, const MiniGameSetup& setup) {
    const Panel panel = MakePanel(parts.ui.AtDepth(menu), "SelectPanel",
                                  {parts.ui.colors().backdrop, {0.0f, -50.0f, 640.0f, 880.0f}});
    const UiBuilder& inside = panel.inside;
    inside.Picture("Logo", {"logo"}, {0.0f, 505.0f, 560.0f, 205.0f});
    parts.menu.menuItems = {BuildLocationPage(parts, inside, setup),
                            BuildCharacterPage(parts, inside, setup)};
    parts.menu.menuIndex = 0;
    BuildPageArrows(parts, inside);
    BuildMultiplierBadge(parts, inside);
    BuildMenuButtons(parts, inside);
    BuildBottomRow(parts, inside);
    BuildCoinBalance(parts, inside.Above(1));
    StartMusic(panel.root);
    parts.menu.isSelect = true;
    parts.menu.selectItemContainer = &panel.root;
}

void BuildShellTwoPlayerMenu(ShellParts& parts, const MiniGameSetup& setup) {
    const Panel panel =
        MakePanel(parts.ui.AtDepth(menu), "TwoPlayersPanel", {parts.ui.colors().backdrop, {}});
    const UiBuilder base = parts.ui.Under(panel.root).AtDepth(menu);
    GameObject& start = BuildTwoPlayersStart(parts, base);
    panel.root.SetActive(false);
    parts.menu.selectFirstIndex = 0;
    parts.menu.selectSecondIndex = 0;
    parts.menu.twoPlayersSelectContainer = &panel.root;
    // The halves, with a card per character each, wait for the choice to open.
    parts.menu.twoPlayersBuilder =
        [base, root = Ref<GameObject>(&panel.root), startRef = Ref<GameObject>(&start),
         cast = TwoPlayerCast{setup.characters, setup.characterHint}](EpicSelect& menu) {
            GameObject* fightStart = startRef.Get();
            if (!root || !fightStart) {
                Debug::LogError(
                    "EpicSelect.twoPlayersBuilder: the two-player panel is gone; the choice stays empty");
                return;
            }
            const QuietLabels quiet;  // as at load: building is not a change of text
            BuildTwoPlayerHalves(menu, base, *fightStart, cast);
        };
}

void BuildShellHelpPanel(ShellParts& parts, const MiniGameSetup& setup) {
    const Panel panel = MakePanel(parts.ui.AtDepth(help), "HelpPanel",
                                  {parts.ui.colors().backdrop, {0.0f, 0.0f, 640.0f, 900.0f}});
    const UiBuilder& inside = panel.inside;
    inside.Label("HelpTitle", "HOW TO PLAY", {0.0f, 365.0f, 560.0f, 0.0f}, 0,
                 {.fontSize = 56, .color = inside.colors().accent});
    inside.Label("HelpText", setup.helpText, {0.0f, 40.0f, 560.0f, 560.0f}, 0, {.fontSize = 30});
    AddClickSound(MakePillButton(inside, "HelpBackButton", "button_blue", "BACK",
                                 {0.0f, -350.0f, 360.0f, 110.0f}, 1,
                                 CallOn(parts.menu, &EpicSelect::ShowSelectContainer)));
    panel.root.SetActive(false);
    parts.menu.isHelp = true;
    parts.menu.helpContainer = &panel.root;
}
