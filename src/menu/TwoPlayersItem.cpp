/*
 * Moves each player's character choice through a list, passing over locked characters, and keeps a
 * play control in step with the players' lock markers. A Switch method hands its player's list and
 * index to StepRight or StepLeft, which pick a target from the lock keys in PlayerPrefs;
 * MoveChoice then swaps the visible entry. List indexes start at 0 but key numbers at 1, so index
 * 3 is guarded by lockitem_4. Init must run once the lists are filled and before the first switch,
 * since wrapping uses the last indexes it stores.
 */
#include "menu/TwoPlayersItem.h"

#include <fmt/format.h>

#include <string>

#include "game/FieldCheck.h"
#include "game/SceneRules.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
// The lock items that guard the two-player characters are numbered 1 to 10, in list order.
constexpr int lockedSearchTop = 10;

// The rightward lock search may pick any character whose key "lockitem_1" ... "lockitem_10"
// reads 1, and those keys are shared by every scene's lock items.
constexpr std::size_t lockSearchReach = lockedSearchTop;

std::string LockKey(int number) {
    return "lockitem_" + std::to_string(number);
}

void SetActiveEntry(const std::vector<Ref<GameObject>>& items, int index, bool active, const char* listName,
                    FieldCheck::Where where = FieldCheck::Where::current()) {
    if (GameObject* entry = FieldCheck().NeedAt(items, index, listName, "index", where))
        entry->SetActive(active);
}
void CheckPlayerList(const std::vector<Ref<GameObject>>& list, std::size_t chooser, const char* field,
                     SceneReport& report) {
    if (list.empty()) {
        report.Violation(fmt::format("EpicSelect.selectItems[{}].{} is empty; each player needs a character",
                                     chooser, field));
    } else if (list.size() < lockSearchReach) {
        report.Violation(
            fmt::format("EpicSelect.selectItems[{}].{} has {}; the lock search can pick any of the first "
                        "{} (keys lockitem_1 to lockitem_{})",
                        chooser, field, SceneReport::Entries(list.size()), lockSearchReach, lockSearchReach));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i])
            report.Violation(fmt::format("EpicSelect.selectItems[{}].{}[{}] is not set", chooser, field, i));
    }
}
}  // namespace

void TwoPlayersItem::Init() {
    // The size is cast to int before the subtraction, so an empty list gives -1. Run Init again if
    // a list changes length.
    firstmaxTwoPlayersItemIndex = static_cast<int>(firstPlayerItems.size()) - 1;
    secondmaxTwoPlayersItemIndex = static_cast<int>(secondPlayerItems.size()) - 1;
}

void TwoPlayersItem::SwitchLeftFirst() {
    StepLeft(firstPlayerItems, firstTwoPlayersItemIndex, firstmaxTwoPlayersItemIndex, "firstPlayerItems");
}

void TwoPlayersItem::SwitchRightFirst() {
    StepRight(firstPlayerItems, firstTwoPlayersItemIndex, firstprevTwoPlayersItemIndex,
              firstmaxTwoPlayersItemIndex, "firstPlayerItems");
}

void TwoPlayersItem::SwitchLeftSecond() {
    StepLeft(secondPlayerItems, secondTwoPlayersItemIndex, secondmaxTwoPlayersItemIndex, "secondPlayerItems");
}

void TwoPlayersItem::SwitchRightSecond() {
    StepRight(secondPlayerItems, secondTwoPlayersItemIndex, secondprevTwoPlayersItemIndex,
              secondmaxTwoPlayersItemIndex, "secondPlayerItems");
}

void TwoPlayersItem::StepRight(const std::vector<Ref<GameObject>>& items, int& index, int& prevField,
                               int maxIndex, const char* listName, Where where) {
    const int prev = index;
    prevField = prev;
    int next = 0;  // from the last character the list wraps without a lock check
    if (prev != maxIndex) {
        next = prev + 1;
        // From index 2 the neighbour is 3, guarded by lockitem_4. If that is locked while keys 1,
        // 2, 3, 7 and 9 read 1, the search returns 8, the highest, and not 6.
        if (!IsUnlocked(next)) next = SearchRightward(prev);
    }
    MoveChoice(items, index, next, listName, where);
}

void TwoPlayersItem::StepLeft(const std::vector<Ref<GameObject>>& items, int& index, int maxIndex,
                              const char* listName, Where where) {
    // Wrapping from index 0 to the last character still checks its lock, unlike the wrap in
    // StepRight. The search starts at the rejected target's own key: from index 5 the target is 4,
    // and with lockitem_5 and lockitem_4 at 0 and lockitem_3 at 1 the choice lands on index 2.
    int next = index == 0 ? maxIndex : index - 1;
    if (!IsUnlocked(next)) next = SearchLeftward(next + 1);
    MoveChoice(items, index, next, listName, where);
}

