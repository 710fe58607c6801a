/*
 * Drives the menu of a mini-game: it flips pages and choices, switches panels, and hands the
 * chosen indexes to EpicGame. Awake prepares the pages and sets the opening panels, then Start
 * moves one page on. The switching methods work on menuIndex or on the two chooser indexes, and
 * the loading methods gather the choices made so far. Whatever needs the two-player choice calls
 * BuildTwoPlayerChoice first, because a scene may leave it unbuilt. A missing panel or an index
 * outside its list skips only the step that needed it.
 */
#include "menu/EpicSelect.h"

#include <fmt/format.h>

#include "game/EpicGame.h"
#include "game/FieldCheck.h"
#include "game/SceneRules.h"
#include "platform/Debug.h"

Ref<EpicSelect> EpicSelect::Instance;

void EpicSelect::Awake() {
    // Set without a check for an earlier instance, so the menu that woke last is the one others
    // reach.
    Instance = this;
    InitLevelItems();
    InitSelectItems();
    for (std::size_t p = 0; p < menuItems.size(); ++p) {
        menuItems[p].ShowChoice(0, true, fmt::format("page {}", p));
    }
    // While a builder is still waiting there may be nothing to show yet; BuildTwoPlayerChoice
    // repeats the same two steps once the choosers exist.
    const bool choiceBuilt = !twoPlayersBuilder;
    if (choiceBuilt) ShowFirstEntries();
    SetPanel(gameContainer, false, "gameContainer");
    SetPanel(selectItemContainer, true, "selectItemContainer");
    ShowPage(0, true);
    if (choiceBuilt) ShowChoiceAreas();
}

void EpicSelect::ShowFirstEntries(FieldCheck::Where where) const {
    for (const TwoPlayersItem& chooser : selectItems) chooser.ShowFirstEntries(where);
}

void EpicSelect::ShowChoiceAreas(FieldCheck::Where where) const {
    if (selectItems.empty()) {
        Debug::LogError(Place(where) + ": selectItems is empty; there is no two-player choice to show");
    } else {
        // Only the first chooser shows its areas, although every chooser has its first entries
        // shown.
        selectItems.front().ShowChoiceAreas(where);
    }
}

void EpicSelect::BuildTwoPlayerChoice() {
    if (!twoPlayersBuilder) return;
    // Cleared before it runs: the choice is built once, even if building it opens it.
    const std::function<void(EpicSelect&)> builder = std::move(twoPlayersBuilder);
    // A moved-from std::function may still hold something, so only this assignment makes the check
    // at the top reliable on the next call. The local copy keeps the callable alive while it runs.
    twoPlayersBuilder = nullptr;
    builder(*this);
    // Awake's own initialisation ran before the builder filled selectItems, so the new choosers
    // are initialised here, before anything of them is shown.
    InitSelectItems();
    ShowFirstEntries();
    ShowChoiceAreas();
}

void EpicSelect::Start() {
    // Steps on from the page Awake showed: with three pages and menuIndex 0, page 1 ends up
    // visible and page 0 hidden. A single page wraps onto itself and stays.
    SwitchRightParent();
}

void EpicSelect::InitLevelItems() {
    if (menuItems.empty()) return;
    // The last valid index, on which the wrap-around in both directions relies; any value set in
    // the scene is overwritten. An empty list returns earlier and leaves the field as it was.
    maxMenuIndex = static_cast<int>(menuItems.size()) - 1;
    for (LevelItem& page : menuItems) page.Init();
}

void EpicSelect::InitSelectItems() {
    for (TwoPlayersItem& chooser : selectItems) chooser.Init();
}

// ---- pages and choices -------------------------------------------------------------------------

void EpicSelect::SwitchLeftParent() {
    // Wraps at the left end: with three pages, going left from 0 gives 2.
    SwitchParent(menuIndex == 0 ? maxMenuIndex : menuIndex - 1);
}

void EpicSelect::SwitchRightParent() {
    // Wraps at the right end: with three pages, going right from 2 gives 0.
    SwitchParent(menuIndex == maxMenuIndex ? 0 : menuIndex + 1);
}

void EpicSelect::SwitchParent(int next, FieldCheck::Where where) {
    prevMenuIndex = menuIndex;
    menuIndex = next;
    // The new page goes up before the old one comes down, so the menu never shows no page.
    ShowPage(menuIndex, true, where);
    // With a single page the old page is the new one: hiding it would leave the menu empty.
    if (prevMenuIndex != menuIndex) ShowPage(prevMenuIndex, false, where);
}

// Changes only the page's container; menuIndex is the business of SwitchParent, which moves it
// before calling here.
void EpicSelect::ShowPage(int index, bool active, FieldCheck::Where where) const {
    FieldCheck check;
    const LevelItem* page = check.At(menuItems, index, "menuItems", "page", where);
    if (!page) return;
    if (GameObject* container = check.Need(page->parentContainer, "parentContainer of the page", where)) {
        container->SetActive(active);
    }
}

