#pragma once
// A button that opens a web link. Each platform has its own link and its own flag; this build
// reads the android pair and hides the button where that flag is off.
#include <string>

#include "platform/Component.h"

class SceneContents;
class SceneReport;

class OpenUrl : public Component {
public:
    std::string andoidURL;
    std::string iosURL;
    std::string wp8URL;
    bool android = true;
    bool IOS = true;
    bool WP8 = true;

    void Start() override;
    void OnClick() override;

    // What the component needs of its scene data, checked at load (game/SceneRules.h).
    static void CheckScene(const OpenUrl& link, const SceneContents& scene, SceneReport& report);
};
