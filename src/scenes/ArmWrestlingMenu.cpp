// The one-player menu (a location page and a fighter page, flipped with arrows, the start controls,
// help, the link to the game's page and the record) and the help panel.
#include <string>

#include "audio/PlaySoundOnClick.h"
#include "game/BestScore.h"
#include "menu/EpicSelect.h"
#include "menu/OpenUrl.h"
#include "scenes/ArmWrestlingCast.h"
#include "scenes/ArmWrestlingParts.h"
#include "scenes/MenuMusic.h"
#include "scenes/SceneLinks.h"
#include "scenes/SceneWidgets.h"

namespace {
using namespace arm_wrestling_depth;

// Height of the page titles and also of the page arrows, which flank them: a 380 wide title ends
// at x 190, and the arrows begin at 210.
constexpr float titleY = 320.0f;
constexpr float choiceY = 90.0f;
constexpr float nameY = -100.0f;
// The menu frame, 880 high around -50, ends at -490. A button 84 high centred here spans -617 to
// -533, so the row fits between the frame and the screen's lower edge at -640.
constexpr float bottomY = -575.0f;

// The returned page becomes the parentContainer of a LevelItem. The name also prefixes the title's
// object name, so each page needs its own.
GameObject& MakePage(ArmWrestlingParts& parts, GameObject& panel, const std::string& name,
                     const std::string& title) {
    GameObject& page = MakeNode(parts.world, name, panel);
    MakeLabel(parts.world, name + "Title", page, title, {0.0f, titleY, 380.0f, 0.0f}, menu + 3,
              {.fontSize = 50, .color = palette::gold});
    page.SetActive(false);  // the menu shows one page at a time
    return page;
}

// Both pages flip their choices with the same operations; each has its own pair of arrows.
void AddChoiceArrows(ArmWrestlingParts& parts, GameObject& page, const std::string& what) {
    // The arrows are children of the page, so they are hidden and shown along with it. The text in
    // what only makes object names such as "PrevLocation".
    AddClickSound(MakeControl(parts.world, "Prev" + what, page, {"arrow_left"},
                              {-265.0f, choiceY, 100.0f, 100.0f}, menu + 4,
                              CallOn(parts.menu, &EpicSelect::SwitchLeftChild)));
    AddClickSound(MakeControl(parts.world, "Next" + what, page, {"arrow_right"},
                              {265.0f, choiceY, 100.0f, 100.0f}, menu + 4,
                              CallOn(parts.menu, &EpicSelect::SwitchRightchild)));
}

// Choices are added in the order of the cast's locations, the same order in which the arena adds
// its backgrounds, so position i means the same place in both lists.
LevelItem BuildLocationPage(ArmWrestlingParts& parts, GameObject& panel) {
    GameObject& page = MakePage(parts, panel, "LocationPage", "LOCATION");
    AddChoiceArrows(parts, page, "Location");
    LevelItem item;
    item.parentContainer = &page;
    for (std::size_t i = 0; i < arm_wrestling_cast::locations.size(); ++i) {
        const std::string n = std::to_string(i);
        // The thumbnail is the choice, its name below it.
        GameObject& choice = MakeSprite(parts.world, "LocationChoice_" + n, page, {"location_thumb_" + n},
                                        {0.0f, choiceY, 400.0f, 260.0f}, menu + 3)
                                 .gameObject();
        // The label hangs from the thumbnail, so its height is given as a difference: -100 - 90 =
        // -190 below the thumbnail's centre puts it at nameY on the page.
        MakeLabel(parts.world, "LocationName_" + n, choice, arm_wrestling_cast::locations[i],
                  {0.0f, nameY - choiceY, 480.0f, 0.0f}, menu + 3, {.fontSize = 48});
        choice.SetActive(false);  // the menu shows the current choice
        item.childrenItems.emplace_back(&choice);
    }
    return item;
}

// Position in childrenItems is the fighter's index in the cast tables, so cards must be added in
// that order with none skipped. A 300 card centred at 110 ends at -40, level with the bottom of
// the location thumbnails.
LevelItem BuildFighterPage(ArmWrestlingParts& parts, GameObject& panel) {
    GameObject& page = MakePage(parts, panel, "FighterPage", "FIGHTER");
    AddChoiceArrows(parts, page, "Character");
    LevelItem item;
    item.parentContainer = &page;
    for (int i = 0; i < static_cast<int>(arm_wrestling_cast::fighters.size()); ++i) {
        GameObject& card = BuildFighterCard(parts.world, page, "Fighter_" + std::to_string(i), i,
                                            {0.0f, choiceY + 20.0f}, 300.0f, menu + 3);
        card.SetActive(false);
        item.childrenItems.emplace_back(&card);
    }
    return item;
}

// These arrows belong to the panel and not to a page, so they stay in view when one page is
// swapped for the other.
void BuildPageArrows(ArmWrestlingParts& parts, GameObject& panel) {
    AddClickSound(MakeControl(parts.world, "PrevPage", panel, {"arrow_left"}, {-250.0f, titleY, 80.0f, 80.0f},
                              menu + 4, CallOn(parts.menu, &EpicSelect::SwitchLeftParent)));
    AddClickSound(MakeControl(parts.world, "NextPage", panel, {"arrow_right"}, {250.0f, titleY, 80.0f, 80.0f},
                              menu + 4, CallOn(parts.menu, &EpicSelect::SwitchRightParent)));
}

void BuildMenuButtons(ArmWrestlingParts& parts, GameObject& panel) {
    EpicSelect& select = parts.menu;
    AddClickSound(MakePillButton(parts.world, "StartButton", panel, "button_green", "PLAY",
                                 {0.0f, -230.0f, 400.0f, 120.0f}, menu + 4,
                                 CallOn(select, &EpicSelect::Load)));
    AddClickSound(MakePillButton(parts.world, "TwoPlayersButton", panel, "button_blue", "2 PLAYERS",
                                 {0.0f, -375.0f, 400.0f, 120.0f}, menu + 4,
                                 CallOn(select, &EpicSelect::ShowTwoPlayerCont)));
}

// Below the frame, left to right: help, the link to the game's page, the record.
void BuildBottomRow(ArmWrestlingParts& parts, GameObject& panel) {
    // The row is tightly packed: help spans x -340 to -84, the link -68 to 168, the trophy 180 to
    // 250. Widening one button means moving its neighbours.
    AddClickSound(MakePillButton(parts.world, "HelpButton", panel, "button_orange", "HOW TO PLAY",
                                 {-212.0f, bottomY, 256.0f, 84.0f}, menu + 4,
                                 CallOn(parts.menu, &EpicSelect::ShowHelpContainer), 26));
    // The link button answers the click itself: no UIButton, or the control would do two things.
    GameObject& link = MakePillButton(parts.world, "MoreGamesButton", panel, "button_red", "MORE GAMES",
                                      {50.0f, bottomY, 236.0f, 84.0f}, menu + 4, {}, 26);
    auto& opener = link.AddComponent<OpenUrl>();
    opener.android = true;
    opener.andoidURL = MoreGamesUrl;
    AddClickSound(link);
}

// The "0" stands until something writes through the record's bestScoreLabel. Caption and number
// share one column, 40 units apart around the row's height.
void BuildRecord(ArmWrestlingParts& parts, GameObject& panel) {
    MakeSprite(parts.world, "BestTrophy", panel, {"trophy"}, {215.0f, bottomY, 70.0f, 70.0f}, menu + 3);
    MakeLabel(parts.world, "BestCaption", panel, "BEST", {298.0f, bottomY + 24.0f, 110.0f, 0.0f}, menu + 3,
              {.fontSize = 24});
    parts.record.bestScoreLabel =
        &MakeLabel(parts.world, "BestScoreLabel", panel, "0", {298.0f, bottomY - 16.0f, 110.0f, 0.0f},
                   menu + 3, {.fontSize = 40, .color = palette::gold});
}

void StartMusic(GameObject& panel) {
    auto& music = panel.AddComponent<MenuMusic>();
    music.music = MakeClip("music_loop", 4.0f);
    music.volume = 0.3f;
}
}  // namespace

