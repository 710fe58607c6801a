/*
 * Decides what each load brings and what the viewer does with each show. A scripted entry is taken
 * from the front of its queue first; the general settings apply once that queue is empty. Load
 * scripts are kept per ad unit, while viewer plans form one queue shared by interstitials and
 * videos. The counting and listing methods only read the record of calls.
 */
#include "platform/ads/HouseAdsControl.h"

// Adds to the end, so a second script for the same unit follows what is left of the first.
void HouseAdsControl::ScriptLoads(const std::string& adUnitIdentifier,
                                  const std::vector<LoadOutcome>& outcomes) {
    auto& queue = scriptedLoads[adUnitIdentifier];
    queue.insert(queue.end(), outcomes.begin(), outcomes.end());
}

void HouseAdsControl::ScriptViewer(const std::vector<ViewerPlan>& plans) {
    scriptedViewer.insert(scriptedViewer.end(), plans.begin(), plans.end());
}

int HouseAdsControl::Count(const std::string& operation) const {
    int count = 0;
    for (const SdkCall& call : calls) count += call.operation == operation ? 1 : 0;
    return count;
}

std::vector<std::string> HouseAdsControl::Operations() const {
    std::vector<std::string> names;
    names.reserve(calls.size());
    for (const SdkCall& call : calls) names.push_back(call.operation);
    return names;
}

std::vector<SdkCall> HouseAdsControl::CallsOf(const std::string& operation) const {
    std::vector<SdkCall> found;
    for (const SdkCall& call : calls) {
        if (call.operation == operation) found.push_back(call);
    }
    return found;
}

LoadOutcome HouseAdsControl::NextLoad(const std::string& adUnitIdentifier) {
    auto it = scriptedLoads.find(adUnitIdentifier);
    if (it != scriptedLoads.end() && !it->second.empty()) {
        const LoadOutcome outcome = it->second.front();
        it->second.pop_front();
        return outcome;
    }
    // Drawn only when it matters, so that a fill rate of 1 or 0 leaves the sequence untouched.
    bool fills = fillRate >= 1.0f;
    // At a fill rate of 0.25, a draw of 0.1 fills and a draw of 0.6 fails with NoFill.
    if (fillRate > 0.0f && fillRate < 1.0f)
        fills = std::uniform_real_distribution<float>(0.0f, 1.0f)(random) < fillRate;
    return fills ? LoadOutcome::Fill(loadSeconds) : LoadOutcome::Fail(AdErrorCode::NoFill, loadSeconds);
}

ViewerPlan HouseAdsControl::NextViewer() {
    if (scriptedViewer.empty()) return viewer;
    const ViewerPlan plan = scriptedViewer.front();
    scriptedViewer.pop_front();
    return plan;
}
