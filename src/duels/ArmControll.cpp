/*
 * Runs a duel in which every push turns both arms by the same angle in opposite directions, until
 * the pushing side's own arm lands inside the winning window. OnePlayerActivate or
 * TwoPlayersActivate sets the looks and the speed first; RoundBegins then relies on twoPlayers and
 * botPower to show the second button or start the bot. Both push methods share the score and the
 * winnerReported latch, and raise their events last. The rest checks the scene data through
 * CheckScene, with the same arithmetic as the duel, so a change to speed, period or window rules
 * has to be made in both places.
 */
#include "duels/ArmControll.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/EpicGame.h"
#include "game/FieldCheck.h"
#include "game/SceneRules.h"
#include "menu/EpicSelect.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "rewards/RewardedVideoController.h"

void ArmControll::Start() {
    EG = EpicGame::Instance;
}

void ArmControll::OnePlayerActivate(int player) {
    // What each push of the first side adds to the score: the character index, with 0 counted as 1
    // so that the first character scores too. Character 7 adds 7 a push.
    currenFPNMB = player == 0 ? 1 : player;
    ShowPicture(currentHeadFP, "currentHeadFP", HeadsFP, "HeadsFP", player);
    ShowPicture(currentSholderFP, "currentSholderFP", SholdersFP, "SholdersFP", player);
    ShowPicture(currentArmFP, "currentArmFP", ArmsFP, "ArmsFP", player);
    // One draw serves all three lists, so the opponent's pictures belong to the same character.
    // This relies on the lists having equal lengths, which CheckLists verifies.
    const int opponent = Random::Range(0, static_cast<int>(HeadsSP.size()));
    ShowPicture(currentHeadSP, "currentHeadSP", HeadsSP, "HeadsSP", opponent);
    ShowPicture(currentSholderSP, "currentSholderSP", SholdersSP, "SholdersSP", opponent);
    ShowPicture(currentArmSP, "currentArmSP", ArmsSP, "ArmsSP", opponent);
    // Every ten characters the duel gets harder: pushes turn further and the bot pushes sooner.
    const float k = static_cast<float>(player / 10);
    rotationSpeed = rotationSpeed + k;
    botPower = botPower - k;
    if (botPower <= 0.0f) {
        Debug::LogError(
            fmt::format("{}: botPower is {} after the lowering for character {}; the bot would push "
                        "every frame",
                        Place(), botPower, player));
    }
}

void ArmControll::TwoPlayersActivate(int firstPlayer, int secondPlayer) {
    ShowPicture(currentHeadFP, "currentHeadFP", HeadsFP, "HeadsFP", firstPlayer);
    ShowPicture(currentSholderFP, "currentSholderFP", SholdersFP, "SholdersFP", firstPlayer);
    ShowPicture(currentArmFP, "currentArmFP", ArmsFP, "ArmsFP", firstPlayer);
    ShowPicture(currentHeadSP, "currentHeadSP", HeadsSP, "HeadsSP", secondPlayer);
    ShowPicture(currentSholderSP, "currentSholderSP", SholdersSP, "SholdersSP", secondPlayer);
    ShowPicture(currentArmSP, "currentArmSP", ArmsSP, "ArmsSP", secondPlayer);
    twoPlayers = true;
    // The first player's index alone sets the speed, and it holds for both arms. botPower stays as
    // it is, since no bot pushes in this mode.
    rotationSpeed = rotationSpeed + static_cast<float>(firstPlayer / 10);
}

void ArmControll::RoundBegins() {
    FieldCheck check;
    if (GameObject* button = check.Need(firstPlayerBtn, "firstPlayerBtn")) {
        button->SetActive(true);
    }
    if (twoPlayers) {
        if (GameObject* button = check.Need(secondPlayerBtn, "secondPlayerBtn")) {
            button->SetActive(true);
        }
        // Leaving here keeps the bot's repeating push from running beside the second player's
        // button.
        return;
    }
    Debug::Log("Lolo");
    // botPower is the time between two bot pushes, so a smaller value means a stronger bot.
    // OnePlayerActivate has to lower it before this line reads it.
    InvokeRepeating("PushSP", &ArmControll::PushSP, 0.05f, botPower);
}

void ArmControll::PushFP() {
    if (winnerReported) return;
    TurnArm(armFP, "armFP", rotationSpeed);
    TurnArm(armSP, "armSP", -rotationSpeed);
    // The score grows before the window test, so the winning push is part of the amount paid out.
    // With character 7 a push adds 7 against the bot and 8 against a second player.
    score = score + currenFPNMB + (twoPlayers ? 1 : 0);
    ShowScore();
    // Only the pusher's own arm is tested; the other arm, turned backwards by this push, cannot
    // win here even if it lands in the window.
    const bool won = LandsInWinningWindow(armFP, "armFP");
    if (won) {
        PayCoins(score);
        ReportWinner(false);
    }
    Tell(DuelSide::First, won);
}

