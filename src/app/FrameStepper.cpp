#include "app/FrameStepper.h"

#include "app/AdOverlay.h"
#include "platform/WallClock.h"
#include "platform/World.h"

FrameStepper::FrameStepper(HouseAdsSdk& houseAds, const CommandLine& options, bool windowed)
    : sdk(houseAds),
      playerViews(windowed && !options.adsViewerGiven),
      previousFillRate(houseAds.Control().fillRate),
      previousViewer(houseAds.Control().viewer) {
    sdk.Control().fillRate = options.adsFill;
    sdk.Control().viewer = ViewerPlan{playerViews ? ViewerAction::Manual : ActionFor(options.adsViewer)};
}

FrameStepper::~FrameStepper() {
    sdk.Control().fillRate = previousFillRate;
    sdk.Control().viewer = previousViewer;
}

ViewerAction FrameStepper::ActionFor(AdViewer viewer) {
    switch (viewer) {
        case AdViewer::Close:
            return ViewerAction::CloseEarly;
        case AdViewer::Click:
            return ViewerAction::Click;
        default:
            return ViewerAction::Watch;
    }
}

bool FrameStepper::Frame(World& world, float dt) {
    const bool covered = sdk.CoversGame();
    const std::vector<glm::vec2> presses = playerViews ? PressesOf(world.input) : std::vector<glm::vec2>{};
    // A press on the banner also reaches the game, which keeps its controls clear of it.
    for (glm::vec2 point : presses) AdOverlay::Press(sdk, point);
    if (covered) {
        // The edges of this frame belonged to the ad; the game must not see them when it resumes.
        world.input.EndFrame();
    } else {
        world.Step(dt);
    }
    WallClock::Advance(dt);
    sdk.Pump(dt);
    LoadClickedScene(world);
    return !covered;
}

std::vector<glm::vec2> FrameStepper::PressesOf(const InputState& input) {
    std::vector<glm::vec2> presses;
    if (input.MouseButtonDown(0)) presses.push_back(input.Pointer());
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) presses.push_back(touch.position);
    }
    return presses;
}

void FrameStepper::LoadClickedScene(World& world) {
    const std::string scene = sdk.TakeClickedScene();
    // Asynchronously, so that the loading overlay covers the switch as it does for the menus.
    if (!scene.empty()) world.LoadSceneAsync(scene);
}
