#pragma once
// What the three collect-and-move scenes share inside the mini-game shell: the yard (one place per
// location: ground, walls tagged "Wall", low blocks, its sky), the chair on wheels the player
// steers (tag "Player", character controller, ChairMover, the seat that turns to face its way),
// the follow camera that keeps clear of walls and the inside view, the light, the pick-ups, and
// the HUD over it all: gear, distance and speedometer, the camera switch, the control-scheme
// chooser and the on-screen pad. Each scene adds its own game on top (the clock, the fuel gauge,
// the checkpoints) and its own play plan.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/ui/Sprite.h"
#include "scenes/MiniGameShell.h"

class PickUpItemsSpawn;
class WorldDashboard;

// The objects a player, the simulated player and the tests look for.
namespace world_names {
inline constexpr const char* chair = "Chair";
inline constexpr const char* seat = "ChairSeat";
inline constexpr const char* followCamera = "FollowCamera";
inline constexpr const char* followLens = "FollowLens";
inline constexpr const char* insideCamera = "InsideCamera";
inline constexpr const char* items = "CollectedItems";
inline constexpr const char* gearLabel = "GearLabel";
inline constexpr const char* distanceLabel = "DistanceLabel";
inline constexpr const char* needle = "SpeedometerNeedle";
inline constexpr const char* cameraSwitch = "CameraSwitchButton";
inline constexpr const char* controlsButton = "ControlsButton";
inline constexpr const char* controlsPanel = "ControlsPanel";
inline constexpr const char* selectPad = "SelectPadButton";
inline constexpr const char* selectTilt = "SelectTiltButton";
inline constexpr const char* padControls = "PadControls";
inline constexpr const char* tiltControls = "TiltControls";
inline constexpr const char* timerLabel = "TimerLabel";
}  // namespace world_names

// How the world scenes are steered, the last lines of each scene's help.
inline constexpr const char* WorldControlsHelp =
    "Steer with the pad, or tilt\n"
    "the phone (the cog button\n"
    "chooses). The camera button\n"
    "shows the view from the seat.";

// The menu's choices every world scene offers: two yards and ten chairs.
void AddWorldChoices(MiniGameSetup& setup);

// How a scene's pick-ups look, sound and come back.
struct PickUpLook {
    std::string name;  // of each item's spawner: name + "_" + index
    std::vector<Sprite> variants;
    float respawnSeconds = 30.0f;
    // The roll from 0 to 10 that brings an item back succeeds at or below `chance`: 4 is 50 %.
    int chance = 9;
};

struct WorldArena {
    GameObject* chair = nullptr;
    GameObject* items = nullptr;  // the game controller's collectedItemContainer
    std::vector<PickUpItemsSpawn*> pickUps;
};

// Tunes the game controller for a world game (one chair, the yard as its places) and builds the
// yard, the chair, the cameras and the light at the scene's arena depth.
WorldArena BuildWorldArena(ShellParts& parts);
// Pick-ups at the points (x, z), under `parent` (the arena's items, or the arena itself for those
// that count in every game type).
void AddPickUps(ShellParts& parts, WorldArena& arena, GameObject& parent, const PickUpLook& look,
                const std::vector<glm::vec2>& points);
// The HUD in the game panel: dashboard, camera switch, control-scheme chooser, on-screen pad.
WorldDashboard& BuildWorldHud(ShellParts& parts, WorldArena& arena);
// A label on the game panel's upper left for the scene's own number (the clock, the distance left).
UILabel& AddWorldHudLabel(ShellParts& parts, const std::string& name, glm::vec2 at, int fontSize = 52);

// The simulated player of a world scene: starts the game with the shell's start button, then each
// frame steers toward the nearest of what `targets` lists (world positions), through the axes
// "Horizontal" and "Vertical" from the angle between the chair and the target.
using WorldTargets = std::function<std::vector<glm::vec3>(World& world)>;
PlayPlan WorldPlayPlan(WorldTargets targets);
// What the simulated player steers to: the shown pick-ups of the scene.
std::vector<glm::vec3> ShownPickUps(World& world);