void EpicSelect::SwitchLeftChild() {
    if (LevelItem* page = CurrentPage()) page->SwitchLeft();
}

void EpicSelect::SwitchRightchild() {
    if (LevelItem* page = CurrentPage()) page->SwitchRight();
}

LevelItem* EpicSelect::CurrentPage(FieldCheck::Where where) {
    // The pointer leads into menuItems, so it must not be kept across a change of that list.
    return FieldCheck().At(menuItems, menuIndex, "menuItems", "page", where);
}

void EpicSelect::SwitchLeftFirstPlayer() {
    if (auto* chooser = Chooser(selectFirstIndex, "selectFirstIndex")) {
        chooser->SwitchLeftFirst();
    }
}

void EpicSelect::SwitchRightFirstPlayer() {
    if (auto* chooser = Chooser(selectFirstIndex, "selectFirstIndex")) {
        chooser->SwitchRightFirst();
    }
}

void EpicSelect::SwitchLeftSecondPlayer() {
    if (auto* chooser = Chooser(selectSecondIndex, "selectSecondIndex")) {
        chooser->SwitchLeftSecond();
    }
}

void EpicSelect::SwitchRightSecondPlayer() {
    if (auto* chooser = Chooser(selectSecondIndex, "selectSecondIndex")) {
        chooser->SwitchRightSecond();
    }
}

// Each player has an own index into selectItems, and both may name the same chooser: with the
// default 0 and 0, the first chooser serves both sides.
TwoPlayersItem* EpicSelect::Chooser(int index, const char* indexName, FieldCheck::Where where) {
    return FieldCheck().At(selectItems, index, "selectItems", indexName, where);
}

// ---- panels ------------------------------------------------------------------------------------

void EpicSelect::SetPanel(const Ref<GameObject>& panel, bool active, const char* field,
                          FieldCheck::Where where) {
    if (GameObject* object = FieldCheck().Need(panel, field, where)) object->SetActive(active);
}

void EpicSelect::ShowHelpContainer() {
    SetPanel(gameContainer, false, "gameContainer");
    SetPanel(helpContainer, true, "helpContainer");
    // The flag is only read here. With isSelect false the selection panel keeps whatever state it
    // had.
    if (isSelect) SetPanel(selectItemContainer, false, "selectItemContainer");
}

void EpicSelect::ShowSelectContainer() {
    SetPanel(gameContainer, false, "gameContainer");
    SetPanel(selectItemContainer, true, "selectItemContainer");
    if (isHelp) SetPanel(helpContainer, false, "helpContainer");
}

void EpicSelect::ShowTwoPlayerCont() {
    // Built before the panel appears, so that it opens with its first entries already in place.
    BuildTwoPlayerChoice();
    SetPanel(selectItemContainer, false, "selectItemContainer");
    SetPanel(twoPlayersSelectContainer, true, "twoPlayersSelectContainer");
}

void EpicSelect::ShowGameContainer() {
    SetPanel(gameContainer, true, "gameContainer");
    if (isHelp) SetPanel(helpContainer, false, "helpContainer");
    if (isSelect) SetPanel(selectItemContainer, false, "selectItemContainer");
}

void EpicSelect::ShowEndGame() {
    SetPanel(gameContainer, false, "gameContainer");
    SetPanel(endGameContainer, true, "endGameContainer");
}

// ---- starting a game ---------------------------------------------------------------------------

std::vector<int> EpicSelect::GatherIndexes() const {
    // One entry per page in page order, so the position carries the meaning: choice 2 on page 0
    // and choice 1 on page 1 give {2, 1}. Reordering the pages changes what the game reads.
    std::vector<int> indexes;
    for (const LevelItem& page : menuItems) indexes.push_back(page.childrenIndex);
    return indexes;
}

std::vector<int> EpicSelect::GatherIndexesTwoPlayers() const {
    // Flattens the choosers into pairs, first player before second: chooser i fills positions 2i
    // and 2i + 1. Choosers set to (1, 3) and (0, 2) give {1, 3, 0, 2}.
    std::vector<int> indexes;
    for (const TwoPlayersItem& chooser : selectItems) {
        indexes.push_back(chooser.firstTwoPlayersItemIndex);
        indexes.push_back(chooser.secondTwoPlayersItemIndex);
    }
    return indexes;
}

EpicGame* EpicSelect::Game(FieldCheck::Where where) const {
    EpicGame* game = EpicGame::Instance.Get();
    if (!game) Debug::LogError(Place(where) + ": the scene has no EpicGame to open the game on");
    return game;
}

