// What the arm-wrestling duel needs from a scene: a picture for every character on both sides, its
// widgets, and numbers that let either arm reach the winning window for every character.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "duels/ArmControll.h"
#include "menu/EpicSelect.h"
#include "scenes/SceneCheckRules.h"

namespace scene_rules {
namespace {

void SameLength(const std::vector<Sprite>& list, const char* name, const std::vector<Sprite>& model,
                const char* modelName, SceneReport& report) {
    if (list.size() != model.size()) {
        report.Violation(fmt::format("ArmControll.{} has {}, {} has {}", name, Entries(list.size()),
                                     modelName, model.size()));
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
    const int characters = PageChoices(menu, 1);
    if (characters > static_cast<int>(duel.HeadsFP.size())) {
        report.Violation(
            fmt::format("ArmControll.HeadsFP has {}, the character page (EpicSelect.menuItems[1]) offers {}",
                        Entries(duel.HeadsFP.size()), characters));
    }
    if (!menu) return;
    for (std::size_t i = 0; i < menu->selectItems.size(); ++i) {
        const TwoPlayersItem& chooser = menu->selectItems[i];
        if (chooser.firstPlayerItems.size() > duel.HeadsFP.size()) {
            report.Violation(
                fmt::format("EpicSelect.selectItems[{}].firstPlayerItems has {}, ArmControll.HeadsFP has {}",
                            i, Entries(chooser.firstPlayerItems.size()), duel.HeadsFP.size()));
        }
        if (chooser.secondPlayerItems.size() > duel.HeadsSP.size()) {
            report.Violation(
                fmt::format("EpicSelect.selectItems[{}].secondPlayerItems has {}, ArmControll.HeadsSP has {}",
                            i, Entries(chooser.secondPlayerItems.size()), duel.HeadsSP.size()));
        }
    }
}

template <class T>
void NeedSet(const Ref<T>& ref, const char* field, SceneReport& report) {
    if (!ref) report.Violation(fmt::format("ArmControll.{} is not set", field));
}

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
    const int pushes = static_cast<int>(std::ceil(360.0 / turn)) + 1;
    double z = std::fmod(start, 360.0);
    if (z < 0.0) z += 360.0;
    for (int d = 1; d <= pushes; ++d) {
        z += turn;
        if (z >= 360.0) z -= 360.0;
        if (z > ArmControll::winLow && z < ArmControll::winHigh) return true;
    }
    return false;
}

// Characters share their speeds in groups of ten: k = index / 10 is added to rotationSpeed.
template <class F>
void ForEachDifficulty(int characters, F&& check) {
    for (int first = 0; first < characters; first += 10) {
        check(first / 10, first, std::min(characters, first + 10) - 1);
    }
}

void CheckArmReach(const ArmControll& duel, const Ref<GameObject>& arm, const char* armName, int characters,
                   SceneReport& report) {
    if (!arm) return;
    const float start = arm->transform().localEulerAngles().z;
    ForEachDifficulty(characters, [&](int k, int first, int last) {
        const double turn = static_cast<double>(duel.rotationSpeed) + k;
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
        if (period <= 0.0f) {
            report.Violation(fmt::format(
                "ArmControll.botPower {:g} drops to {:g} for {}; the bot's period must stay above 0",
                duel.botPower, period, Characters(first, last)));
        }
    });
}

}  // namespace

void CheckDuelPictures(const SceneContents& scene, SceneReport& report) {
    const EpicSelect* menu = scene.First<EpicSelect>();
    for (const ArmControll* duel : scene.All<ArmControll>()) {
        CheckLists(*duel, report);
        CheckCoverage(*duel, menu, report);
        CheckWidgets(*duel, report);
    }
}

void CheckDuelReach(const SceneContents& scene, SceneReport& report) {
    const int characters = CharacterCount(scene);
    const int characterPage = PageChoices(scene.First<EpicSelect>(), 1);
    for (const ArmControll* duel : scene.All<ArmControll>()) {
        CheckArmReach(*duel, duel->armFP, "armFP", characters, report);
        CheckArmReach(*duel, duel->armSP, "armSP", characters, report);
        // Only the one-player game lowers botPower, with the character page's index.
        const int onePlayer = characterPage >= 0 ? characterPage : static_cast<int>(duel->HeadsFP.size());
        CheckBotPeriod(*duel, onePlayer, report);
    }
}

}  // namespace scene_rules
