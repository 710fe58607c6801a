/*
 * Looks its target up once in Start and then turns fully towards it in each Update, without
 * easing; if the two positions almost coincide, the old rotation stays.
 */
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
    glm::quat facing;
    if (look_at::Rotation(target->transform().position() - transform().position(), facing))
        transform().SetRotation(facing);
}
