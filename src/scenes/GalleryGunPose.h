#pragma once
// Shows the gun's clips on its model, since the Animation only keeps their names and lengths: the
// shot kicks the muzzle up, the bolt cycle rolls the gun, the reload dips it out of sight and
// back, readying raises it, putting it away lowers it.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animation.h"

class GalleryGunPose : public Component {
public:
    Ref<Animation> clips;

    void LateUpdate() override;
};
