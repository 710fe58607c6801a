#include "menu/EpicSelect.h"

#include <fmt/format.h>

#include "game/EpicGame.h"
#include "game/FieldCheck.h"
#include "platform/Debug.h"

Ref<EpicSelect> EpicSelect::Instance;

void EpicSelect::Awake() {
    Instance = this;
    InitLevelItems();
    InitSelectItems();
    for (std::size_t p = 0; p < menuItems.size(); ++p) {
        menuItems[p].ShowChoice(0, true, fmt::format("EpicSelect.Awake: page {}", p));
    }
    for (const TwoPlayersItem& chooser : selectItems) chooser.ShowFirstEntries();
    SetPanel(gameContainer, false, "EpicSelect.Awake", "gameContainer");
    SetPanel(selectItemContainer, true, "EpicSelect.Awake", "selectItemContainer");
    ShowPage(0, true, "EpicSelect.Awake");
    if (selectItems.empty()) {
        Debug::LogError("EpicSelect.Awake: selectItems is empty; there is no two-player choice to show");
    } else {
        selectItems.front().ShowChoiceAreas();
    }
}

void EpicSelect::Start() {
    SwitchRightParent();
}

void EpicSelect::InitLevelItems() {
    if (menuItems.empty()) return;
    maxMenuIndex = static_cast<int>(menuItems.size()) - 1;
    for (LevelItem& page : menuItems) page.Init();
}

void EpicSelect::InitSelectItems() {
    for (TwoPlayersItem& chooser : selectItems) chooser.Init();
}

// ---- pages and choices -------------------------------------------------------------------------

void EpicSelect::SwitchLeftParent() {
    SwitchParent(menuIndex == 0 ? maxMenuIndex : menuIndex - 1);
}

void EpicSelect::SwitchRightParent() {
    SwitchParent(menuIndex == maxMenuIndex ? 0 : menuIndex + 1);
}

void EpicSelect::SwitchParent(int next) {
    prevMenuIndex = menuIndex;
    menuIndex = next;
    // The new page goes up before the old one comes down, so the menu never shows no page.
    ShowPage(menuIndex, true, "EpicSelect.SwitchParent");
    // With a single page the old page is the new one: hiding it would leave the menu empty.
    if (prevMenuIndex != menuIndex) ShowPage(prevMenuIndex, false, "EpicSelect.SwitchParent");
}

void EpicSelect::ShowPage(int index, bool active, const char* where) const {
    const LevelItem* page = FieldCheck().Entry(menuItems, index, where, "menuItems", "page");
    if (!page) return;
    if (GameObject* container =
            FieldCheck().Need(page->parentContainer, where, "parentContainer of the page")) {
        container->SetActive(active);
    }
}

void EpicSelect::SwitchLeftChild() {
    if (LevelItem* page = CurrentPage("EpicSelect.SwitchLeftChild")) page->SwitchLeft();
}

void EpicSelect::SwitchRightchild() {
    if (LevelItem* page = CurrentPage("EpicSelect.SwitchRightchild")) page->SwitchRight();
}

LevelItem* EpicSelect::CurrentPage(const char* where) {
    return FieldCheck().Entry(menuItems, menuIndex, where, "menuItems", "page");
}

void EpicSelect::SwitchLeftFirstPlayer() {
    if (auto* chooser = Chooser(selectFirstIndex, "EpicSelect.SwitchLeftFirstPlayer", "selectFirstIndex")) {
        chooser->SwitchLeftFirst();
    }
}

void EpicSelect::SwitchRightFirstPlayer() {
    if (auto* chooser = Chooser(selectFirstIndex, "EpicSelect.SwitchRightFirstPlayer", "selectFirstIndex")) {
        chooser->SwitchRightFirst();
    }
}

void EpicSelect::SwitchLeftSecondPlayer() {
    if (auto* chooser =
            Chooser(selectSecondIndex, "EpicSelect.SwitchLeftSecondPlayer", "selectSecondIndex")) {
        chooser->SwitchLeftSecond();
    }
}