void EpicSelect::Load() {
    // Without an EpicGame the error is logged and the panels below still switch.
    if (EpicGame* game = Game()) game->Open(GatherIndexes(), false);
    // ShowGameContainer hides this panel only when isSelect is set, so it is hidden here whatever
    // the flag says.
    SetPanel(selectItemContainer, false, "selectItemContainer");
    ShowGameContainer();
}

void EpicSelect::LoadTwoPlayers() {
    BuildTwoPlayerChoice();  // the choices read are those the choice starts with
    if (EpicGame* game = Game()) {
        // The page choices go along in a two-player game too; the players' own choices follow in a
        // second call.
        game->Open(GatherIndexes(), true);
        game->OpenTwoPlayers(GatherIndexesTwoPlayers());
    }
    // ShowGameContainer does not touch this panel, so it has to be closed here.
    SetPanel(twoPlayersSelectContainer, false, "twoPlayersSelectContainer");
    ShowGameContainer();
}

// ---- scene rules -------------------------------------------------------------------------------
// Its panels, pages with choices, and the two-player choosers.

int EpicSelect::PageChoices(std::size_t page) const {
    // The -1 keeps a missing page apart from a page whose list is empty, which gives 0.
    return page < menuItems.size() ? static_cast<int>(menuItems[page].childrenItems.size()) : -1;
}

namespace {

// `why` completes the line with what depends on the panel, as in "EpicSelect.gameContainer is not
// set; starting a game shows it".
void NeedPanel(const Ref<GameObject>& panel, const char* field, const char* why, SceneReport& report) {
    if (!panel) report.Violation(fmt::format("EpicSelect.{} is not set; {}", field, why));
}

void CheckPanels(const EpicSelect& menu, SceneReport& report) {
    NeedPanel(menu.gameContainer, "gameContainer", "starting a game shows it", report);
    NeedPanel(menu.endGameContainer, "endGameContainer", "game over shows it", report);
    NeedPanel(menu.twoPlayersSelectContainer, "twoPlayersSelectContainer", "the two-player control shows it",
              report);
    NeedPanel(menu.selectItemContainer, "selectItemContainer", "the menu opens on it", report);
    if (menu.isHelp) NeedPanel(menu.helpContainer, "helpContainer", "isHelp is set", report);
}

void CheckPages(const EpicSelect& menu, SceneReport& report) {
    if (menu.menuItems.size() < 2) {
        report.Violation(
            fmt::format("EpicSelect.menuItems has {}; a one-player game reads the location from page 0 "
                        "and the character from page 1",
                        SceneReport::Entries(menu.menuItems.size())));
    }
    for (std::size_t i = 0; i < menu.menuItems.size(); ++i) menu.menuItems[i].CheckScene(i, report);
    // An empty list fails for every index, so a menu without pages gets this line as well as the
    // one about too few pages.
    if (menu.menuIndex < 0 || menu.menuIndex >= static_cast<int>(menu.menuItems.size())) {
        report.Violation(fmt::format("EpicSelect.menuIndex {} is outside menuItems ({})", menu.menuIndex,
                                     SceneReport::Entries(menu.menuItems.size())));
    }
}

void CheckChooserIndex(const EpicSelect& menu, int index, const char* field, SceneReport& report) {
    if (index < 0 || index >= static_cast<int>(menu.selectItems.size())) {
        report.Violation(fmt::format("EpicSelect.{} {} is outside selectItems ({})", field, index,
                                     SceneReport::Entries(menu.selectItems.size())));
    }
}

void CheckTwoPlayerChoosers(const EpicSelect& menu, SceneReport& report) {
    // A choice built on first use is checked once it is built.
    if (menu.selectItems.empty() && menu.twoPlayersBuilder) return;
    if (menu.selectItems.empty()) {
        report.Violation("EpicSelect.selectItems is empty; a two-player game needs a two-player chooser");
        // Stops here because both index checks would fail on an empty list and repeat the same
        // problem twice.
        return;
    }
    for (std::size_t i = 0; i < menu.selectItems.size(); ++i) menu.selectItems[i].CheckScene(i, report);
    CheckChooserIndex(menu, menu.selectFirstIndex, "selectFirstIndex", report);
    CheckChooserIndex(menu, menu.selectSecondIndex, "selectSecondIndex", report);
}

// The unnamed namespace keeps this constant private to the file, so other components can register
// under the same name.
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&EpicSelect::CheckScene);

}  // namespace

// The scene goes unused because every rule here concerns the menu's own fields. Violations come
// out in the order panels, pages, choosers.
void EpicSelect::CheckScene(const EpicSelect& menu, const SceneContents& /*scene*/, SceneReport& report) {
    CheckPanels(menu, report);
    CheckPages(menu, report);
    CheckTwoPlayerChoosers(menu, report);
}
