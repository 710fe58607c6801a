/*
 * Supplies the shared mini-game builder with the race's settings, gates and HUD, and registers the
 * scene together with a plan for playing it. The content object's hooks share two members:
 * AddRules makes the rules and BuildArena the arena, and BuildControls uses both, so it has to
 * come after them. The gates go into the controller's checkpoints in the order of their points,
 * which is the order of the race. While it runs, each gate reports to the controller, and the
 * rules object watches the controller for the last one.
 */
#include "scenes/CheckpointRaceScene.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"
#include "scenes/CheckpointRaceGate.h"
#include "scenes/CheckpointRaceRules.h"
#include "scenes/SceneCheck.h"
#include "scenes/WorldArena.h"
#include "scenes/WorldTuning.h"

namespace {
// A lap of the yard from the start at the south end, each leg clear of the blocks.
const std::vector<glm::vec2> gatePoints{{12.0f, -14.0f}, {17.0f, 3.0f},   {14.0f, 17.0f}, {-2.0f, 17.0f},
                                        {-16.0f, 14.0f}, {-16.0f, -3.0f}, {-2.0f, 0.0f}};
// Distance between the centres of the two posts; the arch's banner is cut a little wider from it.
constexpr float gateWidth = 3.6f;
constexpr float gateHeight = 2.6f;
constexpr glm::vec3 gateVolume{3.2f, 3.0f, 3.2f};  // wide enough that a chair steering at it gets in

MiniGameSetup CheckpointRaceSetup() {
    MiniGameSetup setup;
    setup.sceneName = CheckpointRaceSceneName;
    setup.gameType = GameType::Checkpoints;
    AddWorldChoices(setup);
    setup.helpText = std::string(
                         "Race your chair through the\n"
                         "gates in order: the flag\n"
                         "shows the next one, the top\n"
                         "of the screen how far it is.\n"
                         "Beat your best time! Every\n"
                         "gate is worth 10 coins.\n"
                         "\n") +
                     WorldControlsHelp;
    setup.colors.backdrop = {0.12f, 0.18f, 0.30f, 1.0f};
    return setup;
}

// The arch's origin is on the ground midway between the posts. The posts stand at x ±1.8 and are
// raised by half their height, 1.3, to rest on the ground; the banner, 3.9 wide, reaches 1.95 to
// each side and so covers both post tops.
std::shared_ptr<const Mesh> ArchMesh() {
    const glm::vec4 post{0.95f, 0.95f, 0.98f, 1.0f};
    const glm::vec4 banner{0.22f, 0.75f, 0.38f, 1.0f};
    const float x = gateWidth * 0.5f;
    auto at = [](glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); };
    return Mesh::Merge({{Mesh::Cylinder(0.12f, gateHeight, 6, post), at({-x, gateHeight * 0.5f, 0.0f})},
                        {Mesh::Cylinder(0.12f, gateHeight, 6, post), at({x, gateHeight * 0.5f, 0.0f})},
                        {Mesh::Box({gateWidth + 0.3f, 0.45f, 0.12f}, banner), at({0.0f, gateHeight, 0.0f})}});
}

// Facing the way the chair comes from, so that it rolls through the arch.
GameObject& BuildGate(World& world, GameObject& parent, EpicGame& game, int index, glm::vec2 from,
                      glm::vec2 at) {
    GameObject& gate = world.CreateGameObject(fmt::format("Checkpoint_{}", index), &parent);
    // The points are flat: their y is the z of the world, and the gate itself stands at height 0.
    gate.transform().SetLocalPosition({at.x, 0.0f, at.y});
    // With x as the first argument, a yaw of 0 looks along +z and a positive one turns towards +x.
    // From (12, −14) to (17, 3) the step is (5, 17), which gives about 16 degrees.
    const float yaw = std::atan2(at.x - from.x, at.y - from.y) * 180.0f / 3.14159265f;
    gate.transform().SetLocalRotation(Euler(0.0f, yaw, 0.0f));
    gate.AddComponent<MeshRenderer>().mesh = ArchMesh();
    auto& volume = gate.AddComponent<BoxCollider>();
    // A trigger reports the chair without stopping it; a solid box would block the arch.
    volume.isTrigger = true;
    volume.size = gateVolume;
    // Lifted by half its height, so that the volume reaches from the ground up to 3.0 instead of
    // being half buried.
    volume.center = {0.0f, gateVolume.y * 0.5f, 0.0f};
    auto& pass = gate.AddComponent<CheckpointRaceGate>();
    pass.game = &game;
    pass.passSound = MakeClip("world_checkpoint", 0.6f);
    // A child of the gate, so it shows and hides with it and needs no switching of its own.
    GameObject& flag = world.CreateGameObject(fmt::format("CheckpointFlag_{}", index), &gate);
    // Centred 3.8 above the ground, the 1.6-high picture begins at 3.0 and clears the banner,
    // whose top is at 2.825.
    flag.transform().SetLocalPosition({0.0f, gateHeight + 1.2f, 0.0f});
    auto& picture = flag.AddComponent<WorldSprite>();
    picture.sprite = {"world_checkpoint"};
    picture.size = {1.6f, 1.6f};
    gate.SetActive(false);  // the game controller shows one gate at a time
    return gate;
}

