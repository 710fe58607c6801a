// The menu: pages and choices, the panels, and starting a game from the choices.
#include "game/GameTestStage.h"

namespace {
using game_test::DuelStage;
using game_test::StageTest;

class EpicSelectTest : public StageTest {
protected:
    // Pages of the given sizes, all hidden in the scene; the menu shows what it must.
    // With `builds`, the two-player choice waits for its first opening and counts its buildings.
    EpicSelect& Create(const std::vector<int>& pageSizes, int startPage = 0, int* builds = nullptr) {
        menu = &Add<EpicSelect>("Menu");
        menu->gameContainer = &Object("GamePanel");
        // The panels from here on are created with false, so one found active after Create was
        // switched on by the menu itself.
        menu->selectItemContainer = &Object("SelectPanel", false);
        menu->twoPlayersSelectContainer = &Object("TwoPlayersPanel", false);
        menu->helpContainer = &Object("HelpPanel", false);
        menu->endGameContainer = &Object("EndGamePanel", false);
        menu->menuIndex = startPage;
        for (std::size_t p = 0; p < pageSizes.size(); ++p) {
            LevelItem page;
            page.parentContainer = &Object("Page" + std::to_string(p), false);
            for (int c = 0; c < pageSizes[p]; ++c) {
                page.childrenItems.push_back(
                    &Object("Page" + std::to_string(p) + "." + std::to_string(c), false));
            }
            // The page is copied into menuItems, so the indexes the menu keeps per page must be
            // read from menu->menuItems and not from this local.
            menu->menuItems.push_back(page);
        }
        TwoPlayersItem chooser;
        chooser.fisrtParentContainer = &Object("FirstArea", false);
        chooser.secondParentContainer = &Object("SecondArea", false);
        chooser.firstPlayerItems = {&Object("First0", false)};
        chooser.secondPlayerItems = {&Object("Second0", false)};
        if (builds) {
            // The chooser is captured by value because the builder runs long after Create has
            // returned. The counter is captured as a pointer, so the caller's int must outlive
            // every call that may build.
            menu->twoPlayersBuilder = [chooser, builds](EpicSelect& built) {
                ++*builds;
                built.selectItems = {chooser};
            };
        } else {
            menu->selectItems = {chooser};
        }
        // Waking comes last because it works on the lists filled above: the maximum indexes and
        // the first choices shown are already checked before any frame runs.
        Wake();
        return *menu;
    }
    std::vector<bool> PagesShown() const {
        std::vector<bool> shown;
        for (const LevelItem& page : menu->menuItems) shown.push_back(page.parentContainer->activeSelf());
        return shown;
    }
    std::vector<bool> ChoicesShown(int page) const {
        std::vector<bool> shown;
        // The page number goes unchecked into the vector, so it must be at least 0 and below
        // menuItems.size().
        for (const Ref<GameObject>& choice : menu->menuItems[static_cast<std::size_t>(page)].childrenItems) {
            shown.push_back(choice->activeSelf());
        }
        return shown;
    }
    // Null until Create runs; the two helpers above follow it without a check, so each test calls
    // Create first.
    EpicSelect* menu = nullptr;
};

// The maximum indexes are the last valid ones, size minus one: two pages give 1, three choices
// give 2, four give 3 and a single two-player item gives 0.
TEST_F(EpicSelectTest, CreationShowsTheFirstChoicesAndTheFirstFrameTurnsToTheNextPage) {
    Create({3, 4});
    EXPECT_EQ(EpicSelect::Instance.Get(), menu);
    EXPECT_EQ(menu->maxMenuIndex, 1);
    EXPECT_EQ(menu->menuItems[0].maxChildrenIndex, 2);
    EXPECT_EQ(menu->menuItems[1].maxChildrenIndex, 3);
    EXPECT_EQ(menu->selectItems[0].firstmaxTwoPlayersItemIndex, 0);
    EXPECT_EQ(ChoicesShown(0), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(ChoicesShown(1), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(menu->gameContainer->activeSelf());
    EXPECT_TRUE(menu->selectItemContainer->activeSelf());
    EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false}));
    // Both areas and their first items were created hidden, so waking must have shown them, even
    // though the panel around them has not been opened.
    EXPECT_TRUE(menu->selectItems[0].fisrtParentContainer->activeSelf());
    EXPECT_TRUE(menu->selectItems[0].secondParentContainer->activeSelf());
    EXPECT_TRUE(menu->selectItems[0].firstPlayerItems[0]->activeSelf());
    EXPECT_TRUE(menu->selectItems[0].secondPlayerItems[0]->activeSelf());

