// The field seen side on: the world camera shows x 0 to 10.5, the location behind everything, the
// player's (or first player's) sheep on the left facing right and the opponent's mirrored on the
// right. The confetti over the end-of-game panel has a camera of its own, which this one leaves out.
#include <fmt/format.h>

#include <string>

#include "duels/SheepControl.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/render/Camera2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/EndPanelConfetti.h"
#include "scenes/SheepDuelParts.h"
#include "scenes/SheepDuelScene.h"
#include "scenes/SheepDuelTuning.h"

namespace {
using namespace sheep_duel_tuning;

GameObject& Place(World& world, const std::string& name, glm::vec2 at, GameObject* parent = nullptr) {
    GameObject& object = world.CreateGameObject(name, parent);
    object.transform().SetPosition({at.x, at.y, 0.0f});
    return object;
}

Camera2D& BuildCamera(World& world, const char* name, int depth) {
    auto& camera = Place(world, name, {cameraX, 0.0f}).AddComponent<Camera2D>();
    camera.orthographicSize = orthographicSize;
    camera.depth = depth;
    return camera;
}

void BuildLocations(ShellParts& parts, World& world) {
    for (std::size_t i = 0; i < locations.size(); ++i) {
        GameObject& place = Place(world, fmt::format("SheepLocation_{}", i), {cameraX, 0.0f});
        auto& picture = place.AddComponent<SpriteRenderer>();
        picture.sprite = {fmt::format("sheep_location{}", i)};
        picture.size = {viewWidth, 2.0f * orthographicSize};
        picture.sortingOrder = -1;
        place.SetActive(false);  // the game controller opens the chosen one
        parts.game.placeModels.emplace_back(&place);
    }
}

FlipBook Book(int sheep, const char* name, int frames, float framesPerSecond, bool loop,
              std::vector<std::string> when) {
    FlipBook book{.name = name, .frames = {}, .framesPerSecond = framesPerSecond, .loop = loop, .when = std::move(when)};
    for (int frame = 0; frame < frames; ++frame) book.frames.push_back({fmt::format("sheep{}_{}{}", sheep, name, frame)});
    return book;
}

// One sheep, hidden until the duel activates it: idle by default, running while "Fight" holds,
// the punch once while "Fight" and "Punch" hold.
Animator& BuildSheep(World& world, const std::string& name, int index, float x, bool mirrored) {
    GameObject& sheep = Place(world, name, {x, sheepY});
    auto& picture = sheep.AddComponent<SpriteRenderer>();
    picture.sprite = {fmt::format("sheep{}_idle0", index)};
    picture.size = {sheepSize, sheepSize};
    picture.flipX = mirrored;
    auto& animator = sheep.AddComponent<Animator>();
    animator.AddFlipBook(Book(index, "idle", idleFrames, 3.0f, true, {}));
    animator.AddFlipBook(Book(index, "run", runFrames, 12.0f, true, {"Fight"}));
    animator.AddFlipBook(Book(index, "punch", punchFrames, 10.0f, false, {"Fight", "Punch"}));
    sheep.SetActive(false);
    return animator;
}

// The same sheep serve both modes: the left ones are the player's and the first player's, the
// right ones the bot's and the second player's, so each list lines up with its animators.
void BuildSheepLists(World& world, SheepControl& duel) {
    for (int i = 0; i < static_cast<int>(sheep.size()); ++i) {
        Animator& left = BuildSheep(world, fmt::format("SheepLeft_{}", i), i, leftStartX, false);
        Animator& right = BuildSheep(world, fmt::format("SheepRight_{}", i), i, rightStartX, true);
        duel.onePlayerItemsPl.emplace_back(&left.gameObject());
        duel.onePlayerItemsAi.emplace_back(&right.gameObject());
        duel.sheepsOnePlayerAnim.emplace_back(&left);
        duel.sheepsAiPlayerAnim.emplace_back(&right);
    }
    duel.twoPlayerItemsFirst = duel.onePlayerItemsPl;
    duel.twoPlayerItemsSecond = duel.onePlayerItemsAi;
}

ParticleSystem& AddParticles(GameObject& holder, const char* picture, float size) {
    auto& system = holder.AddComponent<ParticleSystem>();
    system.startSize = {size * 0.7f, size};
    auto& renderer = holder.AddComponent<ParticleSystemRenderer>();
    renderer.sprite = {picture};
    renderer.sortingOrder = 2;  // over the sheep
    return system;
}

// A one-off burst of stars at the meeting heads with a puff of dust at the hooves below (a child
// system, so one Play sets off both).
GameObject& BuildImpact(World& world) {
    GameObject& impact = Place(world, sheep_duel_names::impact, {cameraX, impactY});
    ParticleSystem& stars = AddParticles(impact, "particle_star", 0.55f);
    stars.loop = false;
    stars.playOnAwake = false;
    stars.duration = 1.0f;
    stars.rateOverTime = 0.0f;
    stars.bursts = {{0.0f, 14}};
    stars.startLifetime = {0.5f, 0.8f};
    stars.startSpeed = {3.0f, 6.0f};
    stars.spreadDegrees = 360.0f;
    stars.angularVelocity = {-360.0f, 360.0f};
    stars.startColors = {{1.0f, 0.92f, 0.3f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    stars.sizeOverLifetimeEnd = 0.4f;
    stars.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};

    GameObject& hooves = Place(world, "SheepImpactDust", {cameraX, sheepY - 1.2f}, &impact);
    ParticleSystem& dust = AddParticles(hooves, "particle_dust", 0.9f);
    dust.loop = false;
    dust.playOnAwake = false;
    dust.duration = 1.0f;
    dust.rateOverTime = 0.0f;
    dust.bursts = {{0.0f, 10}};
    dust.startLifetime = {0.6f, 1.0f};
    dust.startSpeed = {0.8f, 2.0f};
    dust.emitBox = {0.8f, 0.1f};
    dust.spreadDegrees = 150.0f;
    dust.startColors = {{0.85f, 0.75f, 0.6f, 0.9f}};
    dust.sizeOverLifetimeEnd = 1.8f;
    dust.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    impact.SetActive(false);  // idle until the fight: the impact switches it on (SheepDuelImpact)
    return impact;
}

}  // namespace

SheepArena BuildSheepDuelArena(ShellParts& parts, SheepControl& duel) {
    World& world = parts.ui.world();
    Camera2D& view = BuildCamera(world, sheep_duel_names::worldCamera, 0);
    view.cullingMask = ~end_panel_confetti::layerMask;
    duel.cam = &view.gameObject();
    BuildLocations(parts, world);
    BuildSheepLists(world, duel);
    return {.impact = &BuildImpact(world)};
}
