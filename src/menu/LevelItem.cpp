#include "menu/LevelItem.h"

#include "game/FieldCheck.h"

void LevelItem::Init() {
    maxChildrenIndex = static_cast<int>(childrenItems.size()) - 1;
}

void LevelItem::SwitchLeft() {
    Switch(childrenIndex == 0 ? maxChildrenIndex : childrenIndex - 1, "LevelItem.SwitchLeft");
}

void LevelItem::SwitchRight() {
    Switch(childrenIndex == maxChildrenIndex ? 0 : childrenIndex + 1, "LevelItem.SwitchRight");
}

void LevelItem::Switch(int next, std::string_view where) {
    prevChildrenIndex = childrenIndex;
    childrenIndex = next;
    // The old choice goes first, so that a page never shows two choices at once.
    ShowChoice(prevChildrenIndex, false, where);
    ShowChoice(childrenIndex, true, where);
}

void LevelItem::ShowChoice(int index, bool active, std::string_view where) const {
    if (GameObject* choice = FieldCheck().NeedEntry(childrenItems, index, where, "childrenItems")) {
        choice->SetActive(active);
    }
}