void EpicSelect::SwitchRightSecondPlayer() {
    if (auto* chooser =
            Chooser(selectSecondIndex, "EpicSelect.SwitchRightSecondPlayer", "selectSecondIndex")) {
        chooser->SwitchRightSecond();
    }
}

TwoPlayersItem* EpicSelect::Chooser(int index, const char* where, const char* indexName) {
    return FieldCheck().Entry(selectItems, index, where, "selectItems", indexName);
}

// ---- panels ------------------------------------------------------------------------------------

void EpicSelect::SetPanel(const Ref<GameObject>& panel, bool active, const char* where, const char* field) {
    if (GameObject* object = FieldCheck().Need(panel, where, field)) object->SetActive(active);
}

void EpicSelect::ShowHelpContainer() {
    SetPanel(gameContainer, false, "EpicSelect.ShowHelpContainer", "gameContainer");
    SetPanel(helpContainer, true, "EpicSelect.ShowHelpContainer", "helpContainer");
    if (isSelect) SetPanel(selectItemContainer, false, "EpicSelect.ShowHelpContainer", "selectItemContainer");
}

void EpicSelect::ShowSelectContainer() {
    SetPanel(gameContainer, false, "EpicSelect.ShowSelectContainer", "gameContainer");
    SetPanel(selectItemContainer, true, "EpicSelect.ShowSelectContainer", "selectItemContainer");
    if (isHelp) SetPanel(helpContainer, false, "EpicSelect.ShowSelectContainer", "helpContainer");
}

void EpicSelect::ShowTwoPlayerCont() {
    SetPanel(selectItemContainer, false, "EpicSelect.ShowTwoPlayerCont", "selectItemContainer");
    SetPanel(twoPlayersSelectContainer, true, "EpicSelect.ShowTwoPlayerCont", "twoPlayersSelectContainer");
}

void EpicSelect::ShowGameContainer() {
    SetPanel(gameContainer, true, "EpicSelect.ShowGameContainer", "gameContainer");
    if (isHelp) SetPanel(helpContainer, false, "EpicSelect.ShowGameContainer", "helpContainer");
    if (isSelect) SetPanel(selectItemContainer, false, "EpicSelect.ShowGameContainer", "selectItemContainer");
}

void EpicSelect::ShowEndGame() {
    SetPanel(gameContainer, false, "EpicSelect.ShowEndGame", "gameContainer");
    SetPanel(endGameContainer, true, "EpicSelect.ShowEndGame", "endGameContainer");
}

// ---- starting a game ---------------------------------------------------------------------------

std::vector<int> EpicSelect::GatherIndexes() const {
    std::vector<int> indexes;
    for (const LevelItem& page : menuItems) indexes.push_back(page.childrenIndex);
    return indexes;
}

std::vector<int> EpicSelect::GatherIndexesTwoPlayers() const {
    std::vector<int> indexes;
    for (const TwoPlayersItem& chooser : selectItems) {
        indexes.push_back(chooser.firstTwoPlayersItemIndex);
        indexes.push_back(chooser.secondTwoPlayersItemIndex);
    }
    return indexes;
}

EpicGame* EpicSelect::Game(const char* where) const {
    EpicGame* game = EpicGame::Instance.Get();
    if (!game) Debug::LogError(fmt::format("{}: the scene has no EpicGame to open the game on", where));
    return game;
}

void EpicSelect::Load() {
    if (EpicGame* game = Game("EpicSelect.Load")) game->Open(GatherIndexes(), false);
    SetPanel(selectItemContainer, false, "EpicSelect.Load", "selectItemContainer");
    ShowGameContainer();
}

void EpicSelect::LoadTwoPlayers() {
    if (EpicGame* game = Game("EpicSelect.LoadTwoPlayers")) {
        game->Open(GatherIndexes(), true);
        game->OpenTwoPlayers(GatherIndexesTwoPlayers());
    }
    SetPanel(twoPlayersSelectContainer, false, "EpicSelect.LoadTwoPlayers", "twoPlayersSelectContainer");
    ShowGameContainer();
}
