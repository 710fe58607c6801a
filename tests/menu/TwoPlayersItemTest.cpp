// The two players' character choice: stepping, wrapping and skipping locked characters.
#include "game/GameTestStage.h"

namespace {
using game_test::StageTest;

// Drives the two players' character lists through a woken EpicSelect and checks the chosen index,
// the entries left visible and the errors logged. Create builds the menu with one or more
// choosers, and the tests that need unlocked characters write the lock keys to the preferences
// before calling it. Place then sets a starting character without going through the menu, Switch
// presses a player's left or right control, and Index, Previous and Shown read the result. The
// last test leaves the switches aside and calls a chooser's lock markers directly.
enum class Player { First, Second };
enum class Way { Left, Right };

class TwoPlayersItemTest : public StageTest {
protected:
    // One chooser of `count` characters per player, entry 0 shown.
    void Create(int count, int choosers = 1) {
        menu = &Add<EpicSelect>("Menu");
        menu->gameContainer = &Object("GamePanel");
        menu->selectItemContainer = &Object("SelectPanel");
        LevelItem page;
        page.parentContainer = &Object("Page", false);
        page.childrenItems = {&Object("Choice", false)};
        menu->menuItems = {page};
        for (int n = 0; n < choosers; ++n) {
            TwoPlayersItem chooser;
            chooser.fisrtParentContainer = &Object("FirstArea", false);
            chooser.secondParentContainer = &Object("SecondArea", false);
            for (int i = 0; i < count; ++i) {
                chooser.firstPlayerItems.push_back(&Object("First" + std::to_string(i), false));
                chooser.secondPlayerItems.push_back(&Object("Second" + std::to_string(i), false));
            }
            menu->selectItems.push_back(chooser);
        }
        // The lists are complete before the menu wakes. Since the entries are created inactive, an
        // entry 0 that is visible afterwards was switched on by the menu.
        Wake();
        world.Step(0.02f);
    }
    // `value` is what the key stores: 1 unlocks, 0 locks, and 2 serves the case where a direct
    // step and a search disagree.
    void Unlock(std::initializer_list<int> keys, int value = 1) {
        for (int key : keys) prefs.SetInt("lockitem_" + std::to_string(key), value);
    }
    void UnlockAll(int count) {
        // Keys count from 1 while characters count from 0, so a count of 4 writes keys 1 to 4 for
        // characters 0 to 3.
        for (int key = 1; key <= count; ++key) Unlock({key});
    }
    // The menu holds a copy of the chooser built in Create, so tests must read and change it
    // through this reference.
    TwoPlayersItem& Chooser(int n = 0) { return menu->selectItems[static_cast<std::size_t>(n)]; }
    std::vector<Ref<GameObject>>& Items(Player player, int n = 0) {
        return player == Player::First ? Chooser(n).firstPlayerItems : Chooser(n).secondPlayerItems;
    }
    int& Index(Player player, int n = 0) {
        return player == Player::First ? Chooser(n).firstTwoPlayersItemIndex
                                       : Chooser(n).secondTwoPlayersItemIndex;
    }
    int Previous(Player player, int n = 0) {
        return player == Player::First ? Chooser(n).firstprevTwoPlayersItemIndex
                                       : Chooser(n).secondprevTwoPlayersItemIndex;
    }
    // Puts the player on `index`, with only that entry shown.
    void Place(Player player, int index) {
        // The old entry is hidden before the index changes, because the index is what tells which
        // entry that is. The remembered previous index is left alone.
        Items(player)[static_cast<std::size_t>(Index(player))]->SetActive(false);
        Index(player) = index;
        Items(player)[static_cast<std::size_t>(index)]->SetActive(true);
    }
    // The menu picks the chooser by its own index for that player. Tests that use this helper
    // create one chooser and leave those indexes at their starting values.
    void Switch(Player player, Way way) {
        if (player == Player::First) {
            way == Way::Right ? menu->SwitchRightFirstPlayer() : menu->SwitchLeftFirstPlayer();
        } else {
            way == Way::Right ? menu->SwitchRightSecondPlayer() : menu->SwitchLeftSecondPlayer();
        }
    }
    // Collects each active entry instead of the first one found, so a step from 0 to 1 that
    // forgets to hide the old entry gives {0, 1} and fails, as does one that shows nothing.
    std::vector<int> Shown(Player player, int n = 0) {
        std::vector<int> shown;
        const auto& items = Items(player, n);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    EpicSelect* menu = nullptr;
};

// The parameter comes in through WithParamInterface, so the plain TEST_F cases below can share the
// same base fixture without one.
class TwoPlayersUnlockedTest : public TwoPlayersItemTest, public ::testing::WithParamInterface<Player> {};

TEST_P(TwoPlayersUnlockedTest, WithEveryCharacterUnlockedTheSwitchesStepByOneAndWrap) {
    const Player player = GetParam();
    UnlockAll(4);
    Create(4);
    // Four steps right go once round and four steps left undo them, so both ends are crossed: 3 to
    // 0 and 0 to 3.
    const struct {
        Way way;
        int index;
    } steps[] = {{Way::Right, 1}, {Way::Right, 2}, {Way::Right, 3}, {Way::Right, 0},
                 {Way::Left, 3},  {Way::Left, 2},  {Way::Left, 1},  {Way::Left, 0}};
    for (const auto& step : steps) {
        Switch(player, step.way);
        EXPECT_EQ(Index(player), step.index);
        EXPECT_EQ(Shown(player), std::vector<int>{step.index});
    }
    // Both players share this chooser, so the eight steps must not have moved the other one.
    const Player other = player == Player::First ? Player::Second : Player::First;
    EXPECT_EQ(Index(other), 0);
}

INSTANTIATE_TEST_SUITE_P(Players, TwoPlayersUnlockedTest, ::testing::Values(Player::First, Player::Second));

// Ten characters; keys 2 to 4 read 1, keys 5 to 10 read 0, key 1 is absent.
struct LockCase {
    // Character n is stored under key n + 1. With keys 2 to 4 unlocked, characters 1 to 3 are
    // free; character 0 and characters 4 to 9 are locked.
    int from;
    Way way;
    int to;
};
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << "from " << c.from << (c.way == Way::Right ? " right" : " left") << " to " << c.to;
}
void PrintTo(Player p, std::ostream* os) {
    *os << (p == Player::First ? "first player" : "second player");
}

class TwoPlayersLockTest : public TwoPlayersItemTest,
                           public ::testing::WithParamInterface<std::tuple<Player, LockCase>> {};

TEST_P(TwoPlayersLockTest, LockedCharactersAreSkipped) {
    const auto [player, c] = GetParam();
    Unlock({2, 3, 4});
    // A stored 0 and an absent key both count as locked; key 1 is left out to cover the second
    // kind.
    Unlock({5, 6, 7, 8, 9, 10}, 0);
    Create(10);
    Place(player, c.from);
    Switch(player, c.way);
    EXPECT_EQ(Index(player), c.to);
    EXPECT_EQ(Shown(player), std::vector<int>{c.to});
    // The previous index is compared after steps to the right only, including those that end on 0;
    // the rows to the left leave it open.
    if (c.way == Way::Right) {
        EXPECT_EQ(Previous(player), c.from);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoPlayersLockTest,
    ::testing::Combine(::testing::Values(Player::First, Player::Second),
                       ::testing::Values(
                           // Onto locked 4: the search finds key 4, where the player stood, so 0.
                           LockCase{3, Way::Right, 0},
                           // Wraps onto locked 9: the search from key 10 down finds key 4.
                           LockCase{0, Way::Left, 3},
                           // Onto 0, which reads as locked: nothing below, so 0 all the same.
                           LockCase{1, Way::Left, 0},
                           // From the last character: 0 without a lock check.
                           LockCase{9, Way::Right, 0}, LockCase{1, Way::Right, 2}, LockCase{2, Way::Right, 3},
                           LockCase{0, Way::Right, 1}, LockCase{6, Way::Left, 3},
                           LockCase{4, Way::Left, 3})));

TEST_F(TwoPlayersItemTest, OnlyAKeyThatReadsExactlyOneIsFoundBySearch) {
    Unlock({3}, 2);  // not 0, so character 2 counts as unlocked for a direct step, but no search finds it
    Unlock({2});
    Create(10);
    // The step goes onto character 2, whose key 3 holds 2. A direct step asks only whether the key
    // is 0, so it lands there.
    Place(Player::First, 1);
    menu->SwitchRightFirstPlayer();
    EXPECT_EQ(Index(Player::First), 2);
    Place(Player::First, 3);
    menu->SwitchLeftFirstPlayer();  // onto 2 directly
    EXPECT_EQ(Index(Player::First), 2);
    Place(Player::First, 4);
    menu->SwitchLeftFirstPlayer();  // onto locked 3: the search passes key 3 and stops at key 2
    EXPECT_EQ(Index(Player::First), 1);
}

TEST_F(TwoPlayersItemTest, ASearchHitBeyondTheListIsReportedAndTheChoiceStays) {
    // The lock keys are not tied to the length of the list, so a search can find a key that has no
    // entry here.
    Unlock({7});
    Create(4);
    menu->SwitchRightFirstPlayer();  // 1 is locked; key 7 names character 6 of a list of 4
    EXPECT_EQ(Index(Player::First), 0);
    EXPECT_EQ(Shown(Player::First), std::vector<int>{0});
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "TwoPlayersItem.SwitchRightFirst: index 6 is outside firstPlayerItems (4 entries)"}));
}

