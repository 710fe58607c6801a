#pragma once
// A button that loads the scene named levelName in the background and asks for a paced
// interstitial on the way. The loading screen covers the load by itself; the button only starts
// its label animation, which dies with the button's scene once the new scene is in.
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

class LoadLevelOnClickAsync : public Component {
public:
    std::string levelName;

    void OnClick() override;

private:
    Routine LoadNewLevel();
};
