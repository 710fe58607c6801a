/*
 * Polls the world each frame and switches an overlay on or off as scene loads begin and end, so no
 * caller has to announce a load. Update compares the engine's loading state with isShown and calls
 * Show or Hide only on a change. The label animation is a chain of short coroutines: LabelUpdate
 * waits and changes the text, then NextLabelStep starts the following step, until Hide stops the
 * one running on this component.
 */
#include "menu/LoadingScreen.h"

#include <fmt/format.h>

#include "game/SceneRules.h"
#include "platform/World.h"

Ref<LoadingScreen> LoadingScreen::Instance;

namespace {
const std::string labelUpdateName = "LabelUpdate";
}  // namespace

void LoadingScreen::Awake() {
    if (dontDestroy) {
        world().DontDestroyOnLoad(gameObject());
        // A kept screen survives into scenes that may hold another one; the later screen destroys
        // itself and Instance stays with the first. Without dontDestroy the newest screen takes
        // over Instance.
        if (Instance) {
            world().Destroy(&gameObject());
        } else {
            Instance = this;
        }
    } else {
        Instance = this;
    }
    if (loadingScreen) loadingScreen->SetActive(false);
    SetLabel(labelPerfix);
}

void LoadingScreen::Update() {
    const bool loading = world().IsLoadingScene();
    if (loading && !isShown) {
        Show();
    } else if (!loading && isShown) {
        Hide();
    }
}

void LoadingScreen::Show() {
    if (loadingScreen) loadingScreen->SetActive(true);
    isShown = true;
    SetLabel(labelPerfix);
}

void LoadingScreen::Hide() {
    if (loadingScreen) loadingScreen->SetActive(false);
    isShown = false;
    SetLabel(labelPerfix);
    currentPoints = 0;
    StopCoroutine(labelUpdateName);
}

Routine LoadingScreen::LabelUpdate() {
    // The first step runs on a load button, which can outlive this screen.
    const Ref<LoadingScreen> self(this);
    co_await WaitForSeconds(labelUpdateTime);
    if (!self) co_return;
    // With maxPoints 3 the label shows one, two and three points in turn; the fourth step makes
    // currentPoints 4, which resets it to 0 and restores the bare text.
    currentPoints += 1;
    if (currentPoints > maxPoints) {
        currentPoints = 0;
        SetLabel(labelPerfix);
    } else if (loadingLabel) {
        SetLabel(loadingLabel->text() + ".");
    }
    NextLabelStep();
}

void LoadingScreen::NextLabelStep() {
    // One chain at a time: a second load click must not make the label run twice as fast.
    StopCoroutine(labelUpdateName);
    StartCoroutine(labelUpdateName, LabelUpdate());
}

void LoadingScreen::SetLabel(const std::string& text) {
    if (loadingLabel) loadingLabel->SetText(text);
}

// ---- scene rules -------------------------------------------------------------------------------
// An overlay it can hide without hiding itself, and, when kept across loads, a root of its own.

namespace {

// Climbs from inner through its parents, starting with inner itself, so an overlay that is the
// component's own object is caught as well as one above it.
bool Holds(const GameObject& outer, const GameObject& inner) {
    for (const GameObject* at = &inner; at; at = at->parent()) {
        if (at == &outer) return true;
    }
    return false;
}

[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&LoadingScreen::CheckScene);

}  // namespace

void LoadingScreen::CheckScene(const LoadingScreen& screen, const SceneContents& /*scene*/,
                               SceneReport& report) {
    const std::string& name = screen.gameObject().name;
    const GameObject* overlay = screen.loadingScreen.Get();
    if (!overlay) {
        report.Violation(
            fmt::format("LoadingScreen.loadingScreen on {} is not set; nothing covers a load", name));
    } else if (Holds(*overlay, screen.gameObject())) {
        report.Violation(
            fmt::format("LoadingScreen.loadingScreen on {} is {}, which holds the component; hiding the "
                        "overlay would stop the component that shows it again",
                        name, overlay->name));
    }
    if (screen.dontDestroy) SceneRules::NeedOwnRoot(screen, "LoadingScreen.dontDestroy", report);
}