// The index must be within the cast's fighters, 0 to 11, because it is used unchecked for the
// name. The card is returned switched on; a caller that shows one at a time, as BuildFighterPage
// does, switches it off.
GameObject& BuildFighterCard(World& world, GameObject& parent, const std::string& name, int index,
                             glm::vec2 at, float size, int depth) {
    // The portrait is the card; what goes with it hangs below.
    GameObject& card = MakeSprite(world, name, parent, {"portrait_" + std::to_string(index)},
                                  {at.x, at.y, size, size}, depth)
                           .gameObject();
    MakeLabel(world, name + "Name", card, arm_wrestling_cast::fighters[static_cast<std::size_t>(index)],
              {0.0f, -size * 0.5f - 42.0f, size + 160.0f, 0.0f}, depth, {.fontSize = 46});
    if (arm_wrestling_cast::IsHard(index)) {
        // The badge overlaps the portrait's upper right corner. For size 300 its centre is (100,
        // 132), so it sticks out 10 to the right and 5 above. Its text lies one depth higher to
        // stay readable.
        UISprite& badge = MakeTint(world, name + "HardBadge", card, palette::danger,
                                   {size * 0.5f - 50.0f, size * 0.5f - 18.0f, 120.0f, 46.0f}, depth + 1);
        MakeLabel(world, name + "Hard", badge.gameObject(), "HARD", {0.0f, 0.0f, 110.0f, 0.0f}, depth + 2,
                  {.fontSize = 30});
    }
    return card;
}