void ArmControll::PushSP() {
    if (winnerReported) return;
    TurnArm(armFP, "armFP", -rotationSpeed);
    TurnArm(armSP, "armSP", rotationSpeed);
    // A second player adds 1 a push whatever the character. A bot's push leaves the score alone,
    // so in that mode it holds the first player's pushes only.
    if (twoPlayers) {
        score = score + 1;
        ShowScore();
    }
    const bool won = LandsInWinningWindow(armSP, "armSP");
    if (won) {
        if (twoPlayers) PayCoins(score);  // a bot's win pays nothing
        ReportWinner(true);
    }
    Tell(DuelSide::Second, won);
}

// After the rules of the push (see Duel): the push, then the winner it decided.
void ArmControll::Tell(DuelSide side, bool won) {
    const bool bot = side == DuelSide::Second && !twoPlayers;
    pushed.Raise({side, bot});
    // Listeners hear of the push before the winner, and the score they get already includes that
    // push.
    if (won) winnerDecided.Raise({side, bot, score});
}

// ---- helpers -----------------------------------------------------------------------------------

void ArmControll::ShowPicture(const Ref<UISprite>& widget, const char* widgetName,
                              const std::vector<Sprite>& pictures, const char* listName, int index,
                              FieldCheck::Where where) {
    FieldCheck check;
    // Both lookups run before either result is used, so a bad index does not hide a missing
    // widget. The old picture stays unless both succeed.
    const Sprite* picture = check.At(pictures, index, listName, "character index", where);
    UISprite* target = check.Need(widget, widgetName, where);
    if (picture && target) target->sprite = *picture;
}

void ArmControll::TurnArm(const Ref<GameObject>& arm, const char* armName, float degrees,
                          FieldCheck::Where where) {
    GameObject* object = FieldCheck().Need(arm, armName, where);
    if (!object) return;
    Transform& turned = object->transform();
    // x and y are written back as they were read, so only z changes. The sum may leave the 0 to
    // 360 range: 10 turned by -15 is set as -5 and read back as 355.
    glm::vec3 angles = turned.localEulerAngles();
    angles.z += degrees;
    turned.SetLocalEulerAngles(angles);
}

bool ArmControll::LandsInWinningWindow(const Ref<GameObject>& arm, const char* armName,
                                       FieldCheck::Where where) {
    GameObject* object = FieldCheck().Need(arm, armName, where);
    // A missing arm never wins, so the duel goes on without a result for that side.
    if (!object) return false;
    const float z = object->transform().localEulerAngles().z;  // normalised to 0 up to 360
    // Both edges are excluded. ReachesWindow repeats this strict test and has to change along with
    // it.
    return z > winLow && z < winHigh;
}

void ArmControll::ShowScore(FieldCheck::Where where) {
    if (UILabel* label = FieldCheck().Need(scoreText, "scoreText", where))
        label->SetText(std::to_string(score));
}

// whoWin is true when the second side won, be it a bot or a player. The latch is set before
// GameOver is called, so a push made during that call already returns early.
void ArmControll::ReportWinner(bool whoWin, FieldCheck::Where where) {
    // A push may still arrive after the end (a catch-up of the bot's call within the same frame,
    // or a control that stays reachable); it must neither pay nor end the game a second time.
    winnerReported = true;
    if (EpicGame* game = FieldCheck().Need(EG, "EG", where)) game->GameOver(whoWin);
}

void ArmControll::PayCoins(int amount) { RewardedVideoController::PayFromGame(amount, "ArmControll"); }

// ---- scene rules -------------------------------------------------------------------------------
// A picture for every character on both sides, the widgets, and numbers that let either arm reach
// the winning window for every character.

namespace {

// "character 4", "characters 0-9".
std::string Characters(int first, int last) {
    return first == last ? fmt::format("character {}", first) : fmt::format("characters {}-{}", first, last);
}

// The character indexes the menu can hand to the duel: one past the highest.
int CharacterCount(const ArmControll& duel, const EpicSelect* menu) {
    // A negative count means that no menu tells the number of characters; the length of HeadsFP
    // then stands in for it.
    int count = menu ? menu->PageChoices(1) : -1;
    if (menu) {
        for (const TwoPlayersItem& chooser : menu->selectItems) {
            // The second player's lists are left out because the speed depends on the first
            // player's index alone.
            count = std::max(count, static_cast<int>(chooser.firstPlayerItems.size()));
        }
    }
    return count < 0 ? static_cast<int>(duel.HeadsFP.size()) : count;
}

// One character index picks from several lists at once, so a shorter list would leave some
// characters without a picture.
void SameLength(const std::vector<Sprite>& list, const char* name, const std::vector<Sprite>& model,
                const char* modelName, SceneReport& report) {
    if (list.size() != model.size()) {
        report.Violation(fmt::format("ArmControll.{} has {}, {} has {}", name,
                                     SceneReport::Entries(list.size()), modelName, model.size()));
    }
}

void NamedPictures(const std::vector<Sprite>& list, const char* name, SceneReport& report) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) report.Violation(fmt::format("ArmControll.{}[{}] names no picture", name, i));
    }
}

