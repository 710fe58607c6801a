/*
 * Steps through the choices of one page in a circle and shows the current one. Init has to run
 * before the first step, since both directions wrap at the limit it stores. childrenIndex is also
 * what EpicSelect later gathers as the page's result.
 */
#include "menu/LevelItem.h"

#include <fmt/format.h>

#include "game/FieldCheck.h"
#include "game/SceneRules.h"

void LevelItem::Init() {
    // Four choices give 3; an empty list gives -1, and no entry can then be shown.
    maxChildrenIndex = static_cast<int>(childrenItems.size()) - 1;
}

void LevelItem::SwitchLeft() {
    // With four choices, left from 0 gives 3, and right from 3 gives 0.
    Switch(childrenIndex == 0 ? maxChildrenIndex : childrenIndex - 1);
}

void LevelItem::SwitchRight() {
    Switch(childrenIndex == maxChildrenIndex ? 0 : childrenIndex + 1);
}

void LevelItem::Switch(int next, FieldCheck::Where where) {
    prevChildrenIndex = childrenIndex;
    childrenIndex = next;
    // The old choice goes first, so that a page never shows two choices at once.
    ShowChoice(prevChildrenIndex, false, {}, where);
    // With a single choice both calls reach the same object, so showing must come last or the page
    // would end up empty.
    ShowChoice(childrenIndex, true, {}, where);
}

void LevelItem::ShowChoice(int index, bool active, std::string_view page, FieldCheck::Where where) const {
    const std::string place = page.empty() ? Place(where) : Place(where) + ": " + std::string(page);
    if (GameObject* choice = FieldCheck().NeedEntry(childrenItems, index, place, "childrenItems")) {
        choice->SetActive(active);
    }
}

void LevelItem::CheckScene(std::size_t index, SceneReport& report) const {
    if (!parentContainer)
        report.Violation(fmt::format("EpicSelect.menuItems[{}].parentContainer is not set", index));
    if (childrenItems.empty()) {
        report.Violation(
            fmt::format("EpicSelect.menuItems[{}].childrenItems is empty; every page needs a choice", index));
    }
    for (std::size_t i = 0; i < childrenItems.size(); ++i) {
        // Tested slot by slot at load, since in play an unset choice would turn up only once
        // someone flips to it.
        if (!childrenItems[i])
            report.Violation(fmt::format("EpicSelect.menuItems[{}].childrenItems[{}] is not set", index, i));
    }
}
