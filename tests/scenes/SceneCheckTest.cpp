/*
 * Loads every registered scene twice over, first as built and then with its two-player choice
 * opened, and wants no error in the log and no line from SceneLoadCheck::Run. The rest turns this
 * round: a table of faults is put into the arm-wrestling scene one at a time, and the lines logged
 * by its check must match the listed ones exactly. A fault reaches the builder through the
 * namespace variable currentFault, since a registered builder is handed nothing but the world. It
 * therefore has to be set before LoadScene and cleared after the test.
 */
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "duels/ArmControll.h"
#include "game/EpicGame.h"
#include "menu/EpicSelect.h"
#include "menu/LoadLevelOnClickAsync.h"
#include "menu/LoadingScreen.h"
#include "menu/OpenUrl.h"
#include "platform/Debug.h"
#include "platform/ui/UIButton.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneCheck.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneTestSupport.h"

namespace {
using scene_test::SceneTest;

// Works on its own copy and keeps duplicates, so a comparison of two sorted lists ignores the
// order of the lines but still fails when one line is reported twice.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

using SceneCheckTest = SceneTest;

// Every scene there is, so that a new scene is checked as soon as it is registered. Tests that
// register scenes of their own, some broken on purpose, take them away when they end.
TEST_F(SceneCheckTest, EveryRegisteredSceneLoadsWithoutErrorsAndPassesItsCheck) {
    const std::vector<std::string> names = World::RegisteredScenes();
    // Guards the loop below: a game scene that dropped out of the registry would otherwise just
    // not be visited, and the test would pass without having checked it.
    for (const std::string& game : GameSceneNames()) {
        EXPECT_NE(std::find(names.begin(), names.end(), game), names.end()) << game;
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Made anew for each scene, so an error counts against the scene named in the trace and
        // not against the ones after it.
        LogCapture log;
        ASSERT_TRUE(world->LoadScene(name));
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
        // Compared with an empty list instead of asking whether it is empty, so that a failure
        // prints the violations themselves.
        EXPECT_EQ(SceneLoadCheck::Run(*world, name), std::vector<std::string>{});
    }
}

// What a scene leaves to be built on first use is checked once built, through the same call that
// opening it makes: every scene passes its check with its two-player choice opened as well.
TEST_F(SceneCheckTest, EverySceneStillPassesItsCheckWithItsTwoPlayerChoiceOpened) {
    for (const std::string& name : World::RegisteredScenes()) {
        SCOPED_TRACE(name);
        LogCapture log;
        ASSERT_TRUE(world->LoadScene(name));
        std::vector<EpicSelect*> menus;  // opening builds objects: not while walking them
        for (const auto& object : world->Objects()) {
            if (auto* menu = object->GetComponent<EpicSelect>()) menus.push_back(menu);
        }
        for (EpicSelect* menu : menus) {
            // Read before the call, because opening uses up the builder. Only a menu that had one
            // must end up with choosers; for a menu without one, nothing is claimed about
            // selectItems.
            const bool waiting = static_cast<bool>(menu->twoPlayersBuilder);
            menu->ShowTwoPlayerCont();
            if (waiting) {
                EXPECT_FALSE(menu->selectItems.empty());
            }
            EXPECT_FALSE(menu->twoPlayersBuilder);
        }
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
        EXPECT_EQ(SceneLoadCheck::Run(*world, name), std::vector<std::string>{});
    }
}

// The components of a freshly built arm-wrestling scene, for a variant to break.
struct Built {
    // References into the loaded scene, good only while its objects live. The initialiser in SetUp
    // fills these members by position, so their order matters there.
    EpicGame& game;
    EpicSelect& menu;
    ArmControll& duel;
    World& world;
};

// Gives the first component of this type in the world's object order. It throws when there is
// none, because the result is bound to a reference and has no null to return.
template <class T>
T& Only(World& world) {
    for (const auto& object : world.Objects()) {
        if (T* found = object->GetComponent<T>()) return *found;
    }
    throw std::logic_error("the scene has no such component");
}

// Matches the whole name and returns the first hit, so a fault aimed at a renamed object stops
// with a message that names it.
GameObject& Named(World& world, const std::string& name) {
    for (const auto& object : world.Objects()) {
        if (object->name == name) return *object;
    }
    throw std::logic_error("the scene has no object " + name);
}

// Replaces the arm's whole local rotation, x and y included, in degrees. The check reports the
// angle within a full turn: -50.25 shows up as 309.75.
void SetStartAngle(GameObject& arm, float degrees) {
    arm.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

struct BrokenVariant {
    const char* name;
    // Runs inside the scene's builder, so the check that follows already sees the damage.
    std::function<void(Built&)> breakIt;
    std::vector<std::string> lines;  // without the "scene ArmWrestling: " in front
};

// Each list of lines is complete: a missing or an extra line fails the variant. One fault can give
// several lines, because the heads list is the measure for its side: cutting HeadsSP to 3 gives
// four, while shortening ArmsFP gives one, as no other list is measured against it. The counts are
// those of the real scene (12 characters, 3 locations) and change with it.
const BrokenVariant brokenVariants[] = {
    {"a short opponent list",
     [](Built& b) { b.duel.HeadsSP.resize(3); },
     {"ArmControll.HeadsSP has 3 entries, HeadsFP has 12",
      "ArmControll.SholdersSP has 12 entries, HeadsSP has 3",
      "ArmControll.ArmsSP has 12 entries, HeadsSP has 3",
      "EpicSelect.selectItems[0].secondPlayerItems has 12 entries, ArmControll.HeadsSP has 3"}},
    {"a first-player list shorter than the others",
     [](Built& b) { b.duel.ArmsFP.pop_back(); },
     {"ArmControll.ArmsFP has 11 entries, HeadsFP has 12"}},
    {"fewer pictures than the character page offers",
     [](Built& b) {
         // All six lists shrink together, so they still agree with each other and only the
         // comparisons with the menus are left to fail.
         for (auto* list : {&b.duel.HeadsFP, &b.duel.SholdersFP, &b.duel.ArmsFP, &b.duel.HeadsSP,
                            &b.duel.SholdersSP, &b.duel.ArmsSP}) {
             list->resize(11);
         }
     },
     {"ArmControll.HeadsFP has 11 entries, the character page (EpicSelect.menuItems[1]) offers 12",
      "EpicSelect.selectItems[0].firstPlayerItems has 12 entries, ArmControll.HeadsFP has 11",
      "EpicSelect.selectItems[0].secondPlayerItems has 12 entries, ArmControll.HeadsSP has 11"}},
    {"a window the arms step over",
     [](Built& b) {
         // From 0°, steps of 3° go from 9° to 12° and steps of 4° from 8° to 12°, so both speeds
         // miss the window between 10° and 11°.
         b.duel.rotationSpeed = 3.0f;
         SetStartAngle(*b.duel.armFP, 0.0f);
     },
     {"ArmControll.rotationSpeed 3 for characters 0-9: no whole number of pushes turns armFP from 0° to "
      "strictly "
      "between 10° and 11°",
      "ArmControll.rotationSpeed 4 for characters 10-11: no whole number of pushes turns armFP from 0° to "
      "strictly "
      "between 10° and 11°"}},
    // Steps of 1.5° from 9.75° go to 11.25°; steps of 0.5° land on 10.25°.
    {"a window only the slow turn reaches",
     [](Built& b) { SetStartAngle(*b.duel.armSP, 9.75f - 60.0f); },
     {"ArmControll.rotationSpeed 1.5 for characters 10-11: no whole number of pushes turns armSP from "
      "309.75° to "
      "strictly between 10° and 11°"}},
    {"a bot that would push without pause",
     [](Built& b) { b.duel.botPower = 1.0f; },
     {"ArmControll.botPower 1 drops to 0 for characters 10-11; the bot's period must stay above 0"}},
    {"three countdown pictures and one sound",
     [](Built& b) {
         // Takes the last entry from each list: 4 pictures become 3, and of the 2 sounds the one
         // lost is entry 1, which three of the four steps play.
         b.game.countdown.pop_back();
         b.game.countDownSounds.pop_back();
     },
     {"EpicGame.countdown has 3 entries; the countdown shows 4 pictures",
      "EpicGame.countDownSounds has 1 entry; the countdown plays entry 1 at 3, 2, 1 and entry 0 at the last "
      "step"}},
    {"a location without its place",
     [](Built& b) { b.game.placeModels.pop_back(); },
     {"EpicGame.placeModels has 2 entries, the location page (EpicSelect.menuItems[0]) offers 3"}},
    {"a fuel game without its gauge",
     [](Built& b) { b.game.gameType = GameType::LimitedFuel; },
     {"EpicGame.collectedItemContainer is not set; game type LimitedFuel shows or hides it at opening",
      "EpicGame.fuelCountUI has 0 entries; game type LimitedFuel shows 3 spare cans",
      "EpicGame.fuelSlider is not set; game type LimitedFuel shows the fuel on it"}},
    {"a menu of one page",
     [](Built& b) { b.menu.menuItems.pop_back(); },
     {"EpicSelect.menuItems has 1 entry; a one-player game reads the location from page 0 and the character "
      "from "
      "page 1"}},
    {"a page without choices",
     [](Built& b) { b.menu.menuItems[1].childrenItems.clear(); },
     {"EpicSelect.menuItems[1].childrenItems is empty; every page needs a choice"}},
    {"no two-player chooser",
     [](Built& b) { b.menu.selectItems.clear(); },
     {"EpicSelect.selectItems is empty; a two-player game needs a two-player chooser"}},
    {"a two-player list the lock search overruns",
     [](Built& b) {
         // Four entries are fewer than the 12 pictures, yet no line complains of that: a chooser
         // may offer less than there are pictures, but not more. What fails is the lock search,
         // which needs 10.
         b.menu.selectItems[0].secondPlayerItems.resize(4);
         // With one chooser in selectItems, 0 is the only index inside it.
         b.menu.selectSecondIndex = 1;
     },
     {"EpicSelect.selectItems[0].secondPlayerItems has 4 entries; the lock search can pick any of the first "
      "10 "
      "(keys lockitem_1 to lockitem_10)",
      "EpicSelect.selectSecondIndex 1 is outside selectItems (1 entry)"}},
    {"a two-player list longer than the pictures",
     [](Built& b) {
         // The new entry is built from an existing one, so that the length is the only thing
         // wrong: 13 choices for 12 pictures.
         b.menu.selectItems[0].firstPlayerItems.emplace_back(b.menu.selectItems[0].firstPlayerItems[0]);
     },
     {"EpicSelect.selectItems[0].firstPlayerItems has 13 entries, ArmControll.HeadsFP has 12"}},
    {"a control that does nothing",
     [](Built& b) { b.world.Find("StartButton")->GetComponent<UIButton>()->onClick = nullptr; },
     {"UIButton.onClick on StartButton is not set; the control does nothing"}},
    {"load buttons without a scene to load",
     [](Built& b) {
         // An empty name and an unknown one are told apart in the report, so the two buttons get
         // one each.
         Named(b.world, "PlayAgainButton").GetComponent<LoadLevelOnClickAsync>()->levelName.clear();
         Named(b.world, "MenuButton").GetComponent<LoadLevelOnClickAsync>()->levelName = "Nowhere";
     },
     {"LoadLevelOnClickAsync.levelName on PlayAgainButton is empty; the button loads nothing",
      "LoadLevelOnClickAsync.levelName \"Nowhere\" on MenuButton is no registered scene; the button loads "
      "nothing"}},
    {"a link that is no web link",
     [](Built& b) {
         Named(b.world, "MoreGamesButton").GetComponent<OpenUrl>()->andoidURL = "file:///etc/passwd";
     },
     {"OpenUrl.andoidURL \"file:///etc/passwd\" on MoreGamesButton is not an http(s) link; the button opens "
      "nothing"}},
    {"a link button switched off, without a link",
     [](Built& b) {
         OpenUrl& link = *Named(b.world, "MoreGamesButton").GetComponent<OpenUrl>();
         // With this flag off, the emptied link must go unreported, which is why the expected list
         // is empty.
         link.android = false;
         link.andoidURL.clear();
     },
     {}},
    {"a loading screen that would hide itself",
     [](Built& b) {
         LoadingScreen& screen = *Named(b.world, LoadingScreenObjectName).GetComponent<LoadingScreen>();
         screen.loadingScreen = &screen.gameObject();
     },
     {"LoadingScreen.loadingScreen on LoadingScreen is LoadingScreen, which holds the component; hiding the "
      "overlay would stop the component that shows it again"}},
    {"survivors kept with the whole canvas",
     [](Built& b) {
         GameObject& canvas = Named(b.world, "UI Root");
         // The keep-alive flags stay as built. Only the root changes, and it is the root that a
         // load keeps, so the canvas would survive along with these two.
         Named(b.world, AdsObjectName).SetParent(&canvas);
         Named(b.world, LoadingScreenObjectName).SetParent(&canvas);
     },
     {"AdsManager.dntDestroyOnLoad on AdsManager keeps its root UI Root across loads, and everything under "
      "it",
      "LoadingScreen.dontDestroy on LoadingScreen keeps its root UI Root across loads, and everything under "
      "it"}},
};

// The arm-wrestling scene with the running test's fault in it, loaded the way every scene is: the
// builder runs, then the check, whose lines go to the log.
std::function<void(Built&)> currentFault;

// Separate from the real scene's name, so that registration is left alone. The check is still
// given ArmWrestlingSceneName, which is why its lines begin with "scene ArmWrestling: ".
const char* const faultySceneName = "ArmWrestlingWithAFault";

class BrokenSceneTest : public SceneTest, public ::testing::WithParamInterface<BrokenVariant> {
protected:
    void SetUp() override {
        // This only registers the builder. It runs at LoadScene in the test body, by which time
        // currentFault is set.
        World::RegisterScene(faultySceneName, CheckedBuilder(ArmWrestlingSceneName, [](World& w) {
                                 BuildArmWrestlingScene(w);
                                 Built built{Only<EpicGame>(w), Only<EpicSelect>(w), Only<ArmControll>(w), w};
                                 // Built as its first opening builds it, for the faults to break it.
                                 built.menu.BuildTwoPlayerChoice();
                                 if (currentFault) currentFault(built);
                             }));
    }
    void TearDown() override {
        // Emptied so that the fault cannot reach a later load, and the scene is unregistered so
        // that the tests walking all registered scenes do not meet a broken one.
        currentFault = nullptr;
        World::UnregisterScene(faultySceneName);
    }
};

TEST_P(BrokenSceneTest, EachViolationIsOneErrorLineNamingObjectAndField) {
    currentFault = GetParam().breakIt;
    LogCapture log;
    // The load must succeed even with a fault: violations are logged and do not stop the scene
    // from opening.
    ASSERT_TRUE(world->LoadScene(faultySceneName));
    std::vector<std::string> reported;
    for (const LogLine& line : log.lines) {
        // Picks out the check's own lines by their opening word; whatever else the load logs is
        // not compared.
        if (line.text.starts_with("scene ")) {
            EXPECT_EQ(line.level, LogLevel::Error) << line.text;
            reported.push_back(line.text);
        }
    }
    std::vector<std::string> expected;
    for (const std::string& line : GetParam().lines) expected.push_back("scene ArmWrestling: " + line);
    EXPECT_EQ(Sorted(reported), Sorted(expected));
}

INSTANTIATE_TEST_SUITE_P(Variants, BrokenSceneTest, ::testing::ValuesIn(brokenVariants),
                         [](const auto& info) {
                             // Test names may not hold spaces or hyphens, so each such character
                             // becomes an underscore: "no two-player chooser" turns into
                             // "no_two_player_chooser". Variants must still differ after that,
                             // since test names have to be unique.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(*c) ? *c : '_';
                             return name;
                         });

}  // namespace