TEST_F(TwoPlayersItemTest, EachPlayersSwitchesActOnTheirOwnChooser) {
    UnlockAll(3);
    Create(3, 2);
    // Each player has a separate index into selectItems: the first player's switches act on
    // chooser 0 and the second player's on chooser 1.
    menu->selectFirstIndex = 0;
    menu->selectSecondIndex = 1;
    menu->SwitchRightFirstPlayer();
    menu->SwitchLeftSecondPlayer();
    // Right takes the first player from 0 to 1 and left wraps the second from 0 to 2, the last of
    // three. The other side of each chooser stays at 0.
    EXPECT_EQ(Chooser(0).firstTwoPlayersItemIndex, 1);
    EXPECT_EQ(Chooser(0).secondTwoPlayersItemIndex, 0);
    EXPECT_EQ(Chooser(1).firstTwoPlayersItemIndex, 0);
    EXPECT_EQ(Chooser(1).secondTwoPlayersItemIndex, 2);
    // With two choosers the valid indexes are 0 and 1, so the switch reports the index and the
    // size.
    menu->selectSecondIndex = 4;
    menu->SwitchRightSecondPlayer();
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{
            "EpicSelect.SwitchRightSecondPlayer: selectSecondIndex 4 is outside selectItems (2 entries)"}));
}