void CheckLists(const ArmControll& duel, SceneReport& report) {
    SameLength(duel.SholdersFP, "SholdersFP", duel.HeadsFP, "HeadsFP", report);
    SameLength(duel.ArmsFP, "ArmsFP", duel.HeadsFP, "HeadsFP", report);
    // One entry per character index on both sides: the second player picks from the same cast.
    SameLength(duel.HeadsSP, "HeadsSP", duel.HeadsFP, "HeadsFP", report);
    // These two are measured against HeadsSP rather than HeadsFP, so when the whole second side is
    // equally short, the mismatch is reported once instead of three times.
    SameLength(duel.SholdersSP, "SholdersSP", duel.HeadsSP, "HeadsSP", report);
    SameLength(duel.ArmsSP, "ArmsSP", duel.HeadsSP, "HeadsSP", report);
    if (duel.HeadsSP.empty())
        report.Violation("ArmControll.HeadsSP is empty; the bot's looks are drawn from it");
    const std::pair<const std::vector<Sprite>*, const char*> lists[] = {
        {&duel.HeadsFP, "HeadsFP"}, {&duel.SholdersFP, "SholdersFP"}, {&duel.ArmsFP, "ArmsFP"},
        {&duel.HeadsSP, "HeadsSP"}, {&duel.SholdersSP, "SholdersSP"}, {&duel.ArmsSP, "ArmsSP"}};
    for (const auto& [list, name] : lists) NamedPictures(*list, name, report);
}

void CheckCoverage(const ArmControll& duel, const EpicSelect* menu, SceneReport& report) {
    const int characters = (menu ? menu->PageChoices(1) : -1);
    // The size is cast to int because characters is -1 without a menu; compared as unsigned, -1
    // would become a huge number and report a violation.
    if (characters > static_cast<int>(duel.HeadsFP.size())) {
        report.Violation(
            fmt::format("ArmControll.HeadsFP has {}, the character page (EpicSelect.menuItems[1]) offers {}",
                        SceneReport::Entries(duel.HeadsFP.size()), characters));
    }
    if (!menu) return;
    for (std::size_t i = 0; i < menu->selectItems.size(); ++i) {
        const TwoPlayersItem& chooser = menu->selectItems[i];
        // Comparing with the head lists is enough here, since CheckLists already holds the other
        // lists to the same lengths.
        if (chooser.firstPlayerItems.size() > duel.HeadsFP.size()) {
            report.Violation(
                fmt::format("EpicSelect.selectItems[{}].firstPlayerItems has {}, ArmControll.HeadsFP has {}",
                            i, SceneReport::Entries(chooser.firstPlayerItems.size()), duel.HeadsFP.size()));
        }
        if (chooser.secondPlayerItems.size() > duel.HeadsSP.size()) {
            report.Violation(
                fmt::format("EpicSelect.selectItems[{}].secondPlayerItems has {}, ArmControll.HeadsSP has {}",
                            i, SceneReport::Entries(chooser.secondPlayerItems.size()), duel.HeadsSP.size()));
        }
    }
}

template <class T>
void NeedSet(const Ref<T>& ref, const char* field, SceneReport& report) {
    if (!ref) report.Violation(fmt::format("ArmControll.{} is not set", field));
}

// EG is not among these fields because Start fills it, not the scene.
void CheckWidgets(const ArmControll& duel, SceneReport& report) {
    NeedSet(duel.scoreText, "scoreText", report);
    NeedSet(duel.armFP, "armFP", report);
    NeedSet(duel.armSP, "armSP", report);
    NeedSet(duel.currentHeadFP, "currentHeadFP", report);
    NeedSet(duel.currentSholderFP, "currentSholderFP", report);
    NeedSet(duel.currentArmFP, "currentArmFP", report);
    NeedSet(duel.currentHeadSP, "currentHeadSP", report);
    NeedSet(duel.currentSholderSP, "currentSholderSP", report);
    NeedSet(duel.currentArmSP, "currentArmSP", report);
    NeedSet(duel.firstPlayerBtn, "firstPlayerBtn", report);
    NeedSet(duel.secondPlayerBtn, "secondPlayerBtn", report);
}