class CheckpointRaceContent final : public MiniGameContent {
public:
    void AddRules(ShellParts& parts) override {
        parts.record.scoreType = ScoreType::BestTime;
        parts.record.recordKey = CheckpointRaceRecordKey;
        // Has the controller's clock count up, which goes with the BestTime record above and the
        // timerIncreaseLabel set in BuildControls.
        parts.game.isIncraseTimer = true;
        // The object hangs on the canvas and not on the game panel, so the rules' own tests of the
        // start and the countdown decide when they act.
        rules = &parts.ui.world()
                     .CreateGameObject("CheckpointRace", &parts.ui.canvas())
                     .AddComponent<CheckpointRaceRules>();
        rules->game = &parts.game;
        rules->finishSound = MakeClip("world_finish", 1.3f);
    }
    void BuildArena(ShellParts& parts) override {
        arena = BuildWorldArena(parts);
        World& world = parts.ui.world();
        // Placed under the chair's own parent, so that the gate points are measured in the same
        // space as the chair's position.
        GameObject& gates = world.CreateGameObject("Checkpoints", arena.chair->parent());
        // The point the chair comes from: its start for the first gate, then the gate before,
        // which is why it is moved on only after each gate is built.
        glm::vec2 from{world_tuning::chairStart.x, world_tuning::chairStart.z};
        for (std::size_t i = 0; i < gatePoints.size(); ++i) {
            parts.game.checkpoints.emplace_back(
                &BuildGate(world, gates, parts.game, static_cast<int>(i), from, gatePoints[i]));
            from = gatePoints[i];
        }
    }
    void BuildControls(ShellParts& parts) override {
        BuildWorldHud(parts, arena);
        parts.game.timerIncreaseLabel = &AddWorldHudLabel(parts, world_names::timerLabel, {-230.0f, 590.0f});
        parts.game.distanceLabel = &AddWorldHudLabel(parts, "NextGateLabel", {-230.0f, 500.0f}, 40);
        rules->pointsLabel = parts.scoreLabel;
    }

private:
    // Points at a component that belongs to the world; null until AddRules has run.
    CheckpointRaceRules* rules = nullptr;
    WorldArena arena;
};
}  // namespace

void BuildCheckpointRaceScene(World& world) {
    // The content lives only as long as this call, so nothing built into the world may keep a
    // pointer to it.
    CheckpointRaceContent content;
    BuildMiniGameScene(world, CheckpointRaceSetup(), content);
}

void RegisterCheckpointRaceScene() {
    RegisterCheckedScene(CheckpointRaceSceneName, BuildCheckpointRaceScene);
    // The plan is asked for the places to steer to and answers with the next gate alone, so that
    // the gates are taken in order.
    RegisterPlayPlan(CheckpointRaceSceneName, WorldPlayPlan([](World&) {
                         std::vector<glm::vec3> next;
                         const EpicGame* game = EpicGame::Instance.Get();
                         // With no game, or no gate expected, the list stays empty.
                         if (const GameObject* gate = game ? game->nextCheckpoint.Get() : nullptr)
                             next.push_back(gate->transform().position());
                         return next;
                     }));
}
