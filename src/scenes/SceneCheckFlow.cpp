// What the controls that lead out of a scene need, and the objects that outlive it: a load
// button names a scene that exists, a link button a link the opener accepts, the loading screen
// an overlay it can hide without hiding itself, and whatever survives loads sits on a root of its
// own, since keeping an object keeps its whole root, and a canvas kept would pile up one more
// copy with every load.
#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "menu/LoadLevelOnClickAsync.h"
#include "menu/LoadingScreen.h"
#include "menu/OpenUrl.h"
#include "platform/Application.h"
#include "scenes/SceneCheckRules.h"

namespace scene_rules {
namespace {

const std::string& NameOf(const Component& component) {
    return component.gameObject().name;
}

void CheckLoadButton(const LoadLevelOnClickAsync& button, SceneReport& report) {
    if (button.levelName.empty()) {
        report.Violation(fmt::format(
            "LoadLevelOnClickAsync.levelName on {} is empty; the button loads nothing", NameOf(button)));
    } else if (!World::IsSceneRegistered(button.levelName)) {
        report.Violation(fmt::format(
            "LoadLevelOnClickAsync.levelName \"{}\" on {} is no registered scene; the button loads nothing",
            button.levelName, NameOf(button)));
    }
}

void CheckLinkButton(const OpenUrl& link, SceneReport& report) {
    // Where the flag is off the button hides itself and its link is never opened.
    if (!link.android || Application::IsOpenableUrl(link.andoidURL)) return;
    report.Violation(
        fmt::format("OpenUrl.andoidURL \"{}\" on {} is not an http(s) link; the button opens nothing",
                    link.andoidURL, NameOf(link)));
}

bool Holds(const GameObject& outer, const GameObject& inner) {
    for (const GameObject* at = &inner; at; at = at->parent()) {
        if (at == &outer) return true;
    }
    return false;
}

void CheckOverlay(const LoadingScreen& screen, SceneReport& report) {
    const GameObject* overlay = screen.loadingScreen.Get();
    if (!overlay) {
        report.Violation(fmt::format("LoadingScreen.loadingScreen on {} is not set; nothing covers a load",
                                     NameOf(screen)));
    } else if (Holds(*overlay, screen.gameObject())) {
        report.Violation(
            fmt::format("LoadingScreen.loadingScreen on {} is {}, which holds the component; hiding the "
                        "overlay would stop "
                        "the component that shows it again",
                        NameOf(screen), overlay->name));
    }
}

void NeedRoot(const Component& survivor, const char* field, SceneReport& report) {
    const GameObject* root = &survivor.gameObject();
    while (root->parent()) root = root->parent();
    if (root == &survivor.gameObject()) return;
    report.Violation(fmt::format("{} on {} keeps its root {} across loads, and everything under it", field,
                                 NameOf(survivor), root->name));
}

}  // namespace

void CheckSceneExits(const SceneContents& scene, SceneReport& report) {
    for (const LoadLevelOnClickAsync* button : scene.All<LoadLevelOnClickAsync>())
        CheckLoadButton(*button, report);
    for (const OpenUrl* link : scene.All<OpenUrl>()) CheckLinkButton(*link, report);
}

void CheckSurvivors(const SceneContents& scene, SceneReport& report) {
    for (const LoadingScreen* screen : scene.All<LoadingScreen>()) {
        CheckOverlay(*screen, report);
        if (screen->dontDestroy) NeedRoot(*screen, "LoadingScreen.dontDestroy", report);
    }
    for (const AdsManager* facade : scene.All<AdsManager>()) {
        if (facade->dntDestroyOnLoad) NeedRoot(*facade, "AdsManager.dntDestroyOnLoad", report);
    }
}

}  // namespace scene_rules
