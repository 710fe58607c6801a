/*
 * Builds a looping shower of coloured pieces with a camera of its own, and ties its start to the
 * end panel. The particle object is made inactive and outside the panel, so a small component on
 * the panel activates it when the panel is enabled. Camera and renderer must use the same layer,
 * or nothing is seen.
 */
#include "scenes/EndPanelConfetti.h"

#include "platform/World.h"
#include "platform/render/Camera2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "scenes/MiniGameShell.h"
#include "visual/ParticleNoTimeScale.h"

namespace {
using namespace end_panel_confetti;

// The camera's view in world units: 10.5 wide on the 720 x 1280 canvas, centred on the origin.
constexpr float viewWidth = 10.5f;
// Half the height of the view: 10.5 * 1280 / 720 is about 18.67, so the size is about 9.33.
constexpr float orthographicSize = viewWidth * 1280.0f / 720.0f * 0.5f;

void BuildCamera(World& world) {
    auto& camera = world.CreateGameObject(cameraName).AddComponent<Camera2D>();
    camera.orthographicSize = orthographicSize;
    camera.depth = 1;
    camera.cullingMask = layerMask;
    camera.overUi = true;
}

void Tune(ParticleSystem& system) {
    system.loop = true;
    system.playOnAwake = true;
    system.duration = 4.0f;
    system.rateOverTime = 45.0f;
    // Room to spare: 45 pieces a second living at most 6 seconds make about 270 at once.
    system.maxParticles = 400;
    system.startSize = {0.35f * 0.7f, 0.35f};
    system.emitBox = {viewWidth * 0.5f, 0.2f};
    system.directionDegrees = -90.0f;
    system.spreadDegrees = 40.0f;
    system.startSpeed = {2.0f, 4.0f};
    system.gravityModifier = 0.08f;
    system.startLifetime = {4.5f, 6.0f};
    system.startRotation = {0.0f, 360.0f};
    system.angularVelocity = {-270.0f, 270.0f};
    system.startColors = {{0.95f, 0.26f, 0.32f, 1.0f}, {1.0f, 0.82f, 0.2f, 1.0f}, {0.3f, 0.78f, 0.4f, 1.0f},
                          {0.28f, 0.56f, 0.95f, 1.0f}, {0.72f, 0.42f, 0.9f, 1.0f}};
}
}  // namespace

void EndPanelConfettiStart::OnEnable() {
    if (GameObject* shown = confetti.Get()) shown->SetActive(true);
}

GameObject& BuildEndPanelConfetti(ShellParts& parts) {
    World& world = parts.ui.world();
    BuildCamera(world);
    GameObject& confetti = world.CreateGameObject(confettiName);
    // Half a unit above the top edge, at about y = 9.83, so pieces appear out of sight and drift
    // in.
    confetti.transform().SetPosition({0.0f, orthographicSize + 0.5f, 0.0f});
    Tune(confetti.AddComponent<ParticleSystem>());
    auto& renderer = confetti.AddComponent<ParticleSystemRenderer>();
    renderer.sprite = {"particle_confetti"};
    renderer.layer = layer;
    confetti.AddComponent<ParticleNoTimeScale>();
    // Hidden, so that it wakes and starts emitting only when the panel shows it.
    confetti.SetActive(false);
    parts.endPanel->AddComponent<EndPanelConfettiStart>().confetti = &confetti;
    return confetti;
}
