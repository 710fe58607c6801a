// The simulated player of the collect-and-move scenes: the shell's menus as any mini-game, then,
// while a game runs, the stick pointed at the nearest target. A chair that has hardly moved for a
// while with the stick held is stuck on a block: it steers off at a right angle for a moment,
// to the other side each time.
#include <cmath>
#include <limits>
#include <memory>

#include "game/EpicGame.h"
#include "platform/World.h"
#include "scenes/WorldArena.h"
#include "world/PickUpItem.h"

namespace {
constexpr float stuckSeconds = 0.8f;
constexpr float stuckDistance = 1.0f;
constexpr float detourSeconds = 0.7f;
constexpr float laneRadius = 14.0f;
constexpr float laneLead = 0.7f;  // radians ahead on the lane

struct Steering {
    glm::vec3 checkedAt{0.0f};
    float sinceCheck = 0.0f;
    float detourLeft = 0.0f;
    float detourSide = 1.0f;

    // The angle to turn the stick by, in radians: 0 while the chair gets on.
    float Detour(const glm::vec3& position, float deltaTime) {
        if (detourLeft > 0.0f) {
            detourLeft -= deltaTime;
            return detourSide * 1.5708f;
        }
        sinceCheck += deltaTime;
        if (sinceCheck < stuckSeconds) return 0.0f;
        const bool stuck = std::hypot(position.x - checkedAt.x, position.z - checkedAt.z) < stuckDistance;
        checkedAt = position;
        sinceCheck = 0.0f;
        if (!stuck) return 0.0f;
        detourSide = -detourSide;
        detourLeft = detourSeconds;
        return detourSide * 1.5708f;
    }
};

void Release(World& world) {
    world.input.SetAxis("Horizontal", 0.0f);
    world.input.SetAxis("Vertical", 0.0f);
}

const glm::vec3* Nearest(const std::vector<glm::vec3>& targets, const glm::vec3& from) {
    const glm::vec3* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const glm::vec3& target : targets) {
        const float d = std::hypot(target.x - from.x, target.z - from.z);
        if (d < bestDistance) {
            bestDistance = d;
            best = &target;
        }
    }
    return best;
}
// With nothing to go for, the chair laps the yard along the lane, so that a game that ends by the
// distance driven still ends.
glm::vec3 AheadOnLane(const glm::vec3& from) {
    const float angle = std::atan2(from.x, from.z) + laneLead;
    return {laneRadius * std::sin(angle), from.y, laneRadius * std::cos(angle)};
}
}  // namespace

std::vector<glm::vec3> ShownPickUps(World& world) {
    std::vector<glm::vec3> shown;
    for (const PickUpItem* item : world.FindObjectsOfType<PickUpItem>())
        shown.push_back(item->transform().position());
    return shown;
}

PlayPlan WorldPlayPlan(WorldTargets targets) {
    PlayPlan plan = ShellPlayPlan("", "");
    auto steering = std::make_shared<Steering>();
    plan.playFrame = [targets = std::move(targets), steering](World& world, float, std::vector<Touch>&) {
        const EpicGame* game = EpicGame::Instance.Get();
        GameObject* chair = world.Find(world_names::chair);
        if (!game || !game->isStart || game->timerCountdown > 0.0f || !chair) {
            Release(world);
            return;
        }
        const Transform& body = chair->transform();
        const glm::vec3 from = body.position();
        const std::vector<glm::vec3> all = targets(world);
        const glm::vec3* nearest = Nearest(all, from);
        const glm::vec3 target = nearest ? *nearest : AheadOnLane(from);
        // The stick works in the chair's own axes.
        const glm::vec3 way = glm::inverse(body.rotation()) * (target - from);
        const float angle = std::atan2(way.x, way.z) + steering->Detour(from, world.clock.deltaTime);
        world.input.SetAxis("Horizontal", std::sin(angle));
        world.input.SetAxis("Vertical", std::cos(angle));
    };
    return plan;
}