    // The first frame turns one page to the right, from 0 to 1. Tests that need page 0 after a
    // frame must switch back to it.
    world.Step(0.02f);
    EXPECT_EQ(menu->menuIndex, 1);
    EXPECT_EQ(menu->prevMenuIndex, 0);
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, true}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(EpicSelectTest, PagesWrapBothWaysAndShowOnlyTheCurrentOne) {
    Create({1, 1, 1});
    world.Step(0.02f);  // page 1
    // Starts from page 1 and crosses both ends: left goes 1, 0, then wraps to 2, then 1; right
    // goes 2, wraps to 0, then 1.
    const struct {
        bool right;
        int page;
    } steps[] = {{false, 0}, {false, 2}, {false, 1}, {true, 2}, {true, 0}, {true, 1}};
    int previous = 1;
    for (const auto& step : steps) {
        step.right ? menu->SwitchRightParent() : menu->SwitchLeftParent();
        EXPECT_EQ(menu->menuIndex, step.page);
        EXPECT_EQ(menu->prevMenuIndex, previous);
        // The whole list is compared, so a page left shown by an earlier step fails as surely as a
        // page that did not appear.
        std::vector<bool> expected(3, false);
        expected[static_cast<std::size_t>(step.page)] = true;
        EXPECT_EQ(PagesShown(), expected) << "after switching to page " << step.page;
        previous = step.page;
    }
}

// With one page the turn wraps from 0 to 0, so the page to hide and the page to show are the same
// object. Hiding must come before showing, or the menu would end up blank.
TEST_F(EpicSelectTest, ASinglePageStaysShownWhenTheFirstFrameTurnsThePage) {
    Create({2});
    world.Step(0.02f);
    EXPECT_EQ(menu->menuIndex, 0);
    EXPECT_EQ(PagesShown(), std::vector<bool>{true});
}

TEST_F(EpicSelectTest, ChoicesWrapOnTheCurrentPageOnly) {
    Create({3, 2});
    world.Step(0.02f);
    menu->SwitchLeftParent();  // page 0
    // From choice 0, right gives 1, 2 and the wrap to 0; left then wraps to 2 and gives 1. Each
    // previous value is the choice of the step before.
    const struct {
        bool right;
        int choice;
        int previous;
    } steps[] = {{true, 1, 0}, {true, 2, 1}, {true, 0, 2}, {false, 2, 0}, {false, 1, 2}};
    for (const auto& step : steps) {
        step.right ? menu->SwitchRightchild() : menu->SwitchLeftChild();
        EXPECT_EQ(menu->menuItems[0].childrenIndex, step.choice);
        EXPECT_EQ(menu->menuItems[0].prevChildrenIndex, step.previous);
        std::vector<bool> expected(3, false);
        expected[static_cast<std::size_t>(step.choice)] = true;
        EXPECT_EQ(ChoicesShown(0), expected);
    }
    // Page 1 was current during the first frame, yet its own index and its shown choice stay at 0:
    // the index is kept per page.
    EXPECT_EQ(menu->menuItems[1].childrenIndex, 0);
    EXPECT_EQ(ChoicesShown(1), (std::vector<bool>{true, false}));
}

// Start page 5 is not the last page, 1, so the first turn does not wrap but moves on to 6. Both
// the page to show, 6, and the page to hide, 5, are outside the list and reported. The choice
// switch then meets page 6. The list is exact, so creation itself must report nothing.
TEST_F(EpicSelectTest, ABadStartingPageIsReportedInsteadOfIndexedPastTheList) {
    Create({1, 1}, 5);
    world.Step(0.02f);
    menu->SwitchRightchild();
    const std::vector<std::string> expected = {
        "EpicSelect.SwitchRightParent: page 6 is outside menuItems (2 entries)",
        "EpicSelect.SwitchRightParent: page 5 is outside menuItems (2 entries)",
        "EpicSelect.SwitchRightchild: page 6 is outside menuItems (2 entries)",
    };
    EXPECT_EQ(Errors(), expected);
}

