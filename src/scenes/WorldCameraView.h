#pragma once
// Puts the view the camera switch asks for on screen: the follow camera while the game
// controller's camera state is outside, the chair's inside view while it is inside; both are
// tagged "MainCamera" and only the one in use is enabled. Both clear to the sky of the yard that is
// open.
#include <glm/glm.hpp>
#include <vector>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Camera.h"

class EpicGame;

class WorldCameraView : public Component {
public:
    Ref<EpicGame> game;
    Ref<Camera> outside;
    Ref<Camera> inside;
    std::vector<glm::vec4> skies;  // one per entry of the game controller's placeModels

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
    glm::vec4 Sky(const EpicGame& running) const;

    FieldCheck check{true};
};
