#pragma once
// The in-game display of a vehicle: gear, distance and a speedometer needle, with a panel that
// swaps the on-screen control sets of the two schemes.
#include <glm/glm.hpp>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

class SceneContents;
class SceneReport;

class GameUIController : public Component {
public:
    static Ref<GameUIController> Instance;

    Ref<GameObject> controlsContainer;
    Ref<GameObject> accelerometerControls;
    Ref<GameObject> simpleControls;
    Ref<UILabel> gearLabel;
    Ref<UILabel> distanceLabel;
    Ref<GameObject> speedometerSprite;  // the needle, turned about its local z axis
    // x: the needle angle at speed 0 and its upper bound; y: its lower bound (degrees).
    glm::vec2 speedometerAngles{-132.0f, 132.0f};
    float nStep = 0.5f;  // half-width of the speed band shown as parked

    void Awake() override;

    void OpenControlsChooser();
    void CloseControlsChooser();
    void SelectAcceleration();
    void SelectSimpleControls();
    void UpdateGearLabel(int gearValue, float speedValue);
    void UpdateDistanceLabel(int value);
    void UpdateSpeedometer(float value);

    const glm::vec3& needleAngles() const { return speedometerRotation; }

    static void CheckScene(const GameUIController& hud, const SceneContents& scene, SceneReport& report);

private:
    using Where = FieldCheck::Where;

    void SetActive(const Ref<GameObject>& object, const char* field, bool value,
                   Where where = Where::current());

    glm::vec3 speedometerRotation{0.0f};
    FieldCheck check{true};  // the gauges are updated every frame: each missing widget is said once
};
