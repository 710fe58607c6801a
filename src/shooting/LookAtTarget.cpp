/*
 * Follows its anchor first and turns second, so the direction is measured from this frame's
 * position.
 */
#include "shooting/LookAtTarget.h"

#include <algorithm>

#include "platform/Time.h"
#include "shooting/LookAt.h"

void LookAtTarget::Start() {
    mTrans = &transform();
}

void LookAtTarget::LateUpdate() {
    if (!mTrans) mTrans = &transform();
    if (isForwarding) {
        if (const GameObject* anchor = forwObj.Get()) mTrans->SetPosition(anchor->transform().position());
    }
    const GameObject* aim = target.Get();
    if (!aim) return;
    glm::quat wanted;
    if (!look_at::Rotation(aim->transform().position() - mTrans->position(), wanted)) return;
    // At the default speed 8 a 0.025 s frame covers a fifth of the remaining angle; from 0.125 s
    // on it covers all of it.
    const float t = std::clamp(speed * Time::deltaTime(), 0.0f, 1.0f);
    mTrans->SetRotation(glm::slerp(mTrans->rotation(), wanted, t));
}
