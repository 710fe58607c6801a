#include "shooting/LookAtPlayer.h"

#include "platform/Debug.h"
#include "platform/World.h"
#include "shooting/LookAt.h"

void LookAtPlayer::Start() {
    player = world().FindWithTag("Player");
    if (!player) Debug::LogError("LookAtPlayer.Start: the scene has no object tagged \"Player\" to face");
}

void LookAtPlayer::Update() {
    const GameObject* target = player.Get();
    if (!target) return;
    const glm::vec3 direction = target->transform().position() - transform().position();
    // Twenty enemies stand still facing a player who stands still: the same turn again is nothing.
    if (turned && direction == facedAlong && transform().rotation() == facing) return;
    if (!look_at::Rotation(direction, facing)) return;
    transform().SetRotation(facing);
    facing = transform().rotation();  // as the transform holds it, for the comparison above
    facedAlong = direction;
    turned = true;
}
