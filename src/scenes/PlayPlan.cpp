/*
 * Keeps the plans by scene name in one map that registration fills and the lookup reads, and
 * flattens a plan into the list of names it uses.
 */
#include "scenes/PlayPlan.h"

#include <algorithm>
#include <map>

namespace {
std::map<std::string, PlayPlan>& Plans() {
    static std::map<std::string, PlayPlan> plans;
    return plans;
}
}  // namespace

void RegisterPlayPlan(const std::string& scene, PlayPlan plan) {
    // A second plan for the same scene replaces the first.
    Plans()[scene] = std::move(plan);
}

const PlayPlan* FindPlayPlan(const std::string& scene) {
    const auto found = Plans().find(scene);
    // The pointer stays good while other scenes are added, since a map does not move its entries.
    return found == Plans().end() ? nullptr : &found->second;
}

std::vector<std::string> PlanControls(const PlayPlan& plan) {
    std::vector<std::string> names{plan.leadOn,
                                   plan.start,
                                   plan.twoPlayers,
                                   plan.twoPlayersStart,
                                   plan.pageArrows.previous,
                                   plan.pageArrows.next,
                                   plan.firstPlayerTaps,
                                   plan.secondPlayerTaps,
                                   plan.gameOverPanel,
                                   plan.playAgain};
    for (const ChoiceArrows& arrows : plan.choiceArrows) {
        names.push_back(arrows.previous);
        names.push_back(arrows.next);
    }
    // Drops the fields a plan leaves empty; sorting then puts equal names side by side, as unique
    // removes only neighbours.
    std::erase(names, std::string());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
