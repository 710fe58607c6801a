#pragma once
// The arrow that points at the newest enemy: late in every frame it takes the position of its
// anchor `forwObj` (while `isForwarding`) and turns towards `target` at `speed`. Each new enemy
// makes itself the target; once it is shot the arrow keeps its last direction.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class LookAtTarget : public Component {
public:
    Ref<GameObject> target;
    float speed = 8.0f;
    bool isForwarding = false;
    Ref<GameObject> forwObj;

    void Start() override;
    void LateUpdate() override;

private:
    Transform* mTrans = nullptr;  // its own transform, which lives as long as the component
};
