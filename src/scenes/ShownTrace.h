#pragma once
// A text trace sees labels change, not objects come and go. This mirrors whether its object is
// shown into a label that is never drawn ("shown", "hidden"), so that "--trace-ui" and the tests
// see an overlay appear and disappear even when none of its texts changes.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

class ShownTrace : public Component {
public:
    Ref<UILabel> label;

    void OnEnable() override { Mirror("shown"); }
    void OnDisable() override { Mirror("hidden"); }

private:
    void Mirror(const std::string& state) {
        if (UILabel* text = label.Get()) text->SetText(state);
    }
};
