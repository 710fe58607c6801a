#pragma once
// A button that loads the scene named levelName in the background and asks for a paced
// interstitial on the way. The loading screen covers the load by itself; the button only starts
// its label animation, which dies with the button's scene once the new scene is in.
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

class SceneContents;
class SceneReport;

class LoadLevelOnClickAsync : public Component {
public:
    std::string levelName;

    void OnClick() override;

    // What the component needs of its scene data, checked at load (game/SceneRules.h).
    static void CheckScene(const LoadLevelOnClickAsync& button, const SceneContents& scene,
                           SceneReport& report);

private:
    Routine LoadNewLevel();
};
