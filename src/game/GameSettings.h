#pragma once
// The settings that outlive scene loads: the chosen control scheme and the selected vehicle. With
// `dontDestroy` set the first instance wins: a later scene's copy destroys itself on creation.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class SceneContents;
class SceneReport;

enum class ControlsType : std::int32_t { Simple = 0, Accelerometer = 1 };

class GameSettings : public Component {
public:
    static Ref<GameSettings> Instance;

    bool dontDestroy = true;
    ControlsType controlsType = ControlsType::Simple;  // not persisted
    std::string totalDistancePrefName = "TotalDistance";
    std::string currentDistancePrefName = "CurrentDistance";
    int selectedCar = 0;

    void Awake() override;

    void ReloadNormalBanner() {}
    void ShowInterstitialBanner() {}
    void SaveToLeaderBoard() {}

    static void CheckScene(const GameSettings& settings, const SceneContents& scene, SceneReport& report);
};
