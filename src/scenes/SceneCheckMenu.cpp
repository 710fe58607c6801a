// What the menu needs from a scene: its panels, pages with choices, and the two-player choosers.
#include <fmt/format.h>

#include "menu/EpicSelect.h"
#include "menu/MyButton.h"
#include "scenes/SceneCheckRules.h"

namespace scene_rules {
namespace {

// The rightward lock search may pick any character whose key "lockitem_1" ... "lockitem_10"
// reads 1, and those keys are shared by every scene's lock items.
constexpr std::size_t lockSearchReach = 10;

// Reports an unset panel and goes on, so one run lists all the missing panels of a menu.
void NeedPanel(const Ref<GameObject>& panel, const char* field, const char* why, SceneReport& report) {
    if (!panel) report.Violation(fmt::format("EpicSelect.{} is not set; {}", field, why));
}

void CheckPanels(const EpicSelect& menu, SceneReport& report) {
    NeedPanel(menu.gameContainer, "gameContainer", "starting a game shows it", report);
    NeedPanel(menu.endGameContainer, "endGameContainer", "game over shows it", report);
    NeedPanel(menu.twoPlayersSelectContainer, "twoPlayersSelectContainer", "the two-player control shows it",
              report);
    NeedPanel(menu.selectItemContainer, "selectItemContainer", "the menu opens on it", report);
    // The help panel is the optional one: it may stay unset as long as isHelp is off.
    if (menu.isHelp) NeedPanel(menu.helpContainer, "helpContainer", "isHelp is set", report);
}

// `index` is the page's place in menuItems and serves only to name the page in the error lines.
void CheckPage(const LevelItem& page, std::size_t index, SceneReport& report) {
    if (!page.parentContainer)
        report.Violation(fmt::format("EpicSelect.menuItems[{}].parentContainer is not set", index));
    if (page.childrenItems.empty()) {
        report.Violation(
            fmt::format("EpicSelect.menuItems[{}].childrenItems is empty; every page needs a choice", index));
    }
    // An empty page has been reported above and adds nothing here; otherwise each unset choice
    // gets its own line with both indexes.
    for (std::size_t i = 0; i < page.childrenItems.size(); ++i) {
        if (!page.childrenItems[i])
            report.Violation(fmt::format("EpicSelect.menuItems[{}].childrenItems[{}] is not set", index, i));
    }
}

void CheckPages(const EpicSelect& menu, SceneReport& report) {
    // Pages 0 and 1 have fixed meanings, so two is the least; further pages are allowed. A short
    // list does not end the check, and the pages that exist are still looked at below.
    if (menu.menuItems.size() < 2) {
        report.Violation(
            fmt::format("EpicSelect.menuItems has {}; a one-player game reads the location from page 0 "
                        "and the character from page 1",
                        Entries(menu.menuItems.size())));
    }
    for (std::size_t i = 0; i < menu.menuItems.size(); ++i) CheckPage(menu.menuItems[i], i, report);
    // The valid range is 0 to size - 1. With no pages even index 0 is outside, since 0 >= 0, so an
    // empty menuItems gives this line besides the one about its length.
    if (menu.menuIndex < 0 || menu.menuIndex >= static_cast<int>(menu.menuItems.size())) {
        report.Violation(fmt::format("EpicSelect.menuIndex {} is outside menuItems ({})", menu.menuIndex,
                                     Entries(menu.menuItems.size())));
    }
}

// Checks one player's characters in one chooser; `chooser` and `field` only tell the error lines
// which list is meant.
void CheckPlayerList(const std::vector<Ref<GameObject>>& list, std::size_t chooser, const char* field,
                     SceneReport& report) {
    // Length gives at most one line: an empty list has its own message and skips the one about the
    // lock search.
    if (list.empty()) {
        report.Violation(fmt::format("EpicSelect.selectItems[{}].{} is empty; each player needs a character",
                                     chooser, field));
    } else if (list.size() < lockSearchReach) {
        // Lists of 1 to 9 come here. With 7 characters, keys lockitem_8 to lockitem_10 could still
        // lead the search to a character the list does not have; 10 or more entries pass.
        report.Violation(
            fmt::format("EpicSelect.selectItems[{}].{} has {}; the lock search can pick any of the first "
                        "{} (keys lockitem_1 to lockitem_{})",
                        chooser, field, Entries(list.size()), lockSearchReach, lockSearchReach));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i])
            report.Violation(fmt::format("EpicSelect.selectItems[{}].{}[{}] is not set", chooser, field, i));
    }
}

void CheckChooser(const TwoPlayersItem& chooser, std::size_t index, SceneReport& report) {
    CheckPlayerList(chooser.firstPlayerItems, index, "firstPlayerItems", report);
    CheckPlayerList(chooser.secondPlayerItems, index, "secondPlayerItems", report);
    // One line covers both containers, so it does not tell which of them is unset.
    if (!chooser.fisrtParentContainer || !chooser.secondParentContainer) {
        report.Violation(
            fmt::format("EpicSelect.selectItems[{}]: fisrtParentContainer and secondParentContainer must "
                        "both be set",
                        index));
    }
    // Exactly two markers are asked for, so a longer list is a violation as well as a shorter one.
    if (chooser.lockItemTwoPlayer.size() != 2) {
        report.Violation(
            fmt::format("EpicSelect.selectItems[{}].lockItemTwoPlayer has {}; one lock marker per player",
                        index, Entries(chooser.lockItemTwoPlayer.size())));
    }
    if (!chooser.playTwoPlayers)
        report.Violation(fmt::format("EpicSelect.selectItems[{}].playTwoPlayers is not set", index));
}

// Shared by the first and second player's index. With 2 choosers, 0 and 1 pass while -1 and 2 are
// reported.
void CheckChooserIndex(const EpicSelect& menu, int index, const char* field, SceneReport& report) {
    if (index < 0 || index >= static_cast<int>(menu.selectItems.size())) {
        report.Violation(fmt::format("EpicSelect.{} {} is outside selectItems ({})", field, index,
                                     Entries(menu.selectItems.size())));
    }
}

}  // namespace

// Leaves selectItems alone, so a menu without two-player choosers can pass this rule;
// CheckTwoPlayerChoosers is the one that asks for them.
void CheckMenu(const SceneContents& scene, SceneReport& report) {
    for (const EpicSelect* menu : scene.All<EpicSelect>()) {
        CheckPanels(*menu, report);
        CheckPages(*menu, report);
    }
}

void CheckTwoPlayerChoosers(const SceneContents& scene, SceneReport& report) {
    for (const EpicSelect* menu : scene.All<EpicSelect>()) {
        if (menu->selectItems.empty()) {
            report.Violation("EpicSelect.selectItems is empty; a two-player game needs a two-player chooser");
            // With no choosers any index would be outside, so the two index checks are skipped and
            // the one line above stands for the cause. The next menu is still checked.
            continue;
        }
        for (std::size_t i = 0; i < menu->selectItems.size(); ++i)
            CheckChooser(menu->selectItems[i], i, report);
        CheckChooserIndex(*menu, menu->selectFirstIndex, "selectFirstIndex", report);
        CheckChooserIndex(*menu, menu->selectSecondIndex, "selectSecondIndex", report);
    }
    // Start controls are checked apart from the menus, so an unset LC is reported even when a menu
    // has no choosers or the scene has no menu at all.
    for (const MyButton* start : scene.All<MyButton>()) {
        if (!start->LC) {
            report.Violation(
                fmt::format("MyButton.LC on {} is not set; the control starts no two-player game",
                            start->gameObject().name));
        }
    }
}

}  // namespace scene_rules