// Neither creation nor the first frame may run the builder; opening the two-player panel does. The
// new items must then get the same treatment as at waking: maximum index set, areas and first
// items shown.
TEST_F(EpicSelectTest, AChoiceLeftToItsFirstOpeningIsBuiltOnceThenShownAsAtCreation) {
    int builds = 0;
    Create({3, 4}, 0, &builds);
    world.Step(0.02f);
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(menu->selectItems.empty());
    menu->ShowTwoPlayerCont();
    ASSERT_EQ(builds, 1);
    // Asserted rather than expected, because the next line takes element 0.
    ASSERT_EQ(menu->selectItems.size(), 1u);
    // A reference into the menu's own vector, valid until selectItems is assigned again; it is not
    // used after the reopening below.
    const TwoPlayersItem& chooser = menu->selectItems[0];
    EXPECT_EQ(chooser.firstmaxTwoPlayersItemIndex, 0);
    for (const Ref<GameObject>& shown : {chooser.firstPlayerItems[0], chooser.secondPlayerItems[0],
                                         chooser.fisrtParentContainer, chooser.secondParentContainer}) {
        EXPECT_TRUE(shown->activeSelf()) << shown->name;
    }
    EXPECT_TRUE(menu->twoPlayersSelectContainer->activeSelf());
    // Leaving for the select panel and coming back must find the items already there, so the count
    // stays at 1.
    menu->ShowSelectContainer();
    menu->ShowTwoPlayerCont();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// ---- panels ----

struct PanelCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    void (*operation)(EpicSelect&);
    bool isHelp, isSelect;
    // Afterwards: game, select, two players, help, end; every panel starts shown.
    std::vector<bool> shown;
};

class EpicSelectPanelTest : public EpicSelectTest, public ::testing::WithParamInterface<PanelCase> {};

// Every panel is switched on first, so a false in the result means the operation hid that panel. A
// true means it ended shown, whether switched on or left alone.
TEST_P(EpicSelectPanelTest, ChangesOnlyThePanelsItNames) {
    const PanelCase c = GetParam();
    Create({1, 1});
    // The flags are set after creation, so the operation sees the values of the case whatever
    // waking did to them.
    menu->isHelp = c.isHelp;
    menu->isSelect = c.isSelect;
    for (const Ref<GameObject>& panel :
         {menu->gameContainer, menu->selectItemContainer, menu->twoPlayersSelectContainer,
          menu->helpContainer, menu->endGameContainer}) {
        panel->SetActive(true);
    }
    c.operation(*menu);
    const std::vector<bool> shown = {menu->gameContainer->activeSelf(),
                                     menu->selectItemContainer->activeSelf(),
                                     menu->twoPlayersSelectContainer->activeSelf(),
                                     menu->helpContainer->activeSelf(), menu->endGameContainer->activeSelf()};
    EXPECT_EQ(shown, c.shown);
}

