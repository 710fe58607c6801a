// The player's view: the player object (tagged "Player", turned by the aim) carries the normal
// view's camera, the scope's camera (the same place, a narrower view, waiting inactive) and the
// gun's own camera, which draws only the gun's layer over the world. The arrow's anchors sit in
// the gun camera's view: the normal view's at the top of the screen, the scope's inside the
// scope's circle. Boxes tagged "UIB" lie just beyond the near plane over the HUD strip and the
// corners where the controls are, so that a touch there does not turn the view.
#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/GalleryParts.h"
#include "scenes/GalleryTuning.h"
#include "scenes/ShootingGalleryScene.h"
#include "shooting/LookAtMouse.h"
#include "shooting/LookAtTarget.h"

namespace {
using namespace gallery_tuning;

constexpr glm::vec4 sky{0.55f, 0.78f, 0.96f, 1.0f};
constexpr glm::vec4 arrowRed{0.95f, 0.22f, 0.18f, 1.0f};
constexpr float uibDistance = 0.35f;

Camera& AddCamera(GameObject& holder, float fieldOfView, float depth) {
    auto& camera = holder.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.nearClipPlane = 0.1f;
    camera.depth = depth;
    camera.backgroundColor = sky;
    return camera;
}

// A canvas box (pixels, origin at the centre) as a box in the view camera's space at `distance`.
void NoAimArea(World& world, GameObject& view, const std::string& name, Box box) {
    const float halfHeight = uibDistance * std::tan(glm::radians(viewFieldOfView) * 0.5f);
    const float halfWidth = halfHeight * 720.0f / 1280.0f;
    const float x = box.x / 360.0f * halfWidth, y = box.y / 640.0f * halfHeight;
    GameObject& area = PlaceAt(world, name, {x, y, uibDistance}, &view);
    area.tag = "UIB";
    area.layer = gunLayer;  // shots pass through
    area.AddComponent<BoxCollider>().size = {box.width / 360.0f * halfWidth, box.height / 640.0f * halfHeight,
                                             0.005f};
}

// A red cone pointing along its forward axis.
std::shared_ptr<const Mesh> ArrowMesh() {
    const glm::mat4 alongZ = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1.0f, 0.0f, 0.0f});
    return Mesh::Merge({{Mesh::Cone(0.35f, 1.0f, 10, arrowRed), alongZ}});
}

void BuildArrow(World& world, GalleryView& view) {
    GameObject& arrow = world.CreateGameObject(gallery_names::arrow);
    arrow.layer = gunLayer;
    arrow.transform().SetLocalScale(glm::vec3(0.06f));
    arrow.AddComponent<MeshRenderer>().mesh = ArrowMesh();
    auto& pointer = arrow.AddComponent<LookAtTarget>();
    pointer.isForwarding = true;
    pointer.forwObj = view.arrowAnchors[0];
    arrow.transform().SetPosition(view.arrowAnchors[0]->transform().position());
    view.arrow = &arrow;
    view.pointer = &pointer;
}
}  // namespace

GalleryView BuildGalleryView(ShellParts& parts) {
    World& world = parts.ui.world();
    GalleryView view;
    GameObject& player = PlaceAt(world, gallery_names::player, {0.0f, eyeHeight, 0.0f}, nullptr);
    player.tag = "Player";
    player.AddComponent<LookAtMouse>().speed = 5.0f;
    view.player = &player;

    GameObject& normal = PlaceAt(world, gallery_names::playerCamera, {}, &player);
    normal.tag = "MainCamera";
    view.playerCam = &AddCamera(normal, viewFieldOfView, 0.0f);
    view.playerCam->cullingMask = ~gunMask;
    GameObject& scope = PlaceAt(world, gallery_names::scopeCamera, {}, &player);
    scope.tag = "MainCamera";
    AddCamera(scope, 30.0f, 0.0f).cullingMask = ~gunMask;
    scope.SetActive(false);
    view.scopeCam = &scope;
    GameObject& gunView = PlaceAt(world, gallery_names::gunCamera, {}, &player);
    view.gunCam = &AddCamera(gunView, gunFieldOfView, 1.0f);
    view.gunCam->clearFlags = CameraClearFlags::Depth;
    view.gunCam->cullingMask = gunMask;

    // In the gun camera's view at 1.2 m: the top of the screen, and four places inside the scope.
    const glm::vec3 anchors[] = {
        {0.0f, 0.30f, 1.2f}, {0.0f, 0.2f, 1.2f}, {0.0f, 0.2f, 1.2f}, {0.0f, 0.2f, 1.2f}, {0.0f, 0.2f, 1.2f}};
    for (std::size_t i = 0; i < view.arrowAnchors.size(); ++i)
        view.arrowAnchors[i] = &PlaceAt(world, fmt::format("ArrowAnchor_{}", i), anchors[i], &gunView);
    BuildArrow(world, view);

    NoAimArea(world, normal, "NoAimHud", {0.0f, 560.0f, 720.0f, 160.0f});
    NoAimArea(world, normal, "NoAimLeftCorner", {-230.0f, -440.0f, 260.0f, 260.0f});
    NoAimArea(world, normal, "NoAimRightCorner", {230.0f, -440.0f, 260.0f, 260.0f});
    return view;
}