// Whether some number of an arm's own pushes, within one full turn, leaves it strictly inside the
// window. The game turns the arm through its Euler angles push by push; the drift that adds is far
// below what a sound setting leaves between the landing and the edges, so plain arithmetic stands
// in for it, and landing exactly on an edge counts as a miss.
bool ReachesWindow(double start, double turn) {
    // Needs a turn above 0, which CheckArmReach makes sure of. A turn of 7 gives 360 / 7 = 51.4,
    // rounded up to 52, plus one: 53 pushes, enough to pass the starting angle again.
    const int pushes = static_cast<int>(std::ceil(360.0 / turn)) + 1;
    double z = std::fmod(start, 360.0);
    // fmod keeps the sign of its first argument, so a start of -30 stays -30 and becomes 330 here.
    if (z < 0.0) z += 360.0;
    for (int d = 1; d <= pushes; ++d) {
        z += turn;
        // For turns of up to 360 one subtraction is enough: 355 plus 7 is 362, which becomes 2.
        if (z >= 360.0) z -= 360.0;
        // The test follows the turn, as in PushFP and PushSP, so an arm that merely starts inside
        // the window does not count as reaching it.
        if (z > ArmControll::winLow && z < ArmControll::winHigh) return true;
    }
    return false;
}

// Characters share their speeds in groups of ten: k = index / 10 is added to rotationSpeed.
template <class F>
void ForEachDifficulty(int characters, F&& check) {
    // For 25 characters, check gets (0, 0, 9), (1, 10, 19) and (2, 20, 24), the last group cut to
    // the characters that exist. A count of 0 or less makes no calls.
    for (int first = 0; first < characters; first += 10) {
        check(first / 10, first, std::min(characters, first + 10) - 1);
    }
}

void CheckArmReach(const ArmControll& duel, const Ref<GameObject>& arm, const char* armName, int characters,
                   SceneReport& report) {
    // CheckWidgets has already reported an arm that is not set.
    if (!arm) return;
    const float start = arm->transform().localEulerAngles().z;
    ForEachDifficulty(characters, [&](int k, int first, int last) {
        // The same sum that the activate methods leave in rotationSpeed for this group of
        // characters.
        const double turn = static_cast<double>(duel.rotationSpeed) + k;
        // This case must come before ReachesWindow, which divides by the turn.
        if (!(turn > 0.0)) {  // NaN too
            report.Violation(
                fmt::format("ArmControll.rotationSpeed {:g} for {}: a push does not turn the arms",
                            duel.rotationSpeed + static_cast<float>(k), Characters(first, last)));
        } else if (!ReachesWindow(start, turn)) {
            report.Violation(fmt::format(
                "ArmControll.rotationSpeed {:g} for {}: no whole number of pushes turns {} "
                "from {:g}° to strictly between {:g}° and {:g}°",
                turn, Characters(first, last), armName, start, ArmControll::winLow, ArmControll::winHigh));
        }
    });
}

void CheckBotPeriod(const ArmControll& duel, int characters, SceneReport& report) {
    ForEachDifficulty(characters, [&](int k, int first, int last) {
        const float period = duel.botPower - static_cast<float>(k);
        // Zero is refused as well, matching the error logged in OnePlayerActivate. A botPower of
        // 2.5 passes for 30 characters, ending at 0.5, but with 40 the last group drops to -0.5.
        if (period <= 0.0f) {
            report.Violation(fmt::format(
                "ArmControll.botPower {:g} drops to {:g} for {}; the bot's period must stay above 0",
                duel.botPower, period, Characters(first, last)));
        }
    });
}

// The constant exists for its initialiser, which registers CheckScene during static
// initialisation, without a call from elsewhere.
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&ArmControll::CheckScene);

}  // namespace

void ArmControll::CheckScene(const ArmControll& duel, const SceneContents& scene, SceneReport& report) {
    // A scene may have no EpicSelect; menu is then null, and the checks that use it fall back to
    // the duel's own lists or skip the comparison.
    const EpicSelect* menu = scene.First<EpicSelect>();
    CheckLists(duel, report);
    CheckCoverage(duel, menu, report);
    CheckWidgets(duel, report);
    const int characters = CharacterCount(duel, menu);
    CheckArmReach(duel, duel.armFP, "armFP", characters, report);
    CheckArmReach(duel, duel.armSP, "armSP", characters, report);
    // Only the one-player game lowers botPower, with the character page's index.
    const int characterPage = menu ? menu->PageChoices(1) : -1;
    // If the page offers 10 characters while a two-player chooser offers 30, the arms are checked
    // for three speeds but the bot only for k = 0.
    CheckBotPeriod(duel, characterPage >= 0 ? characterPage : static_cast<int>(duel.HeadsFP.size()), report);
}