// ---- lock markers ----

TEST_F(TwoPlayersItemTest, TheStartControlReturnsOnlyWhenNeitherPlayerIsLocked) {
    Create(2);
    TwoPlayersItem& chooser = Chooser();
    GameObject& play = Object("Play");
    // The control and the markers are attached after Create, so the menu has already woken without
    // them, and the calls below go straight to the chooser.
    chooser.playTwoPlayers = &play;
    chooser.lockItemTwoPlayer = {&Object("LockFirst", false), &Object("LockSecond", false)};
    // Reads the start control first, then the first and the second player's marker.
    auto markers = [&] {
        return std::vector<bool>{play.activeSelf(), chooser.lockItemTwoPlayer[0]->activeSelf(),
                                 chooser.lockItemTwoPlayer[1]->activeSelf()};
    };
    chooser.LockTwoPlayers(0);
    EXPECT_EQ(markers(), (std::vector<bool>{false, true, false}));
    chooser.LockTwoPlayers(1);
    EXPECT_EQ(markers(), (std::vector<bool>{false, true, true}));
    chooser.UnlockTwoPlayers(1);  // the first player is still locked
    EXPECT_EQ(markers(), (std::vector<bool>{false, true, false}));
    // With this marker off neither is left on, so the start control returns.
    chooser.UnlockTwoPlayers(0);
    EXPECT_EQ(markers(), (std::vector<bool>{true, false, false}));
    // One past the end of the two markers.
    chooser.LockTwoPlayers(2);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "TwoPlayersItem.LockTwoPlayers: index 2 is outside lockItemTwoPlayer (2 entries)"}));
}
}  // namespace
