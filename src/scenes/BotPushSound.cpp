#include "scenes/BotPushSound.h"

#include <cmath>

#include "audio/AudioPlayer.h"
#include "duels/ArmControll.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace {
// The turn from `from` to `to` the short way round, as the angles wrap at 360.
float Turn(float from, float to) {
    return std::remainder(to - from, 360.0f);
}
}  // namespace

void BotPushSound::OnEnable() {
    const ArmControll* arms = duel.Get();
    if (const GameObject* arm = arms ? arms->armSP.Get() : nullptr) Remember(*arms, arm->transform());
}

void BotPushSound::LateUpdate() {
    const ArmControll* arms = duel.Get();
    const GameObject* arm = arms ? arms->armSP.Get() : nullptr;
    if (!arm) return;
    const Transform& turned = arm->transform();
    // Most frames nobody pushes; only a push is worth the angle's arithmetic.
    if (turned.localRotation() == lastRotation && arms->score == lastScore) return;
    const int pushes = arms->twoPlayers ? 0 : BotPushes(*arms, turned);
    Remember(*arms, turned);
    if (pushes > 0 && AudioPlayer::Instance) AudioPlayer::Instance->PlaySound(push);
}

int BotPushSound::BotPushes(const ArmControll& arms, const Transform& arm) const {
    if (arms.rotationSpeed == 0.0f || arms.currenFPNMB == 0) return 0;
    const int playerPushes = (arms.score - lastScore) / arms.currenFPNMB;
    const float turn = Turn(lastAngle, arm.localEulerAngles().z);
    return static_cast<int>(std::lround(turn / arms.rotationSpeed)) + playerPushes;
}

void BotPushSound::Remember(const ArmControll& arms, const Transform& arm) {
    lastRotation = arm.localRotation();
    lastAngle = arm.localEulerAngles().z;
    lastScore = arms.score;
}
