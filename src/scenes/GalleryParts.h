#pragma once
// What is the gallery's own inside the mini-game shell: the range (ground, backdrop, crates and
// walls, the spawn points, the enemy and effect templates), the player's view (the cameras, the
// arrow and its anchors, the areas where a touch does not aim), the weapon (the spawner's gun, or
// the rifle with the spawner resolving its shots), and the controls and HUD in the game panel.
#include <array>
#include <string>
#include <vector>

#include "scenes/MiniGameShell.h"

class Camera;
class EnemiesSpamer;
class LookAtTarget;
class sniper;

enum class GalleryWeapon { Gun, Rifle };

// A new object at a local position under `parent` (or at the top).
inline GameObject& PlaceAt(World& world, const std::string& name, glm::vec3 at,
                           GameObject* parent = nullptr) {
    GameObject& object = world.CreateGameObject(name, parent);
    object.transform().SetLocalPosition(at);
    return object;
}

struct GalleryRange {
    GameObject* enemyTemplate = nullptr;
    GameObject* headshotTemplate = nullptr;
    GameObject* caseTemplate = nullptr;
};

struct GalleryView {
    GameObject* player = nullptr;
    Camera* playerCam = nullptr;
    GameObject* scopeCam = nullptr;
    Camera* gunCam = nullptr;
    std::array<GameObject*, 5> arrowAnchors{};
    GameObject* arrow = nullptr;
    LookAtTarget* pointer = nullptr;
};

struct GalleryArms {
    EnemiesSpamer* spawner = nullptr;
    sniper* rifle = nullptr;
    // What waits inactive until the game opens on a zoom level.
    std::vector<GameObject*> weapon;
};

GalleryRange BuildGalleryRange(ShellParts& parts);
GalleryView BuildGalleryView(ShellParts& parts);
GalleryArms BuildGalleryArms(ShellParts& parts, const GalleryRange& range, const GalleryView& view,
                             GalleryWeapon weapon);
// The zoom levels as the places the menu's location page opens.
void BuildGalleryZoomChoices(ShellParts& parts, const GalleryArms& arms);
void BuildGalleryControls(ShellParts& parts, const GalleryArms& arms, GalleryWeapon weapon);
