// The two-player choice for two people holding one phone between them: each picks a fighter on
// their own half of the screen, the second player's half turned upside down to face them.
#include <string>

#include "audio/PlaySoundOnClick.h"
#include "menu/EpicSelect.h"
#include "menu/MyButton.h"
#include "scenes/ArmWrestlingCast.h"
#include "scenes/ArmWrestlingParts.h"
#include "scenes/SceneWidgets.h"

namespace {
using namespace arm_wrestling_depth;

// One player's half, laid out below the middle line; the second player's is the same turned.
struct PlayerHalf {
    // Also begins the name of every object in the half, which keeps the two halves' objects apart,
    // as in "FirstPlayerFighter_0" and "SecondPlayerFighter_0".
    std::string prefix;  // "FirstPlayer" or "SecondPlayer"
    std::string title;
    glm::vec4 tint;
    // Members of EpicSelect rather than ready-made calls: one builder serves both halves, and each
    // half's arrows move only its own player's choice.
    void (EpicSelect::*previous)();
    void (EpicSelect::*next)();
};

// Shared by the arrows, the cards and the lock, so that the three stay on one line. The origin is
// the middle line, so the whole half lies at negative y.
constexpr float cardY = -300.0f;

void AddFighterArrows(ArmWrestlingParts& parts, GameObject& half, const PlayerHalf& player) {
    AddClickSound(MakeControl(parts.world, player.prefix + "Prev", half, {"arrow_left"},
                              {-265.0f, cardY, 110.0f, 110.0f}, menu + 4,
                              CallOn(parts.menu, player.previous)));
    AddClickSound(MakeControl(parts.world, player.prefix + "Next", half, {"arrow_right"},
                              {265.0f, cardY, 110.0f, 110.0f}, menu + 4, CallOn(parts.menu, player.next)));
}

// Returns the half's lock marker; its fighters go to `fighters`.
GameObject& BuildHalf(ArmWrestlingParts& parts, GameObject& half, const PlayerHalf& player,
                      std::vector<Ref<GameObject>>& fighters) {
    World& world = parts.world;
    // 640 high and centred on −320, the tint runs from y 0 down to −640, exactly the lower half of
    // the 1280-high backdrop.
    MakeTint(world, player.prefix + "Area", half, player.tint, {0.0f, -320.0f, 720.0f, 640.0f}, menu + 1);
    MakeLabel(world, player.prefix + "Title", half, player.title, {0.0f, -95.0f, 500.0f, 0.0f}, menu + 3,
              {.fontSize = 52, .color = palette::gold});
    MakeLabel(world, player.prefix + "Hint", half, "Pick your fighter", {0.0f, -585.0f, 500.0f, 0.0f},
              menu + 3, {.fontSize = 30});
    AddFighterArrows(parts, half, player);
    // Card i shows fighter i and lands at position i of the list, so a position in the list is
    // also the index of a fighter; adding cards in another order would break that match.
    for (int i = 0; i < static_cast<int>(arm_wrestling_cast::fighters.size()); ++i) {
        GameObject& card = BuildFighterCard(world, half, player.prefix + "Fighter_" + std::to_string(i), i,
                                            {0.0f, cardY}, 250.0f, menu + 3);
        card.SetActive(false);  // the chooser shows the current one
        fighters.emplace_back(&card);
    }
    // Centred on the cards and drawn two depths above them, so it covers whichever fighter is
    // showing. It starts hidden, and the caller gets its object to hand to the menu.
    UISprite& lock =
        MakeSprite(world, player.prefix + "Lock", half, {"lock"}, {0.0f, cardY, 96.0f, 96.0f}, menu + 5);
    lock.gameObject().SetActive(false);
    return lock.gameObject();
}

GameObject& BuildStartControl(ArmWrestlingParts& parts, GameObject& panel) {
    // The empty last argument gives the pill no call of its own, as the press goes through the
    // MyButton added below. It sits on the middle line, between the two halves, at a depth above
    // both.
    GameObject& start = MakePillButton(parts.world, "PlayTwoPlayers", panel, "button_green", "FIGHT!",
                                       {0.0f, 0.0f, 360.0f, 110.0f}, menu + 6, {});
    start.AddComponent<MyButton>().LC = &parts.menu;  // it starts the game on the press itself
    AddClickSound(start);
    return start;
}
}  // namespace

// Fills a local chooser and hands it to the menu at the end.
void BuildTwoPlayerMenu(ArmWrestlingParts& parts) {
    World& world = parts.world;
    GameObject& panel = MakeNode(world, "TwoPlayersPanel", parts.canvas);
    MakeTint(world, "TwoPlayersBackdrop", panel, palette::night, {0.0f, 0.0f, 720.0f, 1280.0f}, menu);
    TwoPlayersItem chooser;
    GameObject& first = MakeNode(world, "FirstPlayerHalf", panel);
    GameObject& second = MakeNode(world, "SecondPlayerHalf", panel);
    // A half turn about the centre of the screen takes a card from (0, −300) to (0, 300) and the
    // "Prev" arrow from x −265 to 265, which is still on the left for the person sitting opposite.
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
    GameObject& firstLock = BuildHalf(parts, first, one, chooser.firstPlayerItems);
    GameObject& secondLock = BuildHalf(parts, second, two, chooser.secondPlayerItems);
    chooser.fisrtParentContainer = &first;
    chooser.secondParentContainer = &second;
    chooser.lockItemTwoPlayer = {&firstLock, &secondLock};
    chooser.playTwoPlayers = &BuildStartControl(parts, panel);
    panel.SetActive(false);
    // The menu receives a copy, so every field of the chooser has to be set before this line; a
    // later change to the local would not reach the menu.
    parts.menu.selectItems = {chooser};
    // Position 0 exists in both lists as long as the cast is not empty, so each player starts on
    // the first fighter.
    parts.menu.selectFirstIndex = 0;
    parts.menu.selectSecondIndex = 0;
    parts.menu.twoPlayersSelectContainer = &panel;
}
