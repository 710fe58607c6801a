#pragma once
// One page of the one-player menu (the location page, the character page): one choice shown at a
// time, flipped cyclically.
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

struct LevelItem {
    Ref<GameObject> parentContainer;
    std::vector<Ref<GameObject>> childrenItems;
    int childrenIndex = 0;
    int maxChildrenIndex = 0;
    int prevChildrenIndex = 0;

    void Init();
    void SwitchLeft();
    void SwitchRight();
    // Activates or deactivates choice `index`; an index outside the list is an error line.
    void ShowChoice(int index, bool active, std::string_view where) const;

private:
    void Switch(int next, std::string_view where);
};
