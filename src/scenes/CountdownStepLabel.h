#pragma once
// The start countdown is a sequence of pictures, which a text trace cannot follow. This mirrors
// the picture on screen into a label that is never drawn, so that "--trace-ui" and the tests see
// the steps as "3", "2", "1", "GO!". It sits on the countdown widget's object and so runs only
// while the countdown shows.
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

class CountdownStepLabel : public Component {
public:
    Ref<UISprite> picture;
    Ref<UILabel> label;
    std::vector<std::pair<Sprite, std::string>> steps;  // a picture and the text it stands for

    // Late, so that the picture the game controller chose this frame is already there.
    void LateUpdate() override;

private:
    Sprite shown;
};