// Thin wrappers that give the menu's methods the plain function type PanelCase stores. Help hides
// the game panel in both cases, but the select panel only when isSelect is set.
void Help(EpicSelect& menu) {
    menu.ShowHelpContainer();
}
// Hides the game panel in both cases and the help panel only when isHelp is set; the two-player
// panel stays as it was.
void Select(EpicSelect& menu) {
    menu.ShowSelectContainer();
}
void TwoPlayers(EpicSelect& menu) {
    menu.ShowTwoPlayerCont();
}
// Follows both flags: with both set the select and help panels go, with neither set nothing is
// hidden.
void Game(EpicSelect& menu) {
    menu.ShowGameContainer();
}
// Hides the game panel alone, even with both flags set.
void EndGame(EpicSelect& menu) {
    menu.ShowEndGame();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Operations, EpicSelectPanelTest,
    ::testing::Values(
        PanelCase{"helpWithSelect", Help, true, true, {false, false, true, true, true}},
        PanelCase{"helpWithoutSelect", Help, true, false, {false, true, true, true, true}},
        PanelCase{"selectWithHelp", Select, true, true, {false, true, true, false, true}},
        PanelCase{"selectWithoutHelp", Select, false, true, {false, true, true, true, true}},
        PanelCase{"twoPlayers", TwoPlayers, false, false, {true, false, true, true, true}},
        PanelCase{"gameWithBoth", Game, true, true, {true, false, true, false, true}},
        PanelCase{"gameWithNeither", Game, false, false, {true, true, true, true, true}},
        PanelCase{"endGame", EndGame, true, true, {false, true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- starting a game ----

class EpicSelectStartTest : public DuelStage {};

// The character is chosen before the location, which relies on page 1 keeping its choice while
// page 0 is current. On page 0 one step left wraps from location 0 to 2.
TEST_F(EpicSelectStartTest, LoadOpensTheChosenLocationAndCharacter) {
    Build();
    WakeAndFillLibrary();
    world.Step(0.02f);  // page 1, the characters
    menu->SwitchRightchild();
    menu->SwitchRightchild();  // character 2
    menu->SwitchLeftParent();
    menu->SwitchLeftChild();  // location 2
    menu->Load();
    EXPECT_TRUE(places[2]->activeSelf());
    EXPECT_EQ(duel->currenFPNMB, 2);
    EXPECT_FALSE(duel->twoPlayers);
    EXPECT_TRUE(game->isStart);
    EXPECT_FALSE(menu->selectItemContainer->activeSelf());
    EXPECT_TRUE(menu->gameContainer->activeSelf());
}

TEST_F(EpicSelectStartTest, LoadTwoPlayersOpensTheLocationThenBothCharacters) {
    Build({.characters = 13});
    duel->rotationSpeed = 1.0f;
    // A value different from both chosen characters, so the check below can show that a two-player
    // start leaves the one-player choice alone.
    duel->currenFPNMB = 4;
    for (int key = 1; key <= 13; ++key) prefs.SetInt("lockitem_" + std::to_string(key), 1);
    WakeAndFillLibrary();
    world.Step(0.02f);
    menu->SwitchLeftParent();
    menu->SwitchRightchild();                                   // location 1
    // Thirteen characters are numbered 0 to 12, so the first step left wraps from 0 to 12 and the
    // third reaches 10. These choices are made before the panel opens and must survive its
    // opening.
    for (int i = 0; i < 3; ++i) menu->SwitchLeftFirstPlayer();  // 12, 11, 10
    menu->SwitchRightSecondPlayer();                            // 1
    menu->ShowTwoPlayerCont();
    menu->LoadTwoPlayers();
    EXPECT_TRUE(places[1]->activeSelf());
    EXPECT_TRUE(duel->twoPlayers);
    EXPECT_EQ(duel->currentHeadFP->sprite.name, "headFP10");
    EXPECT_EQ(duel->currentHeadSP->sprite.name, "headSP1");
    EXPECT_EQ(duel->currenFPNMB, 4);
    // The speed was set to 1.0 above, so the change to 2.0 comes from the two-player start.
    EXPECT_EQ(duel->rotationSpeed, 2.0f);
    EXPECT_FALSE(menu->twoPlayersSelectContainer->activeSelf());
    EXPECT_TRUE(menu->gameContainer->activeSelf());
}

// The game's object is removed after waking and before Load, so the menu must notice its absence
// at the moment of loading. Exactly one error is expected, and the game panel still opens.
TEST_F(EpicSelectStartTest, WithoutAGameControllerTheMenuReportsItAndStillChangesPanels) {
    Build();
    WakeAndFillLibrary();
    game->gameObject().SetActive(false);
    world.Destroy(&game->gameObject());
    world.Step(0.02f);
    menu->Load();
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"EpicSelect.Load: the scene has no EpicGame to open the game on"}));
    EXPECT_TRUE(menu->gameContainer->activeSelf());
}
}  // namespace
