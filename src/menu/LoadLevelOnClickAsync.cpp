#include "menu/LoadLevelOnClickAsync.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "game/SceneRules.h"
#include "menu/LoadingScreen.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
const std::string labelUpdateName = "LabelUpdate";
}  // namespace

void LoadLevelOnClickAsync::OnClick() {
    if (levelName.empty()) return;
    StartCoroutine("LoadNewLevel", LoadNewLevel());
    AdsManager::ShowInterstitial(false, {});
}

Routine LoadLevelOnClickAsync::LoadNewLevel() {
    const auto operation = world().LoadSceneAsync(levelName);
    LoadingScreen* screen = LoadingScreen::Instance.Get();
    // A name that loads nothing finishes at once: no overlay will show, so nothing to animate.
    if (!screen || operation->isDone) co_return;
    StopCoroutine(labelUpdateName);
    StartCoroutine(labelUpdateName, screen->LabelUpdate());
    // A named awaiter: GCC 12 destroys the temporaries of a co_await expression twice, which
    // would release the operation's shared state once too often.
    WaitUntil loaded([operation] { return operation->isDone; });
    co_await loaded;
}

// ---- scene rules -------------------------------------------------------------------------------

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&LoadLevelOnClickAsync::CheckScene);
}  // namespace

void LoadLevelOnClickAsync::CheckScene(const LoadLevelOnClickAsync& button, const SceneContents& /*scene*/,
                                       SceneReport& report) {
    const std::string& name = button.gameObject().name;
    if (button.levelName.empty()) {
        report.Violation(
            fmt::format("LoadLevelOnClickAsync.levelName on {} is empty; the button loads nothing", name));
    } else if (!World::IsSceneRegistered(button.levelName)) {
        report.Violation(fmt::format(
            "LoadLevelOnClickAsync.levelName \"{}\" on {} is no registered scene; the button loads nothing",
            button.levelName, name));
    }
}
