#pragma once
// What the gallery shows while a round runs: the score ((items + headshots) x 10), the player's
// health, and, with the rifle, the cartridges in the clip and in the reserve ("4 / 20"). Each
// label is written only when its text changes.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

class EpicGame;
class sniper;

class GalleryHud : public Component {
public:
    Ref<EpicGame> game;
    Ref<sniper> rifle;  // none in the gallery
    Ref<UILabel> scoreLabel;
    Ref<UILabel> healthLabel;
    Ref<UILabel> ammoLabel;

    void LateUpdate() override;

    static std::string HealthText(float health);
    static std::string AmmoText(int clip, int reserve);
};
