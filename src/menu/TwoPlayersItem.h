#pragma once
// The two players' character choices on one device; locked characters are skipped.
#include <vector>

#include "game/FieldCheck.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class SceneReport;

struct TwoPlayersItem {
    Ref<GameObject> fisrtParentContainer;
    Ref<GameObject> secondParentContainer;
    std::vector<Ref<GameObject>> firstPlayerItems;
    std::vector<Ref<GameObject>> secondPlayerItems;
    int firstTwoPlayersItemIndex = 0;
    int secondTwoPlayersItemIndex = 0;
    int firstmaxTwoPlayersItemIndex = 0;
    int secondmaxTwoPlayersItemIndex = 0;
    int firstprevTwoPlayersItemIndex = 0;
    int secondprevTwoPlayersItemIndex = 0;
    std::vector<Ref<GameObject>> lockItemTwoPlayer;
    Ref<GameObject> playTwoPlayers;

    void Init();
    void SwitchLeftFirst();
    void SwitchRightFirst();
    void SwitchLeftSecond();
    void SwitchRightSecond();
    void LockTwoPlayers(int playernmb);
    void UnlockTwoPlayers(int playernmb);
    // What chooser `index` of the menu needs of its scene data, checked at load.
    void CheckScene(std::size_t index, SceneReport& report) const;
    // Shown on creation: entry 0 of both players' lists, and (first chooser only) both choice areas.
    // Their error lines name the operation that calls them (the menu's Awake).
    void ShowFirstEntries(FieldCheck::Where where = FieldCheck::Where::current()) const;
    void ShowChoiceAreas(FieldCheck::Where where = FieldCheck::Where::current()) const;

private:
    using Where = FieldCheck::Where;

    static bool IsUnlocked(int characterIndex);
    static int SearchRightward(int prev);
    static int SearchLeftward(int from);
    static void StepRight(const std::vector<Ref<GameObject>>& items, int& index, int& prevField, int maxIndex,
                          const char* listName, Where where = Where::current());
    static void StepLeft(const std::vector<Ref<GameObject>>& items, int& index, int maxIndex,
                         const char* listName, Where where = Where::current());
    static void MoveChoice(const std::vector<Ref<GameObject>>& items, int& index, int next,
                           const char* listName, Where where);
};
