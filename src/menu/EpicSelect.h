#pragma once
// The menu of a mini-game scene: the one-player location and character choice, the two-player
// choice on one device, the help, game and end-of-game panels, and the start of a game.
#include <functional>
#include <vector>

#include "game/FieldCheck.h"
#include "menu/LevelItem.h"
#include "menu/TwoPlayersItem.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class EpicGame;
class SceneContents;
class SceneReport;

class EpicSelect : public Component {
public:
    static Ref<EpicSelect> Instance;

    bool isHelp = false;
    bool isSelect = false;
    Ref<GameObject> gameContainer;
    Ref<GameObject> selectItemContainer;
    Ref<GameObject> twoPlayersSelectContainer;
    Ref<GameObject> helpContainer;
    Ref<GameObject> endGameContainer;
    std::vector<LevelItem> menuItems;
    int menuIndex = 0;
    int maxMenuIndex = 0;
    int prevMenuIndex = 0;
    std::vector<TwoPlayersItem> selectItems;
    int selectFirstIndex = 0;
    int selectSecondIndex = 0;
    // Few games are played by two on one phone, so a scene may leave the two-player choice
    // (selectItems and what they show) to this, run the first time the choice opens.
    std::function<void(EpicSelect&)> twoPlayersBuilder;

    void Awake() override;
    void Start() override;

    void InitLevelItems();
    void InitSelectItems();
    void SwitchLeftParent();
    void SwitchRightParent();
    void SwitchLeftChild();
    void SwitchRightchild();
    void SwitchLeftFirstPlayer();
    void SwitchRightFirstPlayer();
    void SwitchLeftSecondPlayer();
    void SwitchRightSecondPlayer();
    void ShowHelpContainer();
    void ShowSelectContainer();
    void ShowTwoPlayerCont();
    // Builds the two-player choice if it still waits for its first opening, as opening it does.
    void BuildTwoPlayerChoice();
    void ShowGameContainer();
    void ShowEndGame();
    void Load();
    void LoadTwoPlayers();

    // How many choices page `page` offers, or -1 without such a page.
    int PageChoices(std::size_t page) const;
    // What the menu needs of its scene data, checked at load (game/SceneRules.h).
    static void CheckScene(const EpicSelect& menu, const SceneContents& scene, SceneReport& report);

private:
    using Where = FieldCheck::Where;

    std::vector<int> GatherIndexes() const;
    std::vector<int> GatherIndexesTwoPlayers() const;
    // What the menu's creation shows of the two-player choice: entry 0 of both players' lists,
    // then the first chooser's areas.
    void ShowFirstEntries(Where where = Where::current()) const;
    void ShowChoiceAreas(Where where = Where::current()) const;
    // The helpers below report on behalf of the operation that called them (`where`).
    void SwitchParent(int next, Where where = Where::current());
    void ShowPage(int index, bool active, Where where = Where::current()) const;
    LevelItem* CurrentPage(Where where = Where::current());
    TwoPlayersItem* Chooser(int index, const char* indexName, Where where = Where::current());
    EpicGame* Game(Where where = Where::current()) const;
    static void SetPanel(const Ref<GameObject>& panel, bool active, const char* field,
                         Where where = Where::current());
};
