#include "scenes/SceneCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/AdsManager.h"
#include "audio/AudioPlayer.h"
#include "duels/ArmControll.h"
#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "menu/EpicSelect.h"
#include "menu/LoadLevelOnClickAsync.h"
#include "menu/LoadingScreen.h"
#include "menu/MyButton.h"
#include "menu/OpenUrl.h"
#include "platform/Debug.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIKeyBinding.h"
#include "scenes/SceneCheckRules.h"

namespace {
using Rule = void (*)(const scene_rules::SceneContents& scene, SceneReport& report);

constexpr Rule rules[] = {
    scene_rules::CheckGameController,    scene_rules::CheckScoreRecord,  scene_rules::CheckMenu,
    scene_rules::CheckTwoPlayerChoosers, scene_rules::CheckDuelPictures, scene_rules::CheckDuelReach,
    scene_rules::CheckControls,          scene_rules::CheckSoundPlayer,  scene_rules::CheckSceneExits,
    scene_rules::CheckSurvivors,
};
}  // namespace

void SceneReport::Violation(std::string_view what) {
    lines.push_back(fmt::format("scene {}: {}", scene, what));
}

std::vector<std::string> SceneLoadCheck::Run(const World& world, const std::string& sceneName) {
    SceneReport report(sceneName);
    const scene_rules::SceneContents scene(world);
    for (Rule rule : rules) rule(scene, report);
    return report.Lines();
}

void SceneLoadCheck::RunAndLog(const World& world, const std::string& sceneName) {
    for (const std::string& line : Run(world, sceneName)) Debug::LogError(line);
}

World::SceneBuilder CheckedBuilder(std::string sceneName, World::SceneBuilder builder) {
    return [name = std::move(sceneName), build = std::move(builder)](World& world) {
        build(world);
        SceneLoadCheck::RunAndLog(world, name);
    };
}

void RegisterCheckedScene(const std::string& name, World::SceneBuilder builder) {
    World::RegisterScene(name, CheckedBuilder(name, std::move(builder)));
}

namespace scene_rules {

std::string Entries(std::size_t count) {
    return fmt::format("{} {}", count, count == 1 ? "entry" : "entries");
}

std::string Characters(int first, int last) {
    return first == last ? fmt::format("character {}", first) : fmt::format("characters {}-{}", first, last);
}

int PageChoices(const EpicSelect* menu, std::size_t page) {
    if (!menu || page >= menu->menuItems.size()) return -1;
    return static_cast<int>(menu->menuItems[page].childrenItems.size());
}

int CharacterCount(const SceneContents& scene) {
    const EpicSelect* menu = scene.First<EpicSelect>();
    int count = PageChoices(menu, 1);
    if (menu) {
        for (const TwoPlayersItem& chooser : menu->selectItems) {
            count = std::max(count, static_cast<int>(chooser.firstPlayerItems.size()));
        }
    }
    if (count < 0) {
        const ArmControll* duel = scene.First<ArmControll>();
        count = duel ? static_cast<int>(duel->HeadsFP.size()) : 0;
    }
    return count;
}

}  // namespace scene_rules
