#pragma once
// An on-screen control that holds a named input button while a finger is on it ("Fire1",
// "Reload"), as a key would.
#include <string>

#include "platform/Component.h"

class GalleryHoldButton : public Component {
public:
    std::string button;

    void OnPress(bool pressed) override;
    void OnDisable() override;
};
