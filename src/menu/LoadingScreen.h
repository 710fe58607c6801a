#pragma once
// The overlay that covers scene loads: it shows itself whenever the engine is loading a scene and
// hides itself once the load is over, while its label grows one point per labelUpdateTime of game
// time and starts over. Keep this component off the overlay object itself: hiding the overlay
// must not silence the component that brings it back.
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/UILabel.h"

class SceneContents;
class SceneReport;

class LoadingScreen : public Component {
public:
    static Ref<LoadingScreen> Instance;

    bool dontDestroy = false;
    Ref<GameObject> loadingScreen;
    Ref<UILabel> loadingLabel;
    std::string labelPerfix = "Loading";
    float labelUpdateTime = 1.0f;

private:
    bool isShown = false;
    int currentPoints = 0;

public:
    int maxPoints = 3;

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    // One step of the label animation; whoever starts it owns it, later steps run here.
    Routine LabelUpdate();

    // What the component needs of its scene data, checked at load (game/SceneRules.h).
    static void CheckScene(const LoadingScreen& screen, const SceneContents& scene, SceneReport& report);

private:
    void SetLabel(const std::string& text);
    void NextLabelStep();
};
