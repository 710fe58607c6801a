#include "menu/TwoPlayersItem.h"

#include <string>

#include "game/FieldCheck.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
// The lock items that guard the two-player characters are numbered 1 to 10, in list order.
constexpr int lockedSearchTop = 10;

std::string LockKey(int number) {
    return "lockitem_" + std::to_string(number);
}

void SetActiveEntry(const std::vector<Ref<GameObject>>& items, int index, bool active, const char* where,
                    const char* listName) {
    if (GameObject* entry = FieldCheck().NeedEntry(items, index, where, listName)) entry->SetActive(active);
}
}  // namespace

void TwoPlayersItem::Init() {
    firstmaxTwoPlayersItemIndex = static_cast<int>(firstPlayerItems.size()) - 1;
    secondmaxTwoPlayersItemIndex = static_cast<int>(secondPlayerItems.size()) - 1;
}

void TwoPlayersItem::SwitchLeftFirst() {
    StepLeft(firstPlayerItems, firstTwoPlayersItemIndex, firstmaxTwoPlayersItemIndex,
             "TwoPlayersItem.SwitchLeftFirst", "firstPlayerItems");
}

void TwoPlayersItem::SwitchRightFirst() {
    StepRight(firstPlayerItems, firstTwoPlayersItemIndex, firstprevTwoPlayersItemIndex,
              firstmaxTwoPlayersItemIndex, "TwoPlayersItem.SwitchRightFirst", "firstPlayerItems");
}

void TwoPlayersItem::SwitchLeftSecond() {
    StepLeft(secondPlayerItems, secondTwoPlayersItemIndex, secondmaxTwoPlayersItemIndex,
             "TwoPlayersItem.SwitchLeftSecond", "secondPlayerItems");
}

void TwoPlayersItem::SwitchRightSecond() {
    StepRight(secondPlayerItems, secondTwoPlayersItemIndex, secondprevTwoPlayersItemIndex,
              secondmaxTwoPlayersItemIndex, "TwoPlayersItem.SwitchRightSecond", "secondPlayerItems");
}

void TwoPlayersItem::StepRight(const std::vector<Ref<GameObject>>& items, int& index, int& prevField,
                               int maxIndex, const char* where, const char* listName) {
    const int prev = index;
    prevField = prev;
    int next = 0;  // from the last character the list wraps without a lock check
    if (prev != maxIndex) {
        next = prev + 1;
        if (!IsUnlocked(next)) next = SearchRightward(prev);
    }
    MoveChoice(items, index, next, where, listName);
}

void TwoPlayersItem::StepLeft(const std::vector<Ref<GameObject>>& items, int& index, int maxIndex,
                              const char* where, const char* listName) {
    int next = index == 0 ? maxIndex : index - 1;
    if (!IsUnlocked(next)) next = SearchLeftward(next + 1);
    MoveChoice(items, index, next, where, listName);
}

void TwoPlayersItem::MoveChoice(const std::vector<Ref<GameObject>>& items, int& index, int next,
                                const char* where, const char* listName) {
    // A lock key can name a character beyond this list; the choice then stays where it is.
    if (!FieldCheck().Entry(items, next, where, listName)) return;
    SetActiveEntry(items, index, false, where, listName);
    index = next;
    SetActiveEntry(items, index, true, where, listName);
}

bool TwoPlayersItem::IsUnlocked(int characterIndex) {
    return PlayerPrefs::GetInt(LockKey(characterIndex + 1), 0) != 0;
}

// The highest unlocked character among the first ten; 0 when that is where the player stood.
int TwoPlayersItem::SearchRightward(int prev) {
    for (int k = lockedSearchTop; k >= 1; --k) {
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
    FieldCheck check;
    if (GameObject* play = check.Need(playTwoPlayers, "TwoPlayersItem.LockTwoPlayers", "playTwoPlayers")) {
        play->SetActive(false);
    }
    SetActiveEntry(lockItemTwoPlayer, playernmb, true, "TwoPlayersItem.LockTwoPlayers", "lockItemTwoPlayer");
}

void TwoPlayersItem::UnlockTwoPlayers(int playernmb) {
    const char* where = "TwoPlayersItem.UnlockTwoPlayers";
    FieldCheck check;
    const int other = playernmb == 0 ? 1 : playernmb - 1;
    GameObject* otherMarker = check.NeedEntry(lockItemTwoPlayer, other, where, "lockItemTwoPlayer");
    if (otherMarker && !otherMarker->activeSelf()) {
        if (GameObject* play = check.Need(playTwoPlayers, where, "playTwoPlayers")) play->SetActive(true);
    }
    SetActiveEntry(lockItemTwoPlayer, playernmb, false, where, "lockItemTwoPlayer");
}

void TwoPlayersItem::ShowFirstEntries() const {
    SetActiveEntry(firstPlayerItems, 0, true, "EpicSelect.Awake", "firstPlayerItems");
    SetActiveEntry(secondPlayerItems, 0, true, "EpicSelect.Awake", "secondPlayerItems");
}

void TwoPlayersItem::ShowChoiceAreas() const {
    FieldCheck check;
    if (GameObject* area = check.Need(fisrtParentContainer, "EpicSelect.Awake", "fisrtParentContainer")) {
        area->SetActive(true);
    }
    if (GameObject* area = check.Need(secondParentContainer, "EpicSelect.Awake", "secondParentContainer")) {
        area->SetActive(true);
    }
}