void TwoPlayersItem::MoveChoice(const std::vector<Ref<GameObject>>& items, int& index, int next,
                                const char* listName, Where where) {
    // A lock key can name a character beyond this list; the choice then stays where it is.
    if (!FieldCheck().At(items, next, listName, "index", where)) return;
    // Hide before show: when next equals index, as in a list of one, the entry ends up visible;
    // the other order would leave it hidden.
    SetActiveEntry(items, index, false, listName, where);
    index = next;
    SetActiveEntry(items, index, true, listName, where);
}

bool TwoPlayersItem::IsUnlocked(int characterIndex) {
    // A key that was never written reads 0, so a character stays locked until a value is stored
    // for it.
    return PlayerPrefs::GetInt(LockKey(characterIndex + 1), 0) != 0;
}

// The highest unlocked character among the first ten; 0 when that is where the player stood.
int TwoPlayersItem::SearchRightward(int prev) {
    for (int k = lockedSearchTop; k >= 1; --k) {
        // Landing on prev would be no move, so the first character is taken instead: with prev 2
        // and lockitem_3 the highest key at 1, k - 1 is 2 and the result is 0.
        if (PlayerPrefs::GetInt(LockKey(k), 0) == 1) return k - 1 == prev ? 0 : k - 1;
    }
    return 0;
}

// The nearest unlocked character at or below key `from`, else the first.
int TwoPlayersItem::SearchLeftward(int from) {
    for (int k = from; k >= 1; --k) {
        if (PlayerPrefs::GetInt(LockKey(k), 0) == 1) return k - 1;
    }
    return 0;
}

void TwoPlayersItem::LockTwoPlayers(int playernmb) {
    if (GameObject* play = FieldCheck().Need(playTwoPlayers, "playTwoPlayers")) play->SetActive(false);
    SetActiveEntry(lockItemTwoPlayer, playernmb, true, "lockItemTwoPlayer");
}

void TwoPlayersItem::UnlockTwoPlayers(int playernmb) {
    FieldCheck check;
    // Player 0 looks at marker 1 and player 1 at marker 0. The play control comes back only if
    // that other marker is already off; otherwise just this player's own marker is cleared.
    const int other = playernmb == 0 ? 1 : playernmb - 1;
    GameObject* otherMarker = check.NeedAt(lockItemTwoPlayer, other, "lockItemTwoPlayer");
    if (otherMarker && !otherMarker->activeSelf()) {
        if (GameObject* play = check.Need(playTwoPlayers, "playTwoPlayers")) play->SetActive(true);
    }
    SetActiveEntry(lockItemTwoPlayer, playernmb, false, "lockItemTwoPlayer");
}

void TwoPlayersItem::ShowFirstEntries(Where where) const {
    SetActiveEntry(firstPlayerItems, 0, true, "firstPlayerItems", where);
    SetActiveEntry(secondPlayerItems, 0, true, "secondPlayerItems", where);
}

void TwoPlayersItem::ShowChoiceAreas(Where where) const {
    FieldCheck check;
    if (GameObject* area = check.Need(fisrtParentContainer, "fisrtParentContainer", where)) {
        area->SetActive(true);
    }
    if (GameObject* area = check.Need(secondParentContainer, "secondParentContainer", where)) {
        area->SetActive(true);
    }
}

void TwoPlayersItem::CheckScene(std::size_t index, SceneReport& report) const {
    CheckPlayerList(firstPlayerItems, index, "firstPlayerItems", report);
    CheckPlayerList(secondPlayerItems, index, "secondPlayerItems", report);
    if (!fisrtParentContainer || !secondParentContainer) {
        report.Violation(
            fmt::format("EpicSelect.selectItems[{}]: fisrtParentContainer and secondParentContainer must "
                        "both be set",
                        index));
    }
    // LockTwoPlayers and UnlockTwoPlayers index this list by player, 0 or 1.
    if (lockItemTwoPlayer.size() != 2) {
        report.Violation(
            fmt::format("EpicSelect.selectItems[{}].lockItemTwoPlayer has {}; one lock marker per player",
                        index, SceneReport::Entries(lockItemTwoPlayer.size())));
    }
    if (!playTwoPlayers)
        report.Violation(fmt::format("EpicSelect.selectItems[{}].playTwoPlayers is not set", index));
}
