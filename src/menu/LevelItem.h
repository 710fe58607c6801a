#pragma once
// One page of the one-player menu (the location page, the character page): one choice shown at a
// time, flipped cyclically.
#include <string_view>
#include <vector>

#include "game/FieldCheck.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class SceneReport;

struct LevelItem {
    Ref<GameObject> parentContainer;
    std::vector<Ref<GameObject>> childrenItems;
    int childrenIndex = 0;
    int maxChildrenIndex = 0;
    int prevChildrenIndex = 0;

    void Init();
    void SwitchLeft();
    void SwitchRight();
    // What page `index` of the menu needs of its scene data, checked at load.
    void CheckScene(std::size_t index, SceneReport& report) const;
    // Activates or deactivates choice `index`; an index outside the list is an error line, which
    // names the calling operation and, where given, the page ("EpicSelect.Awake: page 1: ...").
    void ShowChoice(int index, bool active, std::string_view page = {},
                    FieldCheck::Where where = FieldCheck::Where::current()) const;

private:
    void Switch(int next, FieldCheck::Where where = FieldCheck::Where::current());
};
