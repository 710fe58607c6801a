#pragma once
// The bot pushes without touching a control, so no click sound tells the player it did. This
// plays a push sound for each frame in which the bot pushed: every push turns the opponent's arm
// by the duel's turn, the player's way back and the bot's way forward, and every player push adds
// currenFPNMB to the score, so the arm's turn and the score's growth in a frame tell the bot's
// pushes apart from the player's even when both push in the same frame. In a two-player duel the
// second player's control plays its own sound. It sits on the game panel and so listens only
// while a duel runs.
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class ArmControll;
class Transform;

class BotPushSound : public Component {
public:
    Ref<ArmControll> duel;
    AudioClipPtr push;

    void OnEnable() override;
    // Late, so that the bot's scheduled push of this frame has happened.
    void LateUpdate() override;

private:
    // The bot's pushes since the last look; `arm` is the opponent's.
    int BotPushes(const ArmControll& arms, const Transform& arm) const;
    void Remember(const ArmControll& arms, const Transform& arm);

    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float lastAngle = 0.0f;
    int lastScore = 0;
};