void AddClickSound(GameObject& control) {
    control.AddComponent<PlaySoundOnClick>().clip = MakeClip("click", 0.08f);
}

void BuildOnePlayerMenu(ArmWrestlingParts& parts) {
    World& world = parts.world;
    GameObject& panel = MakeNode(world, "SelectPanel", parts.canvas);
    MakeTint(world, "SelectBackdrop", panel, palette::night, {0.0f, 0.0f, 720.0f, 1280.0f}, menu);
    MakeSprite(world, "SelectFrame", panel, {"panel"}, {0.0f, -50.0f, 640.0f, 880.0f}, menu + 1);
    MakeSprite(world, "Logo", panel, {"logo"}, {0.0f, 505.0f, 560.0f, 205.0f}, menu + 2);
    // A braced list is evaluated left to right, so the location page is built first and takes
    // index 0, the fighter page index 1. The menuIndex of 0 below therefore starts on locations.
    parts.menu.menuItems = {BuildLocationPage(parts, panel), BuildFighterPage(parts, panel)};
    parts.menu.menuIndex = 0;
    BuildPageArrows(parts, panel);
    BuildMenuButtons(parts, panel);
    BuildBottomRow(parts, panel);
    BuildRecord(parts, panel);
    StartMusic(panel);
    parts.menu.isSelect = true;
    // Unlike the help panel, this one is not switched off after building, so it is what the player
    // sees first.
    parts.menu.selectItemContainer = &panel;
}

// Reached from the menu's help button through ShowHelpContainer and left through
// ShowSelectContainer, so both panels must be handed to the same EpicSelect.
void BuildHelpPanel(ArmWrestlingParts& parts) {
    World& world = parts.world;
    GameObject& panel = MakeNode(world, "HelpPanel", parts.canvas);
    MakeTint(world, "HelpBackdrop", panel, palette::night, {0.0f, 0.0f, 720.0f, 1280.0f}, help);
    MakeSprite(world, "HelpFrame", panel, {"panel"}, {0.0f, 0.0f, 640.0f, 900.0f}, help + 1);
    MakeLabel(world, "HelpTitle", panel, "HOW TO PLAY", {0.0f, 365.0f, 560.0f, 0.0f}, help + 2,
              {.fontSize = 56, .color = palette::gold});
    // Lines are broken by hand for the 560 wide label. The keys named at the end are those bound
    // in BuildPushControls, so a change there must be repeated here.
    MakeLabel(world, "HelpText", panel,
              "Tap PUSH as fast as you can:\n"
              "every tap forces the hands\n"
              "your way. Pin your rival's\n"
              "hand to the table to win!\n"
              "\n"
              "HARD fighters turn the arms\n"
              "further, and their rival\n"
              "pushes much faster.\n"
              "\n"
              "2 PLAYERS: hold the phone\n"
              "between you and tap your\n"
              "own PUSH button.\n"
              "Keys: Space or A, and L.",
              {0.0f, 40.0f, 560.0f, 560.0f}, help + 2, {.fontSize = 30});
    AddClickSound(MakePillButton(world, "HelpBackButton", panel, "button_blue", "BACK",
                                 {0.0f, -350.0f, 360.0f, 110.0f}, help + 3,
                                 CallOn(parts.menu, &EpicSelect::ShowSelectContainer)));
    panel.SetActive(false);
    parts.menu.isHelp = true;
    parts.menu.helpContainer = &panel;
}
