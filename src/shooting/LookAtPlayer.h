#pragma once
// Keeps its object facing the scene object tagged "Player" (found before the first frame), with
// the world's up as up. Without a player, one error line and it turns nothing.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class LookAtPlayer : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<GameObject> player;  // the transform of the object tagged "Player"
};
