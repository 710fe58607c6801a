#pragma once
// The menu of a mini-game scene: the one-player location and character choice, the two-player
// choice on one device, the help, game and end-of-game panels, and the start of a game.
#include <vector>

#include "menu/LevelItem.h"
#include "menu/TwoPlayersItem.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class EpicGame;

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
    void ShowGameContainer();
    void ShowEndGame();
    void Load();
    void LoadTwoPlayers();

private:
    std::vector<int> GatherIndexes() const;
    std::vector<int> GatherIndexesTwoPlayers() const;
    void SwitchParent(int next);
    void ShowPage(int index, bool active, const char* where) const;
    LevelItem* CurrentPage(const char* where);
    TwoPlayersItem* Chooser(int index, const char* where, const char* indexName);
    EpicGame* Game(const char* where) const;
    static void SetPanel(const Ref<GameObject>& panel, bool active, const char* where, const char* field);
};
