#pragma once
// One choice of the gallery's location page: a zoom level. The game controller activates the
// chosen place as the game opens; waking, it sets the controller's numberScope and brings in the
// weapon (the spawner and the gun or rifle, which wait inactive until then), so that the spawner
// reads the chosen level before its first frame.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class EpicGame;

class GalleryZoomChoice : public Component {
public:
    int numberScope = 0;
    Ref<EpicGame> game;
    std::vector<Ref<GameObject>> weapon;

    void Awake() override;
};
