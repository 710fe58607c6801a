#pragma once
// The two-player start control: starts at most one two-player game per scene.
#include "menu/EpicSelect.h"
#include "platform/Component.h"

class SceneContents;
class SceneReport;

class MyButton : public Component {
public:
    bool isPressed = false;
    Ref<EpicSelect> LC;

    void OnPress(bool pressed) override;

    // What the control needs of its scene data, checked at load (game/SceneRules.h).
    static void CheckScene(const MyButton& start, const SceneContents& scene, SceneReport& report);
};
