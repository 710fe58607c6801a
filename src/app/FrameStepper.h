#pragma once
// One frame of the running game as a phone runs it, the same in the window and headless: the
// world steps, then the wall clock and the ad SDK move on by the frame's real time. While an ad
// covers the game the app is behind it: the world does not step and its presses go to the ad
// (when the player is the viewer; a simulated viewer acts through the SDK's control and the
// presses go nowhere). A clicked house ad then opens its mini-game's scene.
#include <glm/glm.hpp>
#include <vector>

#include "app/CommandLine.h"
#include "platform/ads/HouseAdsSdk.h"

class World;
class InputState;

class FrameStepper {
public:
    // Sets the SDK's fill rate and viewer from the options; in the window the viewer is the
    // player unless --ads-viewer names one. The previous settings come back on destruction.
    FrameStepper(HouseAdsSdk& sdk, const CommandLine& options, bool windowed);
    ~FrameStepper();
    FrameStepper(const FrameStepper&) = delete;
    FrameStepper& operator=(const FrameStepper&) = delete;

    // True when the world stepped (no ad covered the game at the start of the frame).
    bool Frame(World& world, float dt);
    bool CoversGame() const { return sdk.CoversGame(); }
    bool playerIsViewer() const { return playerViews; }

    static ViewerAction ActionFor(AdViewer viewer);

private:
    static std::vector<glm::vec2> PressesOf(const InputState& input);
    void LoadClickedScene(World& world);

    HouseAdsSdk& sdk;
    bool playerViews;
    float previousFillRate;
    ViewerPlan previousViewer;
};
